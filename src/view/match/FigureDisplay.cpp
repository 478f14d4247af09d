/*
 * Builds a figure from a body clip and an optional head picture, and keeps the head aligned by
 * reading one marker matrix per body frame.
 */
#include "view/match/FigureDisplay.h"

#include <cmath>

#include "platform/display/Image.h"
#include "view/AssetsManager.h"
#include "view/FrameClip.h"
#include "view/match/SkinHeads.h"

namespace view {

// The marker list is borrowed by pointer, not copied, so it must outlive the figure.
FigureDisplay::FigureDisplay(const std::string& bodyArt, const std::string& headArt, const std::string& skin)
    : _markers(&SkinHeads::of(skin)) {
    _body = addChild(AssetsManager::instance().createClip(bodyArt));
    _body->setScale(1 / ATLAS_SCALE);
    _body->setTouchable(false);
    if (!headArt.empty()) {
        _head = addChild(AssetsManager::instance().createImage(headArt));
        _head->setTouchable(false);
    }
    showFrame(0);
}

void FigureDisplay::showFrame(int frame) {
    _body->setCurrentFrame(frame);
    if (!_head) return;
    // A frame without a marker hides the head instead of leaving it at the previous frame's place.
    if (frame < 0 || static_cast<size_t>(frame) >= _markers->size()) {
        _head->setVisible(false);
        return;
    }
    // The marker places the head in the figure's full-size space; the head picture is half size.
    const platform::Matrix& m = (*_markers)[static_cast<size_t>(frame)];
    _head->setVisible(true);
    _head->setPosition(m.tx, m.ty);
    // Angle and size come from a and b alone: a = 0, b = 1 gives a quarter turn and scale 1 / 0.5
    // = 2.
    _head->setRotation(std::atan2(m.b, m.a));
    _head->setScale(std::sqrt(m.a * m.a + m.b * m.b) / ATLAS_SCALE);
}

}  // namespace view

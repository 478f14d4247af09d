#include "platform/display/StatsDisplay.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "platform/display/LayoutAudit.h"
#include "platform/display/MiniFont.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace platform {

namespace {
constexpr double PAD = 3;
constexpr double TEXT_WIDTH = 400, TEXT_HEIGHT = 2 * MiniFont::LINE_HEIGHT;
}  // namespace

StatsDisplay::StatsDisplay() {
    MiniFont::ensureRegistered();
    _bg = addNew<Quad>(TEXT_WIDTH, TEXT_HEIGHT + 2 * PAD, 0x000000);
    _bg->setAlpha(0.7);
    _text = addNew<TextField>(TEXT_WIDTH, TEXT_HEIGHT, "", MiniFont::NAME, 2 * MiniFont::SIZE, 0xffffff);
    _text->setPosition(PAD, PAD);
    _text->setHAlign(HAlign::Left);
    _text->setVAlign(VAlign::Top);
    setTouchable(false);
    show("FPS -");
}

void StatsDisplay::show(const std::string& line) {
    _text->setText(line);
    const Rectangle ink = _text->textBounds();
    _bg->resizeQuad(ink.x + ink.width + 2 * PAD, TEXT_HEIGHT + 2 * PAD);
}

// One line at an edge of the stage where it covers no text or button of the screen: the top right
// corner first, then the middle and the left of the top, then the bottom. No corner is free on every
// screen (the menus' back buttons, the top bar's share button, the match's score panel).
void StatsDisplay::place() {
    auto* stage = dynamic_cast<Stage*>(parent());
    if (!stage) return;
    const double w = _bg->width() * scaleX(), h = _bg->height() * scaleY();
    const double W = stage->stageWidth(), H = stage->stageHeight();
    const std::vector<Rectangle> taken = LayoutAudit::shownFaces(*stage, this);
    auto freeAt = [&](double x, double y) {
        const Rectangle spot{x, y, w, h};
        for (const Rectangle& r : taken)
            if (!spot.intersection(r).isEmpty()) return false;
        return true;
    };
    const std::pair<double, double> spots[] = {{W - w, 0},     {(W - w) / 2, 0},     {0, 0},
                                               {W - w, H - h}, {(W - w) / 2, H - h}, {0, H - h}};
    for (const auto& [sx, sy] : spots)
        if (freeAt(sx, sy)) {
            setPosition(sx, sy);
            return;
        }
    setPosition(spots[0].first, spots[0].second);
}

void StatsDisplay::update(double seconds, int drawCalls, int quads) {
    ++_frames;
    _seconds += seconds;
    if (_seconds >= 0.5) {
        _fps = _frames / _seconds;
        _frames = 0;
        _seconds = 0;
        char line[96];
        std::snprintf(line, sizeof line, "FPS %.1f  DRW %d  QUAD %d", _fps, drawCalls, quads);
        show(line);
    }
    // Placed after the line changed: a longer one placed by the last width ran past the stage's edge.
    place();
}

}  // namespace platform

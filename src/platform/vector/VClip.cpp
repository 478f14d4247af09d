/*
 * Keeps a list of placements per frame and rebuilds the displayed children from it whenever a
 * frame is shown. Nodes stay owned by the container base across frames, while the frame lists hold
 * plain pointers with a matrix each. All navigation ends in show(), which takes an index from 0;
 * the public calls count from 1.
 */
#include "platform/vector/VClip.h"

#include <algorithm>

namespace platform {

VClip::VClip() : VContainer(VKind::Clip) {
    _frames.emplace_back();
}

int VClip::addFrame() {
    // A clip starts with one empty frame; the first frame the loader asks for reuses it.
    if (_frames.size() == 1 && _frames[0].empty() && !_builtFirst) {
        // On an untouched clip the calls return 1, 2, 3. If something was already placed on frame
        // 1, the first call returns 2.
        _builtFirst = true;
        return 1;
    }
    _builtFirst = true;
    _frames.emplace_back();
    return totalFrames();
}

void VClip::addLabel(const std::string& name, int frame) {
    _labels.push_back({name, frame});
    // The stable sort keeps labels of one frame in the order they were added; currentLabel() then
    // gives the last of them.
    std::stable_sort(_labels.begin(), _labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
}

// The node must not be null. With a frame out of range the clip still owns it but places it
// nowhere.
VNode* VClip::placeOnFrame(int frame, std::unique_ptr<VNode> node, const Matrix& m) {
    VNode* raw = adopt(std::move(node));
    raw->_timelineMember = true;
    placeAgain(frame, raw, m);
    return raw;
}

void VClip::placeAgain(int frame, VNode* node, const Matrix& m) {
    if (frame < 1 || frame > totalFrames()) return;
    _frames[static_cast<size_t>(frame - 1)].push_back({node, m});
    if (frame - 1 == _current) show(_current);
}

void VClip::show(int index) {
    _current = index;
    std::vector<VNode*> next;
    for (auto& e : _frames[static_cast<size_t>(index)]) {
        // Overwrites a position that code gave a timeline child since the frame was last shown.
        e.node->setMatrix(e.matrix);
        next.push_back(e.node);
    }
    // Children that code added stay above the timeline on every frame.
    for (VNode* c : _children)
        if (!c->_timelineMember) next.push_back(c);
    // Newcomers are found against the old list but announced after the swap, so listeners see the
    // new frame's children.
    std::vector<VNode*> added;
    for (VNode* n : next)
        if (std::find(_children.begin(), _children.end(), n) == _children.end()) added.push_back(n);
    _children = std::move(next);
    changed();
    for (VNode* n : added) announceAdded(n);
}

void VClip::gotoAndStop(int frame) {
    _playing = false;
    show(std::clamp(frame, 1, totalFrames()) - 1);
}

void VClip::gotoAndStop(const std::string& label) {
    int f = frameOfLabel(label);
    if (f > 0) gotoAndStop(f);
}

void VClip::nextFrame() {
    gotoAndStop(currentFrame() < totalFrames() ? currentFrame() + 1 : totalFrames());
}
void VClip::prevFrame() {
    gotoAndStop(currentFrame() > 1 ? currentFrame() - 1 : 1);
}

void VClip::gotoAndStopNested(int frame) {
    gotoAndStop(frame);
    // Works on a copy, as showing frames runs listeners that may change the list. Each clip clamps
    // to its own length: frame 5 puts a three-frame clip on 3.
    for (VNode* c : std::vector<VNode*>(_children))
        if (c->kind() == VKind::Clip) static_cast<VClip*>(c)->gotoAndStopNested(frame);
}

std::string VClip::currentLabel() const {
    std::string out;
    // With labels "a" on 1 and "b" on 5, frame 3 gives "a".
    for (const auto& l : _labels)
        if (l.frame <= currentFrame()) out = l.name;
    return out;
}

int VClip::frameOfLabel(const std::string& label) const {
    for (const auto& l : _labels)
        if (l.name == label) return l.frame;
    return 0;
}

}  // namespace platform

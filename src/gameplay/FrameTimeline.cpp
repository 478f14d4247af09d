/*
 * Plays a clip's frames within a range taken from its layout. Label calls set the range and rewind
 * to its start, advanceTime turns elapsed seconds into whole frames, and advanceFrame applies
 * them, then loops or stops at the range's end. Until a label is chosen the range is the whole
 * clip.
 */
#include "gameplay/FrameTimeline.h"

#include <cmath>

namespace gameplay {

FrameTimeline::FrameTimeline(const ClipLayout& layout) : _layout(&layout), _last(layout.frames() - 1) {}

void FrameTimeline::setCurrentFrame(int frame) {
    if (frame < 0) frame = 0;
    if (frame > totalFrames()) frame = totalFrames();
    _frame = frame;
    if (frame < _first || frame > _last) {
        if (const auto* l = _layout->at(frame)) {
            _first = l->first;
            _last = l->last;
        } else {
            // No label holds this frame, so the whole clip becomes the range.
            _first = 0;
            _last = totalFrames();
        }
    }
}

void FrameTimeline::gotoLabelAndPlay(std::string_view label, bool loop) {
    const auto* l = _layout->find(label);
    if (!l) return;
    _label = l;
    _first = l->first;
    _last = l->last;
    _frame = l->first;
    _acc = 0;
    _loop = loop;
    _playing = true;
}

void FrameTimeline::gotoLabelAndStop(std::string_view label) {
    const auto* l = _layout->find(label);
    if (!l) return;
    _label = l;
    _first = l->first;
    _last = l->last;
    _frame = l->first;
    _acc = 0;
    _playing = false;
}

std::string_view FrameTimeline::indexToLabel(int index) const {
    const auto* l = _layout->at(index);
    return l ? std::string_view(l->name) : std::string_view();
}

void FrameTimeline::play(bool loop, int frameIndex) {
    if (frameIndex >= 0 && frameIndex < totalFrames()) setCurrentFrame(frameIndex);
    _loop = loop;
    _playing = true;
}

void FrameTimeline::advanceFrame(int n) {
    int next = _frame + n;
    if (next >= _first && next <= _last) {
        _frame = next;
    } else if (_loop) {
        // Overshoot is not carried over: in range 10 to 19, frame 18 plus 3 lands on 10.
        _frame = _first;
    } else {
        _playing = false;
        if (onStopped) onStopped();
    }
}

void FrameTimeline::advanceTime(double seconds) {
    if (!_playing || !(_frameRate > 0)) return;
    _acc += seconds;
    if (_acc > _frameRate) {
        // At 1/60 s per frame, 0.04 s gives 2.4, so 2 frames; the rest is dropped.
        double n = std::floor(_acc / _frameRate);
        _acc = 0;
        advanceFrame(n > 1e6 ? 1000000 : static_cast<int>(n));
    }
}

}  // namespace gameplay

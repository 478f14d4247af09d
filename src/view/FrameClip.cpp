/*
 * Plays a sequence of textures on one image, within a current range of frames that starts as the
 * whole clip and narrows when a label is chosen. The clock calls advanceTime, which turns seconds
 * into a number of frames; advanceFrame then moves on, loops or stops, and showFrame swaps the
 * texture and pivot. Frames count from 0 inside, while the labels given to the constructor count
 * from 1.
 */
#include "view/FrameClip.h"

#include <cmath>
#include <stdexcept>

namespace view {

FrameClip::FrameClip(const std::vector<std::pair<std::string, int>>& frameLabels,
                     std::vector<platform::Texture*> textures, std::vector<Region> regions)
    : platform::Image(textures.empty() ? nullptr : textures.front()), _regions(std::move(regions)) {
    if (textures.empty()) throw std::invalid_argument("a frame clip needs at least one frame");
    if (_regions.size() != textures.size())
        throw std::invalid_argument("a frame clip needs one region per frame");
    for (platform::Texture* t : textures) _textures.emplace_back(t ? t : platform::Texture::empty());
    for (const auto& [name, frame] : frameLabels) {
        // When a name occurs twice, the later label wins the lookup; both stay in the list and
        // bound their neighbours.
        _labelIndex[name] = _labels.size();
        _labels.emplace_back(name, frame - 1);
    }
    _rangeEnd = static_cast<int>(_textures.size()) - 1;
    setTexture(_textures.front().get());
    setPivotX(-_regions.front().offset.x);
    setPivotY(-_regions.front().offset.y);
}

// A label runs until the frame before the next one, and the last until the clip's end. In 10
// frames, labels starting at 1 and 5 give 0 to 3 and 4 to 9. This relies on the labels being in
// frame order.
std::pair<int, int> FrameClip::labelRange(size_t position) const {
    int first = _labels[position].second;
    int last = position + 1 < _labels.size() ? _labels[position + 1].second - 1 : numFrames() - 1;
    return {first, last};
}

void FrameClip::showFrame(int index) {
    if (index < 0 || index >= numFrames()) return;
    platform::Texture* t = _textures[static_cast<size_t>(index)].get();
    if (!t) t = platform::Texture::empty();
    if (t == texture()) return;
    // The quad keeps its old size when only the texture changes, so a frame of another size would
    // be stretched.
    if (t->width() != texture()->width() || t->height() != texture()->height())
        resizeQuad(t->width(), t->height());
    setTexture(t);
    const Region& r = _regions[static_cast<size_t>(index)];
    setPivotX(-r.offset.x);
    setPivotY(-r.offset.y);
}

void FrameClip::play(bool loop, int frameIndex) {
    // The default of -1, or a frame past the range's end, leaves the current frame as it is.
    if (frameIndex >= 0 && frameIndex <= _rangeEnd) setCurrentFrame(frameIndex);
    _loop = loop;
    _playing = true;
}

void FrameClip::stop() {
    _playing = false;
}

void FrameClip::setCurrentFrame(int index) {
    _current = index;
    showFrame(index);
}

void FrameClip::gotoLabelAndPlay(const std::string& label, bool loop) {
    auto it = _labelIndex.find(label);
    // An unknown label changes nothing: the clip goes on as it was.
    if (it == _labelIndex.end()) return;
    _currentLabel = label;
    auto [first, last] = labelRange(it->second);
    _rangeStart = first;
    _rangeEnd = last;
    _current = first;
    _loop = loop;
    _playing = true;
    showFrame(_current);
}

void FrameClip::gotoLabelAndStop(const std::string& label) {
    auto it = _labelIndex.find(label);
    if (it == _labelIndex.end()) return;
    auto [first, last] = labelRange(it->second);
    _current = first;
    _rangeEnd = last;
    _playing = false;
    showFrame(_current);
}

std::optional<std::string> FrameClip::indexToLabel(int index) const {
    for (size_t i = 0; i < _labels.size(); ++i) {
        auto [first, last] = labelRange(i);
        if (first <= index && index <= last) return _labels[i].first;
    }
    return std::nullopt;
}

// With 1/60 s per frame, a tick of 0.04 s gives 2.4, so two frames are advanced and the time
// starts again from 0. Shorter ticks add up until they exceed one frame's duration.
void FrameClip::advanceTime(double seconds) {
    if (!_playing) return;
    _elapsed += seconds;
    if (_elapsed > _frameRate) {
        // A duration of 0 holds the frame: 0 frames a tick, never a division by zero.
        int n = _frameRate > 0 ? static_cast<int>(std::trunc(_elapsed / _frameRate)) : 0;
        advanceFrame(n);
        _elapsed = 0;
    }
}

void FrameClip::advanceFrame(int frameCount) {
    // Landing exactly on the range's last frame still counts as inside. In a range of 4 to 9,
    // three frames on from 8 is past the end, and a looping clip goes back to 4.
    if (_current + frameCount <= _rangeEnd) {
        _current += frameCount;
        showFrame(_current);
        dispatchEventWith(EVENT_UPDATED);
    } else if (_loop) {
        _current = _rangeStart;
        showFrame(_current);
    } else {
        // Set before the event, so a listener may start the clip again and have that last.
        _playing = false;
        dispatchEventWith(EVENT_STOPPED);
    }
}

void FrameClip::dispose() {
    // With the textures gone numFrames is 0, so showFrame ignores every index afterwards.
    platform::Image::dispose();
    _labels.clear();
    _labelIndex.clear();
    _textures.clear();
    _regions.clear();
}

}  // namespace view

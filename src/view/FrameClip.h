#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/IAnimatable.h"
#include "platform/display/Image.h"
#include "view/IFrameClip.h"
#include "view/Region.h"

namespace view {

// An image that shows one texture per frame, with labels naming ranges of frames, played by the
// animation clock. Each frame's region gives where its art begins relative to the clip's
// registration point, so frames of different sizes stay in place. The textures are views into an
// atlas page; a frame whose page is freed shows nothing.
class FrameClip : public platform::Image, public platform::IAnimatable, public IFrameClip {
  public:
    static constexpr const char* EVENT_UPDATED = "event_updated";
    static constexpr const char* EVENT_STOPPED = "event_stopped";
    static constexpr double DEFAULT_FRAME_RATE = 1.0 / 60;  // s per frame

    // Labels are (name, first frame counted from 1), in frame order. Needs at least one texture
    // and as many regions as textures (std::invalid_argument).
    FrameClip(const std::vector<std::pair<std::string, int>>& frameLabels,
              std::vector<platform::Texture*> textures, std::vector<Region> regions);

    void play(bool loop = false, int frameIndex = -1);
    void stop();
    bool isPlaying() const { return _playing; }
    bool loops() const { return _loop; }
    // The end of the current range: a frame index, not a count.
    int totalFrames() const { return _rangeEnd; }
    int numFrames() const { return static_cast<int>(_textures.size()); }

    int currentFrame() const override { return _current; }
    void setCurrentFrame(int index) override;
    void advanceFrame(int frameCount) override;
    double frameRate() const override { return _frameRate; }
    void setFrameRate(double secondsPerFrame) override { _frameRate = secondsPerFrame; }
    const std::optional<std::string>& currentLabel() const override { return _currentLabel; }
    void gotoLabelAndPlay(const std::string& label, bool loop = true) override;
    void gotoLabelAndStop(const std::string& label) override;
    std::optional<std::string> indexToLabel(int index) const override;
    platform::IAnimatable* animatable() override { return this; }

    void advanceTime(double seconds) override;
    void dispose() override;

  private:
    void showFrame(int index);
    // First and last frame of the label at that position.
    std::pair<int, int> labelRange(size_t position) const;

    std::vector<std::pair<std::string, int>> _labels;  // first frame from 0
    std::map<std::string, size_t> _labelIndex;
    std::vector<platform::TextureRef> _textures;
    std::vector<Region> _regions;
    int _rangeStart = 0, _rangeEnd = 0;
    int _current = 0;
    bool _loop = true;
    bool _playing = false;
    std::optional<std::string> _currentLabel;
    double _frameRate = DEFAULT_FRAME_RATE;
    double _elapsed = 0;  // s
};

}  // namespace view

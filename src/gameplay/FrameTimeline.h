#pragma once
#include <functional>
#include <string_view>

#include "gameplay/ClipLayout.h"
#include "platform/core/IAnimatable.h"

namespace gameplay {

// The frame-by-frame life of a clip: its current frame, the labelled range it plays, its rate and
// whether it loops. The engine keeps this itself, so a match plays alike whether it is drawn or
// not; a drawn clip only shows the frame this timeline is on.
class FrameTimeline : public platform::IAnimatable {
  public:
    explicit FrameTimeline(const ClipLayout& layout);

    int currentFrame() const { return _frame; }
    // Jumps to a frame of the clip (held inside it); the range becomes that frame's label when the
    // frame lies outside the range being played.
    void setCurrentFrame(int frame);
    // The index of the last frame.
    int totalFrames() const { return _layout->frames() - 1; }
    // Seconds per frame; 0 holds the current frame.
    double frameRate() const { return _frameRate; }
    void setFrameRate(double secondsPerFrame) { _frameRate = secondsPerFrame; }
    // The label last played or shown, "" for none.
    std::string_view currentLabel() const {
        return _label ? std::string_view(_label->name) : std::string_view();
    }
    bool onLabel(std::string_view label) const { return _label && _label->name == label; }
    // A label the clip lacks is ignored; a known one restarts at its first frame on every call.
    void gotoLabelAndPlay(std::string_view label, bool loop = true);
    void gotoLabelAndStop(std::string_view label);
    // The label whose range holds the frame, "" for none.
    std::string_view indexToLabel(int index) const;
    void play(bool loop = false, int frameIndex = -1);
    void stop() { _playing = false; }
    bool playing() const { return _playing; }
    bool looping() const { return _loop; }
    // Moves n frames inside the range; past its end it restarts the range when looping, otherwise
    // it stops where it is and calls onStopped.
    void advanceFrame(int n);
    void advanceTime(double seconds) override;
    const ClipLayout& layout() const { return *_layout; }

    // Called when a clip that does not loop reaches the end of its range.
    std::function<void()> onStopped;

  private:
    const ClipLayout* _layout;
    const ClipLayout::Label* _label = nullptr;
    int _first = 0;
    int _last = 0;
    int _frame = 0;
    double _frameRate = 1.0 / 60;
    double _acc = 0;
    bool _playing = false;
    bool _loop = false;
};

}  // namespace gameplay

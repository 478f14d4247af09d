#pragma once
#include <optional>
#include <string>

namespace platform {
class IAnimatable;
}

namespace view {

// An animated figure driven by the animation clock, whether a plain frame clip or a figure that
// forwards to its body clip. Frames are counted from 0; `frameRate` is seconds per frame.
class IFrameClip {
  public:
    virtual ~IFrameClip() = default;
    virtual int currentFrame() const = 0;
    virtual void setCurrentFrame(int index) = 0;
    // Moves that many whole frames within the current range.
    virtual void advanceFrame(int frameCount) = 0;
    virtual double frameRate() const = 0;
    virtual void setFrameRate(double secondsPerFrame) = 0;
    // The label last started with gotoLabelAndPlay, or none.
    virtual const std::optional<std::string>& currentLabel() const = 0;
    virtual void gotoLabelAndPlay(const std::string& label, bool loop = true) = 0;
    virtual void gotoLabelAndStop(const std::string& label) = 0;
    // The label whose range holds the index, or none.
    virtual std::optional<std::string> indexToLabel(int index) const = 0;
    // What the owner adds to and removes from the animation clock.
    virtual platform::IAnimatable* animatable() = 0;
};

}  // namespace view

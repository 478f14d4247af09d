#pragma once

namespace app {

// What the start-up asks of the sound manager.
class ISoundControl {
  public:
    virtual ~ISoundControl() = default;
    // Builds the sound manager, with no table of sound constants.
    virtual void build() = 0;
    virtual void muteSound() = 0;
    virtual void unMuteSound() = 0;
    // Lets tweens drive the sound volume (the ambient music's fades).
    virtual void enableVolumeTweening() = 0;
};

}  // namespace app

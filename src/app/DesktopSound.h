#pragma once
#include "app/ISoundControl.h"

namespace app {

// Keeps the mute state until the sound manager takes over.
class DesktopSound : public ISoundControl {
  public:
    void build() override { _built = true; }
    void muteSound() override { _muted = true; }
    void unMuteSound() override { _muted = false; }
    void enableVolumeTweening() override { _volumeTweening = true; }
    bool built() const { return _built; }
    bool muted() const { return _muted; }
    bool volumeTweening() const { return _volumeTweening; }

  private:
    bool _built = false, _muted = false, _volumeTweening = false;
};

}  // namespace app

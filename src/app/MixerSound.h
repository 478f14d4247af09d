#pragma once
#include "app/ISoundControl.h"

namespace app {

// The start-up's sound switch over the process's mixer: muting sets the global volume to 0 and
// unmuting gives back the volume it had. The mixer opened by build() is closed with this object.
class MixerSound : public ISoundControl {
  public:
    MixerSound() = default;
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void build() override;
    void muteSound() override;
    void unMuteSound() override;
    void enableVolumeTweening() override { _volumeTweening = true; }
    bool muted() const { return _muted; }
    bool volumeTweening() const { return _volumeTweening; }

  private:
    bool _built = false, _muted = false, _volumeTweening = false;
    double _volume = 1;
};

}  // namespace app

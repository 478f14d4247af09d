#pragma once
#include "app/ISoundControl.h"

namespace app {

// The start-up's sound: the game's kw::SoundManager, over the process's mixer. build() opens the
// mixer when nothing else has and builds the manager without a table of sound constants; the
// manager, the menu music and a mixer opened here go with this object.
class GameSound : public ISoundControl {
  public:
    GameSound() = default;
    ~GameSound() override;
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;

    void build() override;
    // Sounds only: the game never mutes music, and the menu music plays as a sound.
    void muteSound() override;
    void unMuteSound() override;
    // The menu music's fades tween channel volumes through the manager: nothing to switch on.
    void enableVolumeTweening() override { _volumeTweening = true; }
    bool volumeTweening() const { return _volumeTweening; }

  private:
    bool _built = false, _ownsMixer = false, _volumeTweening = false;
};

}  // namespace app

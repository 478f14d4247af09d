#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {
class SoundChannel;
}

namespace controller {

// The one piece of background music behind the menus and between matches, changed with volume
// fades. Themes are identifiers of the sound table ("MainTheme", "GingleWinLoop"). Durations in s,
// volumes 0 to 1. The music is a tracked sound of the sound manager, so it obeys the sound mute:
// a fade sets the volume the music comes back to when sound is switched on again.
class Ambient {
  public:
    static constexpr double DEFAULT_VOLUME = 0.75;

    // The channel of the music now playing (also while it fades out), or null.
    static platform::SoundChannel* instance();
    // The qualified class name of the ambient last started ("Sounds::MainTheme"); it stays after
    // the music stops.
    static const std::string& sound();
    static std::string qualifiedName(const std::string& ambient);

    // Starts the ambient from silence unless one is held.
    static void playMenuAmbient(const std::string& ambient, double fadeDuration = 1,
                                double toVol = DEFAULT_VOLUME);
    // Fades the held ambient out and stops it, then runs `andDo`; nothing at all when none is held.
    static void stopMenuAmbient(double fadeDuration = 1, std::function<void()> andDo = {});
    static void setVolume(double toVol, double fadeDuration = 1);
    // Half the time to fade the old one out, then the whole time to fade the new one in.
    static void switchTo(const std::string& newAmbient, double timeTransition = 1);
    // What a screen asks for: a different held ambient switches over in `switchTime`, none starts in
    // `fadeDuration`, the same one plays on.
    static void playOrSwitchTo(const std::string& ambient, double fadeDuration, double switchTime = 1);

    // Drops the held ambient at once, without a fade (the end of a run, tests).
    static void reset();

  private:
    static void fade(double toVol, double duration, std::function<void()> onComplete = {});
};

}  // namespace controller

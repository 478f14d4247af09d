#pragma once
#include <string>

namespace gameplay {

// Plays the engine's sounds by name ("Shoot", "BounceFloor", ...) at a volume from 0 to 1.
class ISoundPlayer {
  public:
    virtual ~ISoundPlayer() = default;
    virtual void play(const std::string& sound, double volume) = 0;
    // Starts the sound `offsetMs` into it.
    virtual void playFrom(const std::string& sound, double offsetMs, double volume) {
        (void)offsetMs;
        play(sound, volume);
    }
    // Starts the sound looping for ever; answers a handle for stop(), -1 when it cannot play.
    virtual int loop(const std::string&, double) { return -1; }
    virtual void stop(int) {}
};

// The engine's one way to make a sound; silent until a match screen installs a player.
class MatchSounds {
  public:
    static constexpr const char* SHOOT = "Shoot";
    static constexpr const char* ROBOT_SHOOT = "RobotShoot";
    static constexpr const char* BOUNCE_FLOOR = "BounceFloor";
    static constexpr const char* BOUNCE_WALL = "BounceWall";
    static constexpr const char* BOUNCE_BUMPER = "BounceBumper";
    static constexpr const char* TACKLE = "Tackle";

    static void play(const char* sound, double volume = 1);
    static void playFrom(const char* sound, double offsetMs, double volume = 1);
    // -1 when no player is installed or it cannot loop.
    static int loop(const char* sound, double volume = 1);
    static void stop(int handle);
    // Not owned; nullptr silences the engine.
    static void setPlayer(ISoundPlayer* player);
    static ISoundPlayer* player();
};

}  // namespace gameplay

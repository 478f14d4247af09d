#pragma once
#include <cstdint>

namespace gameplay {

class Player;
class Recorder;

// The match AI's tile map of the pitch as the engine holds it: the pitch owns one and the sides
// register their players with it every free frame. The AI supplies the map; the engine only sees
// this face of it.
class ITileMap {
  public:
    virtual ~ITileMap() = default;
    // Moves the player's bit to the tile under him; marks the map up to date.
    virtual void registerObject(Player& player) = 0;
    // The opponents' bits in the 3 × 3 tiles around the player; 0 when none is near.
    virtual uint32_t surrounding(Player& player) = 0;
    // 550 when pressing the ball carrier is risky for the player (or nobody has the ball), else 0.
    virtual int risk(Player& pl, double aperture = 3.141592653589793 / 2) const = 0;
    // The goal replay, which the map builds with itself and frees with itself.
    virtual Recorder* recorder() = 0;
    // True once a player was registered since the match screen last cleared it.
    virtual bool upToDate() const = 0;
    virtual void setUpToDate(bool value) = 0;
    // Forgets every tile and bit (before the sides are rebuilt).
    virtual void clear() = 0;
    virtual void dispose() = 0;
};

}  // namespace gameplay

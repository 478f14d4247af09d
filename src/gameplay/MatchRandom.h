#pragma once
#include <cstdint>

namespace gameplay {

// Why the engine draws a number: the seeded draws both devices of a match must make alike, in the
// same order, and the few the match leaves to the unseeded generator.
enum class Draw : uint8_t {
    KNOCK,          // seeded: severity of a knock by a tackle
    SHOVE,          // seeded: strength duel of two players in contact
    CONTROL,        // seeded: strength duel for the ball against its controller
    REBOUND,        // seeded: the ball rebounds off a player it meets too fast
    PARRY,          // seeded: a keeper's parry is soft or hard
    CLEARANCE_HIT,  // seeded: a keeper wins a slow ball outside his area
    PUNT_TARGET,    // seeded: the sideways spread of a keeper's punt
    PASS_LEAD,      // unseeded: the lead of an "in_space" pass
    PASS_BAR,       // unseeded: the AI's bar a pass receiver must beat
    // The match AI's draws.
    FREE_TILE,        // seeded: the jitter of a free-space search, per tile and per new best tile
    TACKLE,           // seeded: a pressing defender slides in
    PRESS_DELAY,      // unseeded: when a defender calls a second one
    SHOT,             // seeded: the ball carrier shoots
    PASS,             // seeded: the ball carrier looks for a receiver
    RUN_TARGET,       // seeded: where the ball carrier runs
    PUSH_PAST,        // seeded: the ball carrier pushes the ball past an opponent
    LONG_CLEARANCE,   // seeded: a crowded carrier clears long, and its aim
    SURPRISE_PASS,    // seeded: a crowded carrier passes anyway
    PASS_INTO_SPACE,  // unseeded: a pass led into space
    SHOT_SIDE,        // seeded: which half of the goal a shot goes to
    SHOT_SPREAD,      // seeded: how far off the post an aimed shot goes
    KEEPER_OUT,       // seeded: how far out a keeper comes for a ball
    KEEPER_WALK,      // seeded: how deep a keeper walks out with the ball
    KEEPER_RECEIVER,  // seeded: whom a keeper clears to
    // The boosters' and effects' draws.
    BOOSTER_KIND,  // unseeded: which booster a spawn tick drops
    BOOSTER_CELL,  // unseeded: the free cell a token is dropped on
    GIANT_JOLT,    // unseeded: the strength of a giant's pitch jolt
    EFFECT,        // unseeded: scatter of the visual effects (blood, ice, sparks, sounds)
};

const char* drawName(Draw d);

// Where the engine's draws come from. Tests install a recording source.
class IDrawSource {
  public:
    virtual ~IDrawSource() = default;
    // A real in [0, 1) from the match's seeded generator.
    virtual double seeded(Draw why) = 0;
    // A real in [0, 1) from the one unseeded generator.
    virtual double unseeded(Draw why) = 0;
};

// Every random draw of the engine goes through here: seeded ones to kw::RandomSeed, the others to
// kw::Random, unless a source is installed.
class MatchRandom {
  public:
    static double seeded(Draw why);
    static double unseeded(Draw why);
    // A duel draw: u * 100 - 50 truncated toward zero, -49 to 49 (0 twice as likely).
    static int32_t duel(Draw why);
    // nullptr restores the default generators; the source is not owned.
    static void setSource(IDrawSource* source);
    static IDrawSource* source();
};

}  // namespace gameplay

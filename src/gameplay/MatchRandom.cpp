/*
 * Routes the engine's random draws through one switchable point. seeded() and unseeded() first
 * look at the shared s_source: an installed source answers the draw, otherwise the matching kw
 * generator does. duel() is built on seeded(), so it follows the same switch and uses up one
 * seeded draw. The reason for a draw reaches only an installed source; the default generators are
 * called without it.
 */
#include "gameplay/MatchRandom.h"

#include "kw/utils/Random.h"
#include "kw/utils/RandomSeed.h"
#include "math/Truncate.h"

namespace gameplay {

namespace {
// Not owned, so whoever installs a source must call setSource(nullptr) before destroying it, or
// the next draw calls through a dead pointer.
IDrawSource* s_source = nullptr;
}

const char* drawName(Draw d) {
    switch (d) {
        case Draw::KNOCK:
            return "knock";
        case Draw::SHOVE:
            return "shove";
        case Draw::CONTROL:
            return "control";
        case Draw::REBOUND:
            return "rebound";
        case Draw::PARRY:
            return "parry";
        case Draw::CLEARANCE_HIT:
            return "hit";
        case Draw::PUNT_TARGET:
            return "punt";
        case Draw::PASS_LEAD:
            return "lead";
        case Draw::PASS_BAR:
            return "bar";
        case Draw::FREE_TILE:
            return "tile";
        case Draw::TACKLE:
            return "tackle";
        case Draw::PRESS_DELAY:
            return "press";
        case Draw::SHOT:
            return "shot";
        case Draw::PASS:
            return "pass";
        case Draw::RUN_TARGET:
            return "run";
        case Draw::PUSH_PAST:
            return "push";
        case Draw::LONG_CLEARANCE:
            return "long";
        case Draw::SURPRISE_PASS:
            return "surprise";
        case Draw::PASS_INTO_SPACE:
            return "space";
        case Draw::SHOT_SIDE:
            return "side";
        case Draw::SHOT_SPREAD:
            return "spread";
        case Draw::KEEPER_OUT:
            return "out";
        case Draw::KEEPER_WALK:
            return "walk";
        case Draw::KEEPER_RECEIVER:
            return "receiver";
        case Draw::BOOSTER_KIND:
            return "booster";
        case Draw::BOOSTER_CELL:
            return "cell";
        case Draw::GIANT_JOLT:
            return "jolt";
        case Draw::EFFECT:
            return "effect";
    }
    return "?";
}

double MatchRandom::seeded(Draw why) {
    // This return skips nextNumber(), so a draw answered here does not itself advance the seeded
    // sequence.
    if (s_source) return s_source->seeded(why);
    return kw::RandomSeed::instance().nextNumber();
}

double MatchRandom::unseeded(Draw why) {
    if (s_source) return s_source->unseeded(why);
    return kw::Random::unit();
}

int32_t MatchRandom::duel(Draw why) {
    // A draw of 0.755 gives 25.5 and so 25, while 0.245 gives -25.5 and so -25; 0.495 and 0.505
    // both end at 0.
    return math::truncateToInt32(seeded(why) * 100 - 50);
}

void MatchRandom::setSource(IDrawSource* source) {
    s_source = source;
}

IDrawSource* MatchRandom::source() {
    return s_source;
}

}  // namespace gameplay

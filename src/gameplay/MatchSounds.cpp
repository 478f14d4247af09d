/*
 * Forwards sound requests to the one shared player, with a null check in each call so that engine
 * code needs none of its own.
 */
#include "gameplay/MatchSounds.h"

namespace gameplay {

namespace {
ISoundPlayer* s_player = nullptr;
}

void MatchSounds::play(const char* sound, double volume) {
    if (s_player) s_player->play(sound, volume);
}

void MatchSounds::playFrom(const char* sound, double offsetMs, double volume) {
    if (s_player) s_player->playFrom(sound, offsetMs, volume);
}

int MatchSounds::loop(const char* sound, double volume) {
    return s_player ? s_player->loop(sound, volume) : -1;
}

void MatchSounds::stop(int handle) {
    // The handle test lets callers pass on loop()'s -1 without checking it.
    if (s_player && handle >= 0) s_player->stop(handle);
}

void MatchSounds::setPlayer(ISoundPlayer* player) {
    s_player = player;
}

ISoundPlayer* MatchSounds::player() {
    return s_player;
}

}  // namespace gameplay

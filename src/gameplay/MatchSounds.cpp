#include "gameplay/MatchSounds.h"

namespace gameplay {

namespace {
ISoundPlayer* s_player = nullptr;
}

void MatchSounds::play(const char* sound, double volume) {
    if (s_player) s_player->play(sound, volume);
}

void MatchSounds::setPlayer(ISoundPlayer* player) {
    s_player = player;
}

ISoundPlayer* MatchSounds::player() {
    return s_player;
}

}  // namespace gameplay

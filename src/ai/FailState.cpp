/*
 * Builds a KickOffAI for each man, links the passer and receiver to each other, and holds back the
 * user's touches around their pass.
 */
#include "ai/FailState.h"

#include "ai/tactics/KickOffAI.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/IPhaseMachine.h"

namespace ai {

FailState::FailState(gameplay::Ground& ground, const Players& players, gameplay::Player* keeper)
    : GameState(gameplay::IPhaseMachine::FAIL, true) {
    for (size_t i = 0; i < players.size(); ++i) {
        KickOffAI* a = add<KickOffAI>(*players[i], ground, static_cast<int>(i));
        if (i == KickOffAI::PASSER) _passer = a;
        if (i == KickOffAI::RECIEVER) _reciever = a;
    }
    if (keeper) add<KickOffAI>(*keeper, ground, 2);
    // A lone field player has no one to kick off to: the pair stays unformed.
    if (_passer && _reciever) {
        _passer->pair = _reciever;
        _reciever->pair = _passer;
    }
}

bool FailState::recieveTouch(std::string_view event) {
    // The answer is settled before the pair is enabled, so the touch that releases the pass is
    // itself swallowed. Without a passer everything is swallowed.
    bool swallow = !_passer || !_passer->ended;
    if (!swallow) swallow = event == "ended" || event == "tap";
    if (_passer) _passer->enabled = true;
    if (_reciever) _reciever->enabled = true;
    return swallow;
}

}  // namespace ai

/*
 * Keeps the agents of one phase in the order added, resets them on activation and looks them up by
 * player.
 */
#include "ai/GameState.h"

namespace ai {

GameState::GameState(std::string_view type, bool isGame) : _type(type), _isGame(isGame) {}

GameState::~GameState() = default;

bool GameState::recieveTouch(std::string_view) {
    return false;
}

void GameState::deactivate() {}

void GameState::activate(bool human) {
    for (auto& [player, agent] : _ais) agent->reset(human);
}

Agent* GameState::agentFor(const gameplay::Player& player) const {
    // Players are matched by address, and the first entry added for a player wins.
    for (const auto& [p, agent] : _ais)
        if (p == &player) return agent.get();
    return nullptr;
}

void GameState::dispose() {
    for (auto& [player, agent] : _ais) agent->dispose();
    _ais.clear();
}

}  // namespace ai

/*
 * Owns the six phase states and routes a side's frame to the current one. submit() switches by
 * key, leaving the old state before activating the new, and update() passes the player to the
 * agent that state holds for him. The states are built once, so a phase entered again reuses its
 * agents after a reset.
 */
#include "ai/GamePhase.h"

#include <stdexcept>

#include "ai/EnterState.h"
#include "ai/FailState.h"
#include "ai/GoalState.h"
#include "ai/HomeState.h"
#include "ai/InitState.h"
#include "ai/PlayState.h"

namespace ai {

GamePhase::GamePhase(bool human, gameplay::Ground& ground, const GameState::Players& players,
                     gameplay::Player* keeper, std::string_view initialState)
    : _human(human),
      _states{Keyed{PLAY, std::make_unique<PlayState>()},
              Keyed{FAIL, std::make_unique<FailState>(ground, players, keeper)},
              Keyed{GOAL, std::make_unique<GoalState>(ground, players, keeper)},
              Keyed{HOME, std::make_unique<HomeState>(ground, players, keeper)},
              Keyed{INIT, std::make_unique<InitState>()},
              Keyed{ENTER, std::make_unique<EnterState>(ground, players, keeper)}} {
    submit(initialState);
}

GamePhase::~GamePhase() = default;

GameState* GamePhase::state(std::string_view key) const {
    for (const Keyed& k : _states)
        if (key == k.key) return k.state.get();
    return nullptr;
}

void GamePhase::submit(std::string_view key) {
    GameState* next = state(key);
    // Checked before anything changes, so an unknown key leaves the current phase running.
    if (!next) throw std::invalid_argument("no phase " + std::string(key));
    if (_current) _current->deactivate();
    _current = next;
    _currentContext = key;
    _current->activate(_human);
}

std::optional<std::string_view> GamePhase::update(gameplay::Player& player) {
    if (!_current) return std::nullopt;
    Agent* agent = _current->agentFor(player);
    // No value means that no script drives this player; an empty string means that a script did,
    // without an event.
    if (!agent) return std::nullopt;
    return agent->update();
}

void GamePhase::setHuman(bool human) {
    _human = human;
    // Activating again resets the current phase's agents, so a change of control restarts their
    // scripts.
    if (_current) _current->activate(_human);
}

void GamePhase::dispose() {
    for (Keyed& k : _states)
        if (k.state) k.state->dispose();
}

}  // namespace ai

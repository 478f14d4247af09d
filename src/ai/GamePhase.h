#pragma once
#include <array>
#include <memory>
#include <string>

#include "ai/GameState.h"
#include "gameplay/IPhaseMachine.h"

namespace ai {

// A side's phase machine: walk-on, kick-off, celebration, walk-off, free play. The current phase
// says, player by player, whether a scripted agent drives him this frame, and whether the user's
// touches get through. The match screen switches it; the side asks it once per player per frame.
class GamePhase : public gameplay::IPhaseMachine {
  public:
    // `players`: the side's field players in list order (the first two kick off).
    GamePhase(bool human, gameplay::Ground& ground, const GameState::Players& players,
              gameplay::Player* keeper, std::string_view initialState);
    ~GamePhase() override;
    GamePhase(const GamePhase&) = delete;
    GamePhase& operator=(const GamePhase&) = delete;

    // Throws std::invalid_argument for a key that names no phase.
    void submit(std::string_view key) override;
    std::optional<std::string_view> update(gameplay::Player& player) override;
    GameState& current() override { return *_current; }
    // The key last submitted.
    std::string_view currentContext() const { return _currentContext; }
    bool human() const override { return _human; }
    void setHuman(bool human) override;
    void dispose() override;

    // The state kept under a key, or none.
    GameState* state(std::string_view key) const;

  private:
    struct Keyed {
        const char* key;
        std::unique_ptr<GameState> state;
    };

    bool _human;
    std::array<Keyed, 6> _states;
    GameState* _current = nullptr;
    std::string _currentContext;
};

}  // namespace ai

#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/Agent.h"
#include "gameplay/IPhaseState.h"

namespace gameplay {
class FieldPlayer;
class Ground;
class Player;
}  // namespace gameplay

namespace ai {

// One phase of a side's machine: the agents that script its players while it is current, and
// whether it swallows the user's touches. Built once with the machine and reused at every
// activation.
class GameState : public gameplay::IPhaseState {
  public:
    using Players = std::vector<gameplay::FieldPlayer*>;

    GameState(std::string_view type, bool isGame);
    ~GameState() override;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    std::string_view type() const override { return _type; }
    bool isGame() const override { return _isGame; }
    bool recieveTouch(std::string_view event) override;
    virtual void deactivate();
    // Every agent starts afresh, in the order they were added.
    virtual void activate(bool human);
    // The agent that scripts the player in this phase, or none.
    Agent* agentFor(const gameplay::Player& player) const;
    size_t agentCount() const { return _ais.size(); }
    void dispose();

  protected:
    template <class A, class... Args>
    A* add(gameplay::Player& player, Args&&... args) {
        auto agent = std::make_unique<A>(player, std::forward<Args>(args)...);
        A* raw = agent.get();
        _ais.emplace_back(&player, std::move(agent));
        return raw;
    }

  private:
    std::string _type;
    bool _isGame;
    // Field players in list order, then the keeper: a handful, searched in order.
    std::vector<std::pair<gameplay::Player*, std::unique_ptr<Agent>>> _ais;
};

}  // namespace ai

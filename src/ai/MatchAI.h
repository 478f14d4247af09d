#pragma once
#include "gameplay/ITeamAI.h"

namespace ai {

// The match AI as the sides meet it: each side's phase machine, a brain for each field player with
// the strategy set of his kind, and the keeper's brain.
class MatchAI : public gameplay::ITeamAI {
  public:
    static MatchAI& instance();

    std::unique_ptr<gameplay::IPhaseMachine> phaseMachine(gameplay::Team& side, bool human,
                                                          gameplay::Ground& ground,
                                                          const std::vector<gameplay::FieldPlayer*>& players,
                                                          gameplay::Keeper& keeper,
                                                          std::string_view initialState) override;
    std::unique_ptr<gameplay::IPlayerAI> playerAI(
        gameplay::Team& side, gameplay::FieldPlayer& player, const platform::Rectangle& oppositeGoal,
        const platform::Rectangle& shootArea, gameplay::Ground& ground, int reactionTimeMs,
        const platform::Rectangle& teamArea, const platform::Rectangle& ownPenaltyArea,
        gameplay::PlayerToAI& teamatesToIA, bool canShoot, gameplay::MarkingTable& markedOpponents,
        gameplay::AISet aiSet) override;
    std::unique_ptr<gameplay::IKeeperAI> keeperAI(gameplay::Team& side, gameplay::Keeper& keeper,
                                                  const platform::Rectangle& moveRect,
                                                  const platform::Rectangle& penaltyArea,
                                                  const platform::Rectangle& teamRect,
                                                  gameplay::Ground& ground) override;
};

}  // namespace ai

#pragma once
#include "gameplay/ITeamAI.h"

namespace gameplay {

// The brains a side plays with until the match AI supplies its own: phases that know their kind but
// whose agents only answer "", field-player AIs that leave their players alone (a shot asked of
// them goes straight at the opposite goal's centre), and a keeper AI that does nothing.
class NullTeamAI : public ITeamAI {
  public:
    static NullTeamAI& instance();

    std::unique_ptr<IPhaseMachine> phaseMachine(Team& side, bool human, Ground& ground,
                                                const std::vector<FieldPlayer*>& players, Keeper& keeper,
                                                std::string_view initialState) override;
    std::unique_ptr<IPlayerAI> playerAI(Team& side, FieldPlayer& player,
                                        const platform::Rectangle& oppositeGoal,
                                        const platform::Rectangle& shootArea, Ground& ground,
                                        int reactionTimeMs, const platform::Rectangle& teamArea,
                                        const platform::Rectangle& ownPenaltyArea, PlayerToAI& teamatesToIA,
                                        bool canShoot, MarkingTable& markedOpponents, AISet aiSet) override;
    std::unique_ptr<IKeeperAI> keeperAI(Team& side, Keeper& keeper, const platform::Rectangle& moveRect,
                                        const platform::Rectangle& penaltyArea,
                                        const platform::Rectangle& teamRect, Ground& ground) override;
};

}  // namespace gameplay

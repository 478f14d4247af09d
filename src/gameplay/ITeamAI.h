#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "gameplay/IKeeperAI.h"
#include "gameplay/IPhaseMachine.h"
#include "gameplay/IPlayerAI.h"
#include "gameplay/PlayerMap.h"
#include "platform/display/Rectangle.h"

namespace gameplay {

class FieldPlayer;
class Ground;
class Keeper;
class Team;

// Which strategy states a field player's AI plays with.
enum class AISet { DEFAULT, ROBOT, ZOMBIE };

using PlayerToAI = PlayerMap<IPlayerAI*>;
using MarkingTable = PlayerMap<FieldPlayer*>;

// Where a side gets its brains: the match AI supplies them, the engine only sees these faces.
// Rectangles, lists and tables are the side's own, kept by reference: a change of ends refills them
// in place.
class ITeamAI {
  public:
    virtual ~ITeamAI() = default;
    virtual std::unique_ptr<IPhaseMachine> phaseMachine(Team& side, bool human, Ground& ground,
                                                        const std::vector<FieldPlayer*>& players,
                                                        Keeper& keeper, std::string_view initialState) = 0;
    virtual std::unique_ptr<IPlayerAI> playerAI(Team& side, FieldPlayer& player,
                                                const platform::Rectangle& oppositeGoal,
                                                const platform::Rectangle& shootArea, Ground& ground,
                                                int reactionTimeMs, const platform::Rectangle& teamArea,
                                                const platform::Rectangle& ownPenaltyArea,
                                                PlayerToAI& teamatesToIA, bool canShoot,
                                                MarkingTable& markedOpponents, AISet aiSet) = 0;
    virtual std::unique_ptr<IKeeperAI> keeperAI(Team& side, Keeper& keeper,
                                                const platform::Rectangle& moveRect,
                                                const platform::Rectangle& penaltyArea,
                                                const platform::Rectangle& teamRect, Ground& ground) = 0;
};

}  // namespace gameplay

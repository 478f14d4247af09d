/*
 * Builds the AI objects that a side asks for and hands over ownership of each one. It keeps no
 * state of its own, so one shared instance serves both phase machines and brains, and the side
 * passed in is not used. The one decision made here is which strategy set a field player's brain
 * receives.
 */
#include "ai/MatchAI.h"

#include "ai/GamePhase.h"
#include "ai/KeeperAI.h"
#include "ai/PlayerAI.h"
#include "gameplay/Keeper.h"

namespace ai {

MatchAI& MatchAI::instance() {
    // Constructed on the first call and shared by all callers after that.
    static MatchAI ai;
    return ai;
}

std::unique_ptr<gameplay::IPhaseMachine> MatchAI::phaseMachine(
    gameplay::Team&, bool human, gameplay::Ground& ground, const std::vector<gameplay::FieldPlayer*>& players,
    gameplay::Keeper& keeper, std::string_view initialState) {
    return std::make_unique<GamePhase>(human, ground, players, &keeper, initialState);
}

std::unique_ptr<gameplay::IPlayerAI> MatchAI::playerAI(
    gameplay::Team&, gameplay::FieldPlayer& player, const platform::Rectangle& oppositeGoal,
    const platform::Rectangle& shootArea, gameplay::Ground& ground, int reactionTimeMs,
    const platform::Rectangle& teamArea, const platform::Rectangle& ownPenaltyArea,
    gameplay::PlayerToAI& teamatesToIA, bool canShoot, gameplay::MarkingTable& markedOpponents,
    gameplay::AISet aiSet) {
    // Any kind other than ROBOT or ZOMBIE keeps the default set. The brain stores this pointer
    // rather than a copy, so the set has to outlive it.
    const StrategySet* set = &PlayerAIState::defaultSet();
    if (aiSet == gameplay::AISet::ROBOT) set = &PlayerAIState::robotSet();
    if (aiSet == gameplay::AISet::ZOMBIE) set = &PlayerAIState::zombieSet();
    return std::make_unique<PlayerAI>(player, oppositeGoal, shootArea, ground, reactionTimeMs, teamArea,
                                      ownPenaltyArea, teamatesToIA, canShoot, markedOpponents, set);
}

std::unique_ptr<gameplay::IKeeperAI> MatchAI::keeperAI(gameplay::Team&, gameplay::Keeper& keeper,
                                                       const platform::Rectangle& moveRect,
                                                       const platform::Rectangle& penaltyArea,
                                                       const platform::Rectangle& teamRect,
                                                       gameplay::Ground& ground) {
    return std::make_unique<KeeperAI>(keeper, moveRect, penaltyArea, teamRect, ground);
}

}  // namespace ai

/*
 * Answers the achievement checks from the static tables: how many steps a family has, and what a
 * given id stands for. Both are plain lookups that keep no state of their own.
 */
#include "app/AchievementTable.h"

#include "model/AchievementsData.h"

namespace app {

size_t AchievementTable::familySize(controller::AchievementFamily family) const {
    using F = controller::AchievementFamily;
    using D = model::AchievementsData;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new family missing here. Each family needs its own case, even closely named ones such as
    // WinTheWorldCup and WinTheWorldCupXTimes, which have separate lists.
    switch (family) {
        case F::Messages:
            return D::achievementsList_Messages.size();
        case F::NumberOfGoals:
            return D::achievementsList_NumberOfGoals.size();
        case F::NumberOfGamePlayed:
            return D::achievementsList_NumberOfGamePlayed.size();
        case F::NumberOfGameWon:
            return D::achievementsList_NumberOfGameWon.size();
        case F::CumulativeNumberOfCash:
            return D::achievementsList_CumulativeNumberOfCash.size();
        case F::CumulativeNumberOfCoin:
            return D::achievementsList_CumulativeNumberOfCoin.size();
        case F::NumberOfDiamonds:
            return D::achievementsList_NumberOfDiamonds.size();
        case F::WinTheWorldCup:
            return D::achievementsList_WinTheWorldCup.size();
        case F::WinTheWorldCupXTimes:
            return D::achievementsList_WinTheWorldCupXTimes.size();
        case F::ReachLevel:
            return D::achievementsList_ReachLevel.size();
        case F::DiamondsInAGame:
            return D::achievementsList_DiamondsInAGame.size();
        case F::HireStar:
            return D::achievementsList_HireStar.size();
        case F::WorldsUnlock:
            return D::achievementsList_WorldsUnlock.size();
        case F::ModeUnlock:
            return D::achievementsList_ModeUnlock.size();
        case F::MultiplayerWin:
            return D::achievementsList_MultiplayerWin.size();
        case F::CrossPlatformGames:
            return D::achievementsList_CrossPlatformGames.size();
        case F::InvitFriends:
            return D::achievementsList_InvitFriends.size();
    }
    // Reached by a value that matches no case; it counts as an empty family.
    return 0;
}

std::optional<controller::AchievementRecord> AchievementTable::find(const std::string& id) const {
    const auto& all = model::AchievementsData::achievementsDictionnary();
    auto it = all.find(id);
    // An unknown id is an ordinary answer, not an error, so callers must test the optional before
    // reading it.
    if (it == all.end()) return std::nullopt;
    // The fields are passed by position, so name, value and condition must stay in the order the
    // record declares them.
    return controller::AchievementRecord{it->second.name, it->second.value, it->second.condition};
}

}  // namespace app

/*
 * Achievement records held in memory, for tests that need an IAchievementTable. The constructor
 * fills two maps, one from record name to record and one from family to its number of rows, and
 * nothing changes them afterwards. numbered() builds a series of rows and hands it to add(), which
 * is the single place that writes to the maps.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "controller/ports/IAchievementTable.h"

namespace fakes {

// The game's achievement table, group by group.
class AchievementTableFake : public controller::IAchievementTable {
  public:
    using F = controller::AchievementFamily;
    AchievementTableFake() {
        add(F::Messages, {{"Progress_Visible_Welcome", 5, 1}});
        // The first row made here is "Progress_Visible_NumberOfGoals_01" with value 5 and
        // condition 10.
        numbered(F::NumberOfGoals, "Progress_Visible_NumberOfGoals", {5, 5, 5, 5}, {10, 100, 1000, 10000});
        numbered(F::NumberOfGamePlayed, "Progress_Visible_NumberOfGamePlayed", {5, 10, 20, 30},
                 {1, 10, 100, 1000});
        numbered(F::NumberOfGameWon, "Progress_Visible_NumberOfGameWon", {5, 10, 20, 30}, {10, 50, 100, 500});
        numbered(F::CumulativeNumberOfCash, "Progress_Visible_CumulativeNumberOfCash", {5, 10, 10, 10},
                 {100, 500, 1000, 10000});
        numbered(F::CumulativeNumberOfCoin, "Progress_Visible_CumulativeNumberOfCoins", {5, 10, 10, 10},
                 {150000, 500000, 800000, 2000000});
        numbered(F::NumberOfDiamonds, "Progress_Visible_NumberOfDiamonds", {10, 10, 10}, {20, 50, 90});
        add(F::WinTheWorldCup,
            {{"Progress_Visible_WinWCWithTeams_01", 10, 1}, {"Progress_Visible_WinWCWithTeams_02", 10, 16}});
        add(F::WinTheWorldCupXTimes, {{"Progress_Visible_Win10WCWithOneTeam", 10, 10}});
        add(F::ReachLevel, {{"Progress_Visible_ReachLevel_01", 10, 30}});
        add(F::DiamondsInAGame, {{"Progress_Visible_DiamondsInAGame_01", 10, 3}});
        numbered(F::HireStar, "Manage_Visible_HireStar", {10, 10, 10, 10}, {1, 5, 12, 20});
        add(F::WorldsUnlock,
            {{"Progress_Visible_UnlockUSA", 10, 1}, {"Progress_Visible_UnlockQatar", 10, 1}});
        add(F::ModeUnlock, {{"Progress_Visible_Tournament", 10, 5}});
        add(F::MultiplayerWin, {{"Progress_Visible_WinMultiplayer", 10, 10}});
        add(F::CrossPlatformGames, {{"Social_Visible_PlayCrossPlatform", 10, 10}});
        numbered(F::InvitFriends, "Social_Visible_InvitFriends", {10, 10, 10}, {10, 10, 10});
    }
    size_t familySize(F family) const override {
        auto it = _sizes.find(family);
        // A family that was not added has size 0, and asking does not insert it.
        return it == _sizes.end() ? 0 : it->second;
    }
    // Gives back a copy of the record, or nullopt for an unknown name; names must match exactly.
    std::optional<controller::AchievementRecord> find(const std::string& id) const override {
        auto it = _rows.find(id);
        if (it == _rows.end()) return std::nullopt;
        return it->second;
    }
    // Counts distinct names, so two rows of the same name would count once here but twice in
    // familySize().
    size_t rows() const { return _rows.size(); }

  private:
    void add(F family, std::vector<controller::AchievementRecord> rows) {
        // Sets the size rather than adding to it, so all rows of a family must come in one call.
        _sizes[family] = rows.size();
        for (auto& r : rows) _rows[r.name] = r;
    }
    // `conditions` needs at least as many entries as `values`, which alone sets the number of
    // rows. The suffix is "_0" plus the number, so it has two digits only up to the ninth row.
    void numbered(F family, const std::string& stem, std::vector<int> values, std::vector<int> conditions) {
        std::vector<controller::AchievementRecord> rows;
        for (size_t i = 0; i < values.size(); ++i)
            rows.push_back({stem + "_0" + std::to_string(i + 1), values[i], conditions[i]});
        add(family, rows);
    }
    std::map<F, size_t> _sizes;
    std::map<std::string, controller::AchievementRecord> _rows;
};

}  // namespace fakes

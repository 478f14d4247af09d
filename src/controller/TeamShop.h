#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {
class BasePlayerData;
class UserSession;
}  // namespace model

namespace controller {

// What team management sells: one-step skill upgrades for coins and hires for cash. Every purchase
// is checked against the wallet and the player before anything changes, so a refused purchase
// leaves the profile exactly as it was and answers why.
class TeamShop {
  public:
    enum class Skill { Shoot, Speed, Control, Strength, Defense, KeeperSpeed, KeeperReaction };
    enum class Outcome { Done, TooFewCoins, TooFewCash, AtTop, Locked, NotOwned, AlreadyOwned, Stale };

    // One row's next step as a sheet drew it: the level shown then and whether the row stops at 7.
    // A purchase made from a drawing buys exactly what it showed, or nothing.
    struct Step {
        Skill skill = Skill::Shoot;
        int level = 0;
        bool limited = false;
    };

    static constexpr int FULL_ROW = 10;    // segments of a hireable player's row
    static constexpr int LIMITED_ROW = 7;  // segments of an amateur's row
    static constexpr const char* HIRE_EVENT = "hire_player_manage";
    static constexpr const char* UPGRADE_EVENT = "player_inc_stat";

    // The rows a record shows, top to bottom: five for a field player, two for a keeper.
    static std::vector<Skill> rowsOf(const model::BasePlayerData& p);
    // The level shown on the 0 to 10 scale (may be below 0 for odd table stats).
    static int levelOf(const model::BasePlayerData& p, Skill skill);
    // The message id of the row's label.
    static const char* labelOf(Skill skill);
    // The stat name the upgrade event carries.
    static const char* statNameOf(Skill skill);
    static const std::array<int, 10>& pricesOf(Skill skill);
    // Segments of a row: 7 for a player that is not hireable (the amateurs), else 10.
    static int rowLength(const model::BasePlayerData& p);
    static int rowLength(bool limited) { return limited ? LIMITED_ROW : FULL_ROW; }
    // Whether the user's rows of the record stop at 7: a career amateur's do, a cup player's never.
    static bool limitedFor(const model::UserSession& user, const model::BasePlayerData& p);
    // The row's next step as it stands now.
    static Step stepOf(const model::BasePlayerData& p, Skill skill, bool limited);
    // The coins of a step, or -1 at the top of its row.
    static int32_t priceOf(const Step& step);

    // The coins the next step costs, or -1 at the top of the row.
    static int32_t upgradePrice(const model::BasePlayerData& p, Skill skill);
    // Whether the user's team holds the record's id.
    static bool owns(const model::UserSession& user, const model::BasePlayerData& p);
    // Whether the record is one of the user's copy of the chosen world-cup team: its skills are the
    // user's to raise, up to 10.
    static bool ownsCupPlayer(const model::UserSession& user, const model::BasePlayerData& p);

    // What upgrade() would answer, changing nothing.
    static Outcome checkUpgrade(const model::UserSession& user, const model::BasePlayerData& p, Skill skill);
    static Outcome checkUpgrade(const model::UserSession& user, const model::BasePlayerData& p,
                                const Step& step);
    // Raises the row one step on the user's own record, pays, saves and logs the upgrade. A step
    // that is not the record's (another row, another level than drawn) is Stale and costs nothing.
    static Outcome upgrade(model::UserSession& user, model::BasePlayerData& p, Skill skill);
    static Outcome upgrade(model::UserSession& user, model::BasePlayerData& p, const Step& step);

    static Outcome checkHire(const model::UserSession& user, const model::BasePlayerData& p);
    // Pays the price, puts the player into the line-up (`slot` in the team's list, -1 for the
    // starter of his preferred role), counts the hire, saves and logs it.
    static Outcome hire(model::UserSession& user, const model::BasePlayerData& p, int slot = -1);

    // The message id that tells the user why a purchase was refused; empty for Done.
    static const char* reasonOf(Outcome outcome);
};

}  // namespace controller

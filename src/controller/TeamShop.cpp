/*
 * Sells skill upgrades for coins and hires players for cash. A skill's level is derived from the
 * player's stored attributes, and that level is also the index of the next price. An offer is
 * captured as a Step by stepOf(), checked by checkUpgrade() and carried out by upgrade(), which
 * repeats the check before it changes anything. Hiring follows the same pattern with checkHire()
 * and hire(). Both purchases save the user at the end, and reasonOf() turns a refusal into a
 * message id.
 */
#include "controller/TeamShop.h"

#include <algorithm>
#include <cmath>

#include "controller/ActionLogger.h"
#include "kw/i18n/I18n.h"
#include "model/GameData.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "model/UserSession.h"
#include "model/WorldCupUserTeamData.h"

namespace controller {

namespace {
using model::KeeperData;
using model::PlayerData;
using Skill = TeamShop::Skill;

// The inverted stats convert back to 0.999… and 1.999…: they are rounded, the others cut.
int cut(double stat) {
    // Partial steps do not count: 0.57 gives 5. The small addition keeps a product such as
    // 2.9999999999 from dropping to 2.
    return static_cast<int>(std::floor(stat * 10 + 1e-9));
}
int rounded(double stat) {
    // Goes to the nearest step, so 0.46 gives 5 where cut() would give 4.
    return static_cast<int>(std::lround(stat * 10));
}

void log(const std::string& event, nlohmann::json params) {
    // Without a logger the event is dropped, so purchases do not depend on one.
    if (ActionLogger::exists()) ActionLogger::instance().logEvent(event, std::move(params));
}
}  // namespace

std::vector<Skill> TeamShop::rowsOf(const model::BasePlayerData& p) {
    if (p.isKeeper()) return {Skill::KeeperSpeed, Skill::KeeperReaction};
    return {Skill::Shoot, Skill::Speed, Skill::Control, Skill::Strength, Skill::Defense};
}

// Converts the attributes back to stats and then to whole steps. A skill that does not belong to
// the player's kind reads 0, so use rowsOf() to tell a missing skill from an untrained one.
int TeamShop::levelOf(const model::BasePlayerData& p, Skill skill) {
    if (const auto* k = dynamic_cast<const KeeperData*>(&p)) {
        if (skill == Skill::KeeperSpeed) return cut(KeeperData::getSpeedStat(k->diveForce(), k->speed()));
        if (skill == Skill::KeeperReaction) return rounded(KeeperData::getReactionStat(k->diveReaction()));
        return 0;
    }
    const auto* f = dynamic_cast<const PlayerData*>(&p);
    if (!f) return 0;
    switch (skill) {
        case Skill::Shoot:
            return cut(PlayerData::getShootStat(f->shootForce()));
        case Skill::Speed:
            return cut(PlayerData::getRunStat(f->speed()));
        case Skill::Control:
            return rounded(PlayerData::getControlStat(f->controlBallCoef()));
        case Skill::Strength:
            return cut(PlayerData::getStrengthStat(f->strength()));
        case Skill::Defense:
            return cut(PlayerData::getDefenseStat(f->tackleShootForce(), f->tackleForce()));
        default:
            return 0;
    }
}

const char* TeamShop::labelOf(Skill skill) {
    switch (skill) {
        case Skill::Shoot:
            return kw::N_("sHoot");
        case Skill::Speed:
        // Both speeds share a label, but their stat names and price tables differ.
        case Skill::KeeperSpeed:
            return kw::N_("Speed");
        case Skill::Control:
            return kw::N_("Control");
        case Skill::Strength:
            return kw::N_("Strength");
        case Skill::Defense:
            return kw::N_("Defense");
        case Skill::KeeperReaction:
            return kw::N_("Reaction");
    }
    return "";
}

// These strings identify the skill in the upgrade event; they are not shown text like the labels.
const char* TeamShop::statNameOf(Skill skill) {
    switch (skill) {
        case Skill::Shoot:
            return "shootForce";
        case Skill::Speed:
            return "runForce";
        case Skill::Control:
            return "controlForce";
        case Skill::Strength:
            return "strength";
        case Skill::Defense:
            return "defense";
        case Skill::KeeperSpeed:
            return "goalSpeed";
        case Skill::KeeperReaction:
            return "diveReaction";
    }
    return "";
}

// The index is the level already reached: entry 0 buys the first step and entry 3 raises level 3
// to 4.
const std::array<int, 10>& TeamShop::pricesOf(Skill skill) {
    using model::GameData;
    switch (skill) {
        case Skill::Shoot:
            return GameData::shoot_skill_prices();
        case Skill::Speed:
            return GameData::speed_skill_prices();
        case Skill::Control:
            return GameData::control_skill_prices();
        case Skill::Strength:
            return GameData::strengh_skill_prices();
        case Skill::Defense:
            return GameData::defense_skill_prices();
        case Skill::KeeperSpeed:
            return GameData::gk_speed_skill_prices();
        case Skill::KeeperReaction:
            return GameData::gk_reaction_skill_prices();
    }
    return GameData::shoot_skill_prices();
}

int TeamShop::rowLength(const model::BasePlayerData& p) {
    return model::GameData::isContractPlayer(p) ? FULL_ROW : LIMITED_ROW;
}

// Answers -1 when the row is full. It knows no user, so the cup team exemption of limitedFor()
// plays no part here.
int32_t TeamShop::upgradePrice(const model::BasePlayerData& p, Skill skill) {
    int amount = std::max(0, levelOf(p, skill));
    if (amount >= rowLength(p)) return -1;
    return pricesOf(skill)[static_cast<size_t>(amount)];
}

bool TeamShop::owns(const model::UserSession& user, const model::BasePlayerData& p) {
    const auto& ids = user.team()->playerIds();
    // Compares ids, so another object describing the same player also counts as owned.
    return std::find(ids.begin(), ids.end(), p.id()) != ids.end();
}

bool TeamShop::ownsCupPlayer(const model::UserSession& user, const model::BasePlayerData& p) {
    const model::WorldCupUserTeamData* cup = user.myWorldCupTeam();
    if (!cup) return false;
    const auto& players = cup->players();
    // Compares addresses, unlike owns(): only the very object held by the cup team counts, not a
    // copy.
    return std::any_of(players.begin(), players.end(), [&](const auto& q) { return q.get() == &p; });
}

// The shorter row applies only to a player who is neither in the user's cup team nor a contract
// player.
bool TeamShop::limitedFor(const model::UserSession& user, const model::BasePlayerData& p) {
    return !ownsCupPlayer(user, p) && !model::GameData::isContractPlayer(p);
}

TeamShop::Step TeamShop::stepOf(const model::BasePlayerData& p, Skill skill, bool limited) {
    // Records the level at the time of the offer, so that checkUpgrade() can tell when the player
    // has changed since.
    return Step{skill, std::max(0, levelOf(p, skill)), limited};
}

int32_t TeamShop::priceOf(const Step& step) {
    // The bounds test comes before the lookup because the level is used as an array index; -1
    // means there is no further step to sell.
    if (step.level < 0 || step.level >= rowLength(step.limited)) return -1;
    return pricesOf(step.skill)[static_cast<size_t>(step.level)];
}

TeamShop::Outcome TeamShop::checkUpgrade(const model::UserSession& user, const model::BasePlayerData& p,
                                         Skill skill) {
    return checkUpgrade(user, p, stepOf(p, skill, limitedFor(user, p)));
}

TeamShop::Outcome TeamShop::checkUpgrade(const model::UserSession& user, const model::BasePlayerData& p,
                                         const Step& step) {
    if (!owns(user, p) && !ownsCupPlayer(user, p)) return Outcome::NotOwned;
    const auto rows = rowsOf(p);
    // Refuses a skill foreign to the player's kind, such as Shoot for a keeper, which levelOf()
    // would report as level 0.
    if (std::find(rows.begin(), rows.end(), step.skill) == rows.end()) return Outcome::Stale;
    // An offer made at level 3 is void once the player is at level 4, so using the same step twice
    // cannot buy two upgrades.
    if (stepOf(p, step.skill, step.limited).level != step.level) return Outcome::Stale;
    const int32_t price = priceOf(step);
    if (price < 0) return Outcome::AtTop;
    // A balance equal to the price is enough.
    if (user.gp() < price) return Outcome::TooFewCoins;
    return Outcome::Done;
}

TeamShop::Outcome TeamShop::upgrade(model::UserSession& user, model::BasePlayerData& p, Skill skill) {
    // Takes the level as it is now. A caller that has already displayed an offer should pass that
    // Step instead, so that a change in between is noticed.
    return upgrade(user, p, stepOf(p, skill, limitedFor(user, p)));
}

TeamShop::Outcome TeamShop::upgrade(model::UserSession& user, model::BasePlayerData& p, const Step& step) {
    Outcome check = checkUpgrade(user, p, step);
    if (check != Outcome::Done) return check;
    const int32_t price = priceOf(step);
    // Snapshot for undoing the change if the level turns out not to have risen.
    const nlohmann::json before = p.toObject();
    // Exactly one step up, whatever fraction the stat had.
    const double stat = (step.level + 1) / 10.0;
    // For a skill read with cut(), level 3 becomes 0.4 whether the stat was 0.30 or 0.39.
    if (auto* k = dynamic_cast<KeeperData*>(&p)) {
        if (step.skill == Skill::KeeperSpeed) k->setSpeed(stat);
        if (step.skill == Skill::KeeperReaction) k->setDiveReaction(stat);
    } else if (auto* f = dynamic_cast<PlayerData*>(&p)) {
        switch (step.skill) {
            case Skill::Shoot:
                f->setShootForce(stat);
                break;
            case Skill::Speed:
                f->setRunForce(stat);
                break;
            case Skill::Control:
                f->setControlForce(stat);
                break;
            case Skill::Strength:
                f->setStrength(stat);
                break;
            case Skill::Defense:
                f->setDefense(stat);
                break;
            default:
                break;
        }
    }
    // Coins buy a raised row or nothing.
    if (levelOf(p, step.skill) <= step.level) {
        // Undoes the attempt before any coins are taken, so a refused upgrade costs nothing.
        p.fromObject(before);
        return Outcome::Stale;
    }
    // Payment follows the confirmed raise, and the single save comes after both.
    user.incrementGp(-price);
    user.save();
    log(UPGRADE_EVENT, {{"player_name", p.name()}, {"stat_name", statNameOf(step.skill)}, {"price", price}});
    return Outcome::Done;
}

// The order decides which reason is reported: a locked player who is also too expensive is Locked.
// Only the regular team is searched, not the cup team.
TeamShop::Outcome TeamShop::checkHire(const model::UserSession& user, const model::BasePlayerData& p) {
    if (owns(user, p)) return Outcome::AlreadyOwned;
    if (p.locked()) return Outcome::Locked;
    if (user.pp() < p.price()) return Outcome::TooFewCash;
    return Outcome::Done;
}

TeamShop::Outcome TeamShop::hire(model::UserSession& user, const model::BasePlayerData& p, int slot) {
    Outcome check = checkHire(user, p);
    if (check != Outcome::Done) return check;
    log(HIRE_EVENT, {{"player_name", p.name()}});
    // Hiring spends pp, the cash balance, whereas upgrades spend gp, the coins.
    user.incrementPp(-p.price());
    // The player takes the place given by slot, which is handed on as received.
    user.team()->substitute(p, slot);
    user.incPlayersHired();
    user.save();
    return Outcome::Done;
}

// Returns untranslated message ids, so the caller has to translate them before display; Done has
// no reason and gives an empty text.
const char* TeamShop::reasonOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Done:
            return "";
        case Outcome::TooFewCoins:
            return kw::N_("Not enough coins.");
        case Outcome::TooFewCash:
            return kw::N_("Not enough cash.");
        case Outcome::AtTop:
            return kw::N_("This skill is already full.");
        case Outcome::Locked:
            return kw::N_("This player is still locked.");
        case Outcome::NotOwned:
            return kw::N_("Hire this player first.");
        case Outcome::AlreadyOwned:
            return kw::N_("This player is already in your team.");
        case Outcome::Stale:
            return kw::N_("This upgrade is no longer on offer.");
    }
    return "";
}

}  // namespace controller

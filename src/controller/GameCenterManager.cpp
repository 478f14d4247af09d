/*
 * Signs the local player in, then compares the profile's figures with the achievement table and
 * reports the entries that are reached. init() registers the sign-in listener; its first
 * successful event stores the player and runs onInit(), which waits for profileReady() if the
 * profile is still absent. The check functions find records by id, many through checkFamily(), and
 * hand them to completeAnAchievement(), which drops them until both flags are set. The bound
 * ports, player, loaded achievements and pending mark live in one shared state, so bind() has to
 * come before init().
 */
#include "controller/GameCenterManager.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "controller/ServiceGuard.h"
#include "platform/core/Debug.h"

namespace controller {

bool GameCenterManager::_isSupported = false;
bool GameCenterManager::_isAuthenticated = false;

namespace {
// What the manager's class-wide calls share between binding and reset.
struct State {
    // The address of this member also serves as the owner key of the listeners added below, so it
    // must stay the same between adding and removing them.
    GameCenterManager::Ports ports;
    std::optional<platform::GamePlayer> player;
    std::optional<std::vector<platform::AchievementRecord>> achievements;
    // Set when sign-in finds no profile; cleared once the checks run, or by reset().
    bool initPending = false;
};
State& state() {
    static State s;
    return s;
}

// Pads to at least two digits: 3 gives "_03", 12 gives "_12" and 100 gives "_100". The table's ids
// must follow the same pattern to be found.
std::string numbered(const std::string& prefix, size_t n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02zu", n);
    return prefix + "_" + digits;
}
}  // namespace

void GameCenterManager::bind(Ports ports) {
    state().ports = std::move(ports);
}

void GameCenterManager::reset() {
    // This comes before the ports are cleared, because the service pointer is needed to take the
    // listeners off.
    if (state().ports.services) state().ports.services->removeListenersOf(&state().ports);
    state().ports = {};
    state().player.reset();
    state().achievements.reset();
    state().initPending = false;
    _isSupported = false;
    _isAuthenticated = false;
}

IProfile* GameCenterManager::profile() {
    return state().ports.profile ? state().ports.profile() : nullptr;
}

// Without a table the result is empty, just as for an unknown id, and completeAnAchievement()
// ignores an empty record. Callers can therefore pass the result straight on.
std::optional<AchievementRecord> GameCenterManager::record(const std::string& id) {
    return state().ports.table ? state().ports.table->find(id) : std::nullopt;
}

void GameCenterManager::init() {
    platform::IGameServices* gs = state().ports.services;
    ServiceGuard::run("game services start", {
                                                 [gs] {
                                                     // This first step is the one that tests gs; the
                                                     // steps after it use the pointer directly, so it has
                                                     // to stay in front.
                                                     if (!gs) throw std::runtime_error("no game services");
                                                     gs->start();
                                                 },
                                                 [gs] {
                                                     // The listener is added before authentication is
                                                     // requested, so a sign-in event raised during that
                                                     // request is not missed.
                                                     gs->addEventListener(
                                                         platform::IGameServices::SIGNED_IN,
                                                         [gs](platform::Event&) {
                                                             // Sign-in is handled once: a repeated event, or one
                                                             // that arrives without an authenticated player,
                                                             // changes nothing.
                                                             if (_isAuthenticated || !gs->isAuthenticated())
                                                                 return;
                                                             // The flag must be set before onInit(), since
                                                             // completeAnAchievement() would otherwise drop every
                                                             // report the checks make.
                                                             _isAuthenticated = true;
                                                             state().player = gs->localPlayer();
                                                             onInit();
                                                         },
                                                         platform::ListenerOptions{0, &state().ports, true});
                                                 },
                                                 [gs] {
                                                     // Leaving early keeps _isSupported false, which is
                                                     // what makes later reports do nothing.
                                                     if (!gs->isSupported()) return;
                                                     _isSupported = true;
                                                     gs->authenticateLocalPlayer();
                                                 },
                                             });
}

void GameCenterManager::onInit() {
    // The sign-in can come before the profile is loaded; the checks then wait for it.
    if (!profile()) {
        state().initPending = true;
        return;
    }
    state().initPending = false;
    // Some entries are reported twice in one pass: checkLevelPlayer() itself runs the welcome
    // check at level 1, and the world and tournament checks at other levels.
    checkWelcome();
    checkLevelPlayer();
    checkNumberOfDiamond();
    checkNumberOfGamePlayed();
    checkNumberOfGameWon();
    checkNumberOfGoals();
    checkPlayersHired();
    checkUnlockTournament();
    checkWallet(WALLET_COIN);
    checkWallet(WALLET_CASH);
    checkWinTournament();
    checkWorldsUnlock();
}

void GameCenterManager::profileReady() {
    // If sign-in has not happened yet there is nothing pending, and onInit() will run from the
    // sign-in event with the profile already there.
    if (state().initPending) onInit();
}

void GameCenterManager::completeAnAchievement(const std::optional<AchievementRecord>& obj, bool showNotif) {
    // The single gate for achievement reports: it needs support, a signed-in player, a record that
    // was found and a name to report it under. The check functions rely on it and do not test the
    // flags themselves.
    if (!_isSupported || !_isAuthenticated || !obj || obj->name.empty()) return;
    platform::IGameServices* gs = state().ports.services;
    // The step captures its own copy of the record, so it does not depend on the caller's argument
    // staying alive.
    AchievementRecord r = *obj;
    ServiceGuard::run("achievement report " + r.name, {[gs, r, showNotif] {
                          if (!gs) throw std::runtime_error("no game services");
                          gs->reportAchievement(r.name, r.value, showNotif);
                      }});
}

void GameCenterManager::getAllAchievements(bool showAchievements) {
    platform::IGameServices* gs = state().ports.services;
    ServiceGuard::run(
        "achievement list", {[gs, showAchievements] {
            if (!gs) throw std::runtime_error("no game services");
            // Listening starts before the request at the end of this step, so a quick answer still
            // finds the listener.
            gs->addEventListener(
                platform::IGameServices::ACHIEVEMENTS_LOADED,
                [gs, showAchievements](platform::Event& e) {
                    // An event without a list stores an empty vector. achievements() thus tells
                    // "answered, with nothing in it" from "no answer yet", which is an empty
                    // optional.
                    const auto* loaded = e.dataAs<std::vector<platform::AchievementRecord>>();
                    state().achievements = loaded ? *loaded : std::vector<platform::AchievementRecord>();
                    platform::Debug::trace("achievements of " +
                                           (state().player ? state().player->alias : std::string("?")));
                    for (const auto& a : *state().achievements)
                        platform::Debug::trace("  " + a.id + " " + std::to_string(a.value));
                    if (showAchievements)
                        ServiceGuard::run("achievements view", {[gs] { gs->showStandardView(); }});
                },
                platform::ListenerOptions{0, &state().ports, true});
            gs->requestAchievements();
        }});
}

// The request and the opening of the service's own view are separate guarded steps, in that order.
// Nothing here reads the scores that come back.
void GameCenterManager::getLeaderboard(const std::string& category, int playerScope, int timeScope,
                                       int rangeStart, int rangeLength) {
    platform::IGameServices* gs = state().ports.services;
    ServiceGuard::run("leaderboard", {
                                         [=] {
                                             if (!gs) throw std::runtime_error("no game services");
                                             gs->requestLeaderboard(category, playerScope, timeScope,
                                                                    rangeStart, rangeLength);
                                         },
                                         [gs] { gs->showStandardView(); },
                                     });
}

const std::optional<std::vector<platform::AchievementRecord>>& GameCenterManager::achievements() {
    return state().achievements;
}

const std::optional<platform::GamePlayer>& GameCenterManager::localPlayer() {
    return state().player;
}

// Reports each entry of a numbered family whose condition is at or below `reached`. With
// conditions 5, 10 and 20 and a value of 12, entries _01 and _02 are reported and _03 is not. The
// loop does not stop at the first miss, so the conditions need not ascend. Nothing remembers
// earlier reports, so entries already reached are sent again on each check.
void GameCenterManager::checkFamily(AchievementFamily family, const std::string& prefix, long long reached) {
    if (!state().ports.table) return;
    size_t n = state().ports.table->familySize(family);
    // Ids are numbered from 1, so the loop includes n itself. A gap in the numbering is skipped,
    // but entries numbered above the family's size are not looked at.
    for (size_t i = 1; i <= n; ++i) {
        auto r = record(numbered(prefix, i));
        if (r && r->condition <= reached) completeAnAchievement(r);
    }
}

void GameCenterManager::checkWelcome() {
    completeAnAchievement(record("Progress_Visible_Welcome"));
}

void GameCenterManager::checkLevelPlayer() {
    IProfile* p = profile();
    if (!p) return;
    // At level 1 the welcome entry is the only one checked; the level, world and tournament
    // conditions are not consulted.
    if (p->level() == 1) {
        checkWelcome();
        return;
    }
    auto r = record("Progress_Visible_ReachLevel_01");
    if (r && static_cast<long long>(p->level()) >= r->condition) completeAnAchievement(r);
    checkWorldsUnlock();
    checkUnlockTournament();
}

void GameCenterManager::checkWorldsUnlock() {
    IProfile* p = profile();
    if (!p || !state().ports.career) return;
    // Levels count from 1 and are compared with a start index after taking 1 off: a world starting
    // at index 30 is reached at level 31. The cast comes first so that the subtraction is done in
    // a signed type.
    long long reached = static_cast<long long>(p->level()) - 1;
    if (reached >= state().ports.career->storyWorldStartIndex(1))
        completeAnAchievement(record("Progress_Visible_UnlockUSA"));
    // Tested independently of the world before it, so a player far enough on gets both reports in
    // one call.
    if (reached >= state().ports.career->storyWorldStartIndex(2))
        completeAnAchievement(record("Progress_Visible_UnlockQatar"));
}

void GameCenterManager::checkUnlockTournament() {
    IProfile* p = profile();
    if (!p) return;
    // The level needed comes from the table's condition, so a table without this entry reports
    // nothing.
    auto r = record("Progress_Visible_Tournament");
    if (r && static_cast<long long>(p->level()) >= r->condition) completeAnAchievement(r);
}

void GameCenterManager::checkNumberOfGamePlayed() {
    if (IProfile* p = profile())
        checkFamily(AchievementFamily::NumberOfGamePlayed, "Progress_Visible_NumberOfGamePlayed",
                    p->gamePlayed());
}

void GameCenterManager::checkNumberOfGameWon() {
    if (IProfile* p = profile())
        checkFamily(AchievementFamily::NumberOfGameWon, "Progress_Visible_NumberOfGameWon", p->gameWon());
}

void GameCenterManager::checkNumberOfGoals() {
    if (IProfile* p = profile())
        checkFamily(AchievementFamily::NumberOfGoals, "Progress_Visible_NumberOfGoals", p->goals());
}

void GameCenterManager::checkNumberOfDiamond() {
    // The profile only has to exist here; the count itself comes from the career.
    if (profile() && state().ports.career)
        checkFamily(AchievementFamily::NumberOfDiamonds, "Progress_Visible_NumberOfDiamonds",
                    state().ports.career->storyObjectivesMet());
}

// The figure comes from the caller, so this check works without a profile, unlike its neighbours.
void GameCenterManager::checkDiamondsInAGame(int value) {
    checkFamily(AchievementFamily::DiamondsInAGame, "Progress_Visible_DiamondsInAGame", value);
}

void GameCenterManager::checkPlayersHired() {
    if (IProfile* p = profile())
        checkFamily(AchievementFamily::HireStar, "Manage_Visible_HireStar", p->playersHired());
}

void GameCenterManager::checkWallet(unsigned type) {
    IProfile* p = profile();
    if (!p) return;
    // Coins are read from gp() and cash from pp(). A type that is neither constant reports
    // nothing.
    if (type == WALLET_COIN)
        checkFamily(AchievementFamily::CumulativeNumberOfCoin, "Progress_Visible_CumulativeNumberOfCoins",
                    p->gp());
    else if (type == WALLET_CASH)
        checkFamily(AchievementFamily::CumulativeNumberOfCash, "Progress_Visible_CumulativeNumberOfCash",
                    p->pp());
}

void GameCenterManager::checkWinTournament() {
    IProfile* p = profile();
    if (!p) return;
    // The family counts one team's cups, the single entry the teams with a cup.
    long long teamsWithACup = 0;
    // Each team's trophies are checked against the family on their own and are not added up.
    // Trophies of 2, 0 and 1 give three checks, with 2, 0 and 1, and leave teamsWithACup at 2.
    for (int trophies : p->worldCupTrophies()) {
        checkFamily(AchievementFamily::WinTheWorldCup, "Progress_Visible_WinWCWithTeams", trophies);
        if (trophies >= 1) ++teamsWithACup;
    }
    auto r = record("Progress_Visible_Win10WCWithOneTeam");
    // This condition is compared with the number of teams holding at least one cup, 2 in that
    // example, and not with the trophies of a single team.
    if (r && teamsWithACup >= r->condition) completeAnAchievement(r);
}

}  // namespace controller

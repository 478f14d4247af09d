/*
 * Runs one cup tie as a match: it sets up the art, the session and the two sides, then writes the
 * outcome to the user's bracket. The user's side is settled once in the constructor and decides
 * which team is touch-driven. _started and _whistled note how far the match got, and recordTie
 * passes them on with the score. The final whistle and quitting both end in recordTie, which acts
 * once, while going to the contract screen leaves the tie unwritten. _left makes sure that only
 * one of the two exits is taken.
 */
#include "ui/worldcup/WorldCupGameScreen.h"

#include <stdexcept>

#include "ai/MatchAI.h"
#include "controller/ActionLogger.h"
#include "controller/WorldCupGpRewardBuilder.h"
#include "gameplay/Team.h"
#include "gameplay/WiredTeam.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "model/UserSession.h"
#include "model/WorldCupTeamData.h"
#include "model/WorldCupTie.h"
#include "model/WorldCupUserTeamData.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/VNode.h"
#include "ui/BaseUserInfoPanel.h"
#include "ui/worldcup/WorldCupArt.h"
#include "ui/worldcup/WorldCupEndScreen.h"
#include "ui/worldcup/WorldCupNavigation.h"
#include "ui/worldcup/WorldCupStartScreen.h"
#include "view/AssetsManager.h"
#include "view/match/ControlGUI.h"

namespace ui {

namespace {
model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}

// The user's team is home when the even slot holds the user's own copy.
unsigned userSideOf(const model::WorldCupUserTeamData* first) {
    model::UserSession* user = profile();
    const model::WorldCupUserTeamData* mine = user ? user->myWorldCupTeam() : nullptr;
    // Teams are matched by id, not by address, so another object for the same team still counts.
    // With no profile, no cup team or no first team the answer is 1.
    return first && mine && first->id() == mine->id() ? 0 : 1;
}
}  // namespace

// A default length above 0 replaces the tie's usual MATCH_MS; 0 or less leaves that in place.
WorldCupGameScreen::WorldCupGameScreen(const model::WorldCupUserTeamData* myTeam,
                                       const model::WorldCupUserTeamData* otherTeam, int rowIndex,
                                       int slotIndex, bool reverse)
    : GameScreen(rowIndex, true, myTeam, otherTeam, &model::WorldCupTeamData::worldCupField(), true,
                 defaultLengthMs() > 0 ? defaultLengthMs() : model::WorldCupTie::MATCH_MS, true, false,
                 reverse, true, false),
      _first(myTeam),
      _second(otherTeam),
      _rowIndex(rowIndex),
      _slotIndex(slotIndex),
      _userSide(userSideOf(myTeam)) {}

WorldCupGameScreen::~WorldCupGameScreen() = default;

std::string WorldCupGameScreen::scoreUser1Name() const {
    return _first ? _first->initials() : GameScreen::scoreUser1Name();
}

std::string WorldCupGameScreen::scoreUser2Name() const {
    return _second ? _second->initials() : GameScreen::scoreUser2Name();
}

int WorldCupGameScreen::playersCount() const {
    return model::WorldCupTie::FIELD_PLAYERS;
}

void WorldCupGameScreen::loadExtraAssets() {
    WorldCupArt::registerMatch();
    auto& assets = view::AssetsManager::instance();
    // The panel may already be registered under this name by the time this runs, so it is added
    // only when absent.
    if (!assets.isRegistered(BaseUserInfoPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<BaseUserInfoPanel>(), BaseUserInfoPanel::NAME);
    EndScreen::registerAssets();
    for (const model::UserTeamData* team : {myTeam(), otherTeam()})
        if (team) StartScreen::registerTeamArt(*team);
}

std::unique_ptr<model::GameSession> WorldCupGameScreen::createGameSession(int level, bool goldenGoal,
                                                                          bool rewardGp, int gameTimeout,
                                                                          bool hasHalfTime, bool finishOnGoal,
                                                                          bool) {
    // The last parameter is left unnamed because it is not used: the two closing flags are fixed
    // for a cup match, and the reward builder is the cup's own.
    return std::make_unique<model::GameSession>(
        level, goldenGoal, rewardGp, gameTimeout, hasHalfTime, finishOnGoal,
        std::make_unique<controller::WorldCupGpRewardBuilder>(), true, false);
}

Screen* WorldCupGameScreen::createStartScreen() {
    return Screen::create<WorldCupStartScreen>(_first, _second);
}

// The user's side is the touch-driven one, at the bottom from an even slot and at the top from an
// odd one.
void WorldCupGameScreen::createTeams() {
    if (_userSide == 0) return GameScreen::createTeams();
    // The base class makes its usual pair first, and both sides are then replaced. The old ones
    // are freed before the new ones are built on the same ground and collision checker.
    GameScreen::createTeams();
    ai::MatchAI* brains = &ai::MatchAI::instance();
    const int n = playersCount();
    _upT.reset();
    _downT.reset();
    // The first team keeps the bottom half but is a plain side driven by the AI; the second team,
    // at the top, becomes the wired one that takes the control GUI.
    _downT = std::make_unique<gameplay::Team>(
        gameplay::Team::DOWN_FIELD, *_ground, "player", n, *_collisionChecker, _myTeam->formationId(),
        fieldRecords(*_myTeam, n), keeperRecord(*_myTeam), false, brains);
    _upT = std::make_unique<gameplay::WiredTeam>(
        gameplay::Team::UP_FIELD, *_ground, "other_player", n, *_collisionChecker, _otherTeam->formationId(),
        fieldRecords(*_otherTeam, n), keeperRecord(*_otherTeam), *_controlGui, brains);
    // The template's kick-off listeners went with the sides it made.
    for (gameplay::Team* side : {_upT.get(), _downT.get()})
        side->addEventListener(gameplay::Team::KICKED_OFF, [this](platform::Event&) { kickedOffHandler(); });
}

void WorldCupGameScreen::initGame() {
    GameScreen::initGame();
    // Set only after the base class has set the game up, so leaving from the pre-match screen
    // records a tie that was not started.
    _started = true;
}

void WorldCupGameScreen::finalWhistle() {
    // Has to be set before recordTie, which hands it to the tie as the sign that the match was
    // played to its end.
    _whistled = true;
    model::UserSession* user = profile();
    // With no profile there is no bracket to write to, so only the base class's whistle runs.
    if (!user) return GameScreen::finalWhistle();
    // The tie's coins and what it came to (a won final's trophy too) reach the disk in one save: a
    // run ended on the results kept the coins of a tie that the bracket never saw.
    auto hold = user->holdSaves();
    GameScreen::finalWhistle();
    recordTie(*user);
}

void WorldCupGameScreen::recordTie(model::UserSession& user) {
    // The whistle and a later quit both come here. The first call wins, so leaving from the
    // results does not write the tie again.
    if (_recorded) return;
    _recorded = true;
    model::WorldCupTie tie(_rowIndex, _slotIndex);
    // Without a session the tie is recorded at 0 to 0, and the two flags tell how it was left.
    const auto score = _session ? _session->scores() : std::array<uint32_t, 2>{0, 0};
    tie.leave(user, _started, _whistled, score[0], score[1]);
}

void WorldCupGameScreen::logStats() {
    model::UserSession* user = profile();
    // The game is counted and saved even when there is no session to log.
    if (user) {
        user->incWorldCupGamePlayed();
        user->save();
    }
    if (!_session) return;
    const auto& score = _session->scores();
    // Seen from the user's side: 1 to 1 gives 0, 2 to 1 gives 1 if the session's winner is the
    // user's side and -1 if it is the other.
    int result = score[0] == score[1] ? 0 : (_session->winner() == playerSide() ? 1 : -1);
    if (controller::ActionLogger::exists())
        controller::ActionLogger::instance().logEvent(
            "end_world_cup_game", {{"result", result},
                                   {"score", std::to_string(score[0]) + "-" + std::to_string(score[1])},
                                   {"visitor_team_name", _second ? _second->name() : std::string()}});
}

Screen* WorldCupGameScreen::createEndScreen() {
    auto* end = Screen::create<WorldCupEndScreen>(_stats.get(), _session.get(), _first, _second, _rowIndex,
                                                  static_cast<int>(totalGpWon), _statsHome, _statsAway,
                                                  static_cast<int>(playerSide()));
    // Nobody else frees the overlay once it has answered.
    end->addEventListener(HIDDEN_EVENT, [end](platform::Event&) { end->dispose(); });
    return end;
}

void WorldCupGameScreen::quit() {
    // The flag is shared with myTeamHandler, so a second press, or a press on the other way out,
    // does nothing.
    if (_left) return;
    _left = true;
    // Recorded before the tournament is asked for, so that its table can already show what the tie
    // came to. Before the whistle this is the tie's only record; after it the call changes
    // nothing.
    if (model::UserSession* user = profile()) recordTie(*user);
    WorldCupNavigation::showTournament();
    hide();
}

void WorldCupGameScreen::myTeamHandler() {
    // The contract screen is checked before _left is set, so a press without one leaves the match
    // usable and quit still works. The tie is deliberately not recorded here, since the contract
    // screen opens the same one again.
    if (_left || !WorldCupNavigation::hasContractScreen()) return;
    _left = true;
    WorldCupNavigation::showContractScreen(_first, _second, _rowIndex, _slotIndex);
    hide();
}

}  // namespace ui

/*
 * Plays one step of a bonus world as an arcade match. play() looks up the step's world, then
 * creates and displays the screen; the overrides answer the base screen's requests for mission,
 * pitch, opponents, session and start and end screens from the stored _world and _step. The pitch
 * and the opponents fall back on the base class when the step has none of its own. recordResult()
 * sets the _alreadyDone flag that createEndScreen() hands on.
 */
#include "ui/ArcadeAlternGameScreen.h"

#include "controller/TeamBuilder.h"
#include "gameplay/Team.h"
#include "gameplay/token/BoosterController.h"
#include "model/AlternUserTeamData.h"
#include "model/Cache.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "model/WorldAltern.h"
#include "platform/vector/VNode.h"
#include "ui/ObjectiveStarPanel.h"
#include "ui/SpecialProgression.h"
#include "ui/gamescreen/EndAlternateScreen.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/ingame/Message.h"
#include "ui/popups/ThirdHalfPopup.h"
#include "view/AssetsManager.h"

namespace ui {

namespace {
ArcadeAlternGameScreen::MapTarget& mapHook() {
    // One target is shared by all screens of this class. As a function-local static it is built on
    // first use, so it can be set during start-up in any order.
    static ArcadeAlternGameScreen::MapTarget target;
    return target;
}
}  // namespace

void ArcadeAlternGameScreen::setMapTarget(MapTarget target) {
    mapHook() = std::move(target);
}

const ArcadeAlternGameScreen::MapTarget& ArcadeAlternGameScreen::mapTarget() {
    return mapHook();
}

ArcadeAlternGameScreen* ArcadeAlternGameScreen::play(int step, PlayerRecords loadedPDatas) {
    // Comes before the world lookup, so play() works even when nothing has loaded the game data
    // yet.
    if (!model::GameData::initialised()) model::GameData::init();
    const model::WorldAltern* world = SpecialProgression::worldOfStep(step);
    // A step that belongs to no world gives null, and no screen is created; callers have to check
    // the result.
    if (!world) return nullptr;
    auto* screen = Screen::create<ArcadeAlternGameScreen>(SpecialProgression::matchLevel(step),
                                                          std::move(loadedPDatas), false, world, step);
    screen->display();
    return screen;
}

int ArcadeAlternGameScreen::BonusWorld::minimumLevel() const {
    return _world ? _world->minimumLevel : 0;
}

// The world and the step are known before the template asks for the pitch or the session: both
// come with the first display.
ArcadeAlternGameScreen::ArcadeAlternGameScreen(int level, PlayerRecords loadedPDatas, bool useSpecialRules,
                                               const model::WorldAltern* fromBonusWorld, int stepBonusWorld)
    : ArcadeGameScreen(level, false, false, std::move(loadedPDatas), useSpecialRules),
      _world(fromBonusWorld),
      _step(stepBonusWorld),
      _bonusWorld(fromBonusWorld) {}

const model::Mission* ArcadeAlternGameScreen::mission() const {
    // Looked up by step and not by level. The result can be null, which createGameSession() allows
    // for.
    return model::GameData::getSpecialMission(_step);
}

const model::FieldData& ArcadeAlternGameScreen::getField() const {
    if (const model::FieldData* f = model::FieldsGameData::getSpecialFieldDataByStep(_step)) return *f;
    return ArcadeGameScreen::getField();
}

const model::UserTeamData* ArcadeAlternGameScreen::createOtherTeam(const controller::TeamBuilder& builder,
                                                                   const model::UserTeamData* otherTeam) {
    // A team handed in by the caller wins over the one generated for the step, and the base class
    // decides only when neither exists.
    if (otherTeam) return otherTeam;
    if (const model::UserTeamData* robots = builder.generateAlternAITeam(_step)) return robots;
    return ArcadeGameScreen::createOtherTeam(builder, otherTeam);
}

// The step's rule applies whatever useSpecialRules says; the session finds it again from its level.
std::unique_ptr<model::GameSession> ArcadeAlternGameScreen::createGameSession(int, bool goldenGoal,
                                                                              bool rewardGp, int gameTimeout,
                                                                              bool hasHalfTime,
                                                                              bool finishOnGoal, bool) {
    // sessionLevel() below takes the world by reference, so a null world has to stop here.
    if (!_world) throw std::invalid_argument("a robot step needs its world");
    const model::Mission* m = mission();
    // A missing mission and a mission without a rule both count as not special.
    const bool special = m && m->specialRule().has_value();
    // The level argument is ignored in favour of one computed from the world and the step. The
    // session also receives the address of _bonusWorld, a member of this screen, so that pointer
    // is valid only while the screen lives.
    return std::make_unique<model::GameSession>(SpecialProgression::sessionLevel(*_world, _step), goldenGoal,
                                                rewardGp, gameTimeout, hasHalfTime, finishOnGoal, nullptr,
                                                false, special, &_bonusWorld);
}

// Every step the briefing starts has the booster choice, over the step's own objective.
Screen* ArcadeAlternGameScreen::createStartScreen() {
    // play() passes false for the special rules, so a match started there gets the booster screen
    // whenever boosters are available; otherwise the plain start screen follows.
    if (hasBoosters() && !_useSpecialRules) return createBoosterStartScreen(mission(), _step, true);
    return Screen::create<StartScreen>(myTeam(), otherTeam(), true, std::string(), std::string(), _level);
}

void ArcadeAlternGameScreen::registerThirdHalfPopupAssets() {
    // Without a world, the assets of world 1 are registered.
    ThirdHalfPopup::registerAssets(_world ? _world->worldId : 1, true);
}

void ArcadeAlternGameScreen::loadExtraAssets() {
    ArcadeGameScreen::loadExtraAssets();
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(ObjectiveStarPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<ObjectiveStarPanel>(), ObjectiveStarPanel::NAME);
}

void ArcadeAlternGameScreen::recordResult(model::UserSession& user, const StoryProgression::Result& result) {
    // Without a world nothing is recorded and _alreadyDone keeps its value.
    if (_world) _alreadyDone = SpecialProgression::record(user, *_world, _step, result);
}

Screen* ArcadeAlternGameScreen::createEndScreen() {
    // The end screen gets the world's minimum level and not the level of the match, which serves
    // only when there is no world.
    const int level = _world ? _world->minimumLevel : _level;
    return Screen::create<EndAlternateScreen>(_stats.get(), _session.get(), myTeam(), otherTeam(),
                                              showObjective(), level, static_cast<int>(totalGpWon),
                                              showMyTeamInEndScreen(), true, showContinueButton(), _statsHome,
                                              _statsAway, _step, _world, _alreadyDone);
}

void ArcadeAlternGameScreen::nextMatch() {
    // Starts the same step again, with the same world and level. The loaded records are copied and
    // not moved, so this screen keeps its own.
    Screen::create<ArcadeAlternGameScreen>(_level, _loadedPDatas, _useSpecialRules, _world, _step)->display();
}

void ArcadeAlternGameScreen::quit() {
    // With a map target and a world, the target is called with the world's id before this screen
    // hides. GameScreen::quit() is not run on this path, so the letters are unregistered here.
    if (mapHook() && _world) {
        mapHook()(_world->worldId);
        hide();
        Message::unregisterLetters();
        return;
    }
    GameScreen::quit();
}

}  // namespace ui

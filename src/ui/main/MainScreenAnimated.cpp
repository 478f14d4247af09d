/*
 * Runs a demo match behind the start screen, with its own music in place of the match ambience.
 * One random draw picks the level and, for high values, a special opponent, and the constructor
 * stores both for createOtherTeam(). Once the intro is displayed, touch control and player names
 * are switched off.
 */
#include "ui/main/MainScreenAnimated.h"

#include <algorithm>

#include "controller/AmbientManager/Ambient.h"
#include "controller/TeamBuilder.h"
#include "gameplay/Player.h"
#include "gameplay/Team.h"
#include "gameplay/View.h"
#include "kw/utils/Random.h"
#include "model/AlternUserTeamData.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/main/StartScreenAnimated.h"
#include "view/AssetsManager.h"
#include "view/match/ControlGUI.h"

namespace ui {

namespace {
constexpr const char* MENU_MUSIC = "MainTheme";
constexpr double SWITCH_FADE_S = 2;
constexpr double FIRST_FADE_S = 3;
}  // namespace

// Values up to STORY_LEVELS are the level itself, with step 0. Higher ones keep the last level and
// count the step down to 1 at the top of the range: with a range of 60, a unit of 0.99 gives 59
// and so step 1.
MainScreenAnimated::Draw MainScreenAnimated::drawFor(double unit) {
    // 1 comes twice as often as any other value: a draw below 1/60 is lifted to it.
    int v = static_cast<int>(std::max(1.0, unit * DRAW_RANGE));
    // A unit of exactly 1 would give DRAW_RANGE and a step of 0, which means no special team.
    v = std::clamp(v, 1, DRAW_RANGE - 1);
    if (v <= STORY_LEVELS) return {v, 0};
    return {STORY_LEVELS, DRAW_RANGE - v};
}

// Draws once and delegates, so the level and the opponent come from the same value.
MainScreenAnimated::MainScreenAnimated(bool fromStart)
    : MainScreenAnimated(fromStart, drawFor(kw::Random::unit())) {}

MainScreenAnimated::MainScreenAnimated(bool fromStart, Draw draw)
    : GameScreen(draw.level, false, nullptr, nullptr, nullptr, true, -1, true, false, false, false, false),
      _fromStart(fromStart),
      _useSpecialTeam(draw.specialStep > 0),
      _gap(draw.specialStep > 0 ? draw.specialStep : 1) {}

void MainScreenAnimated::loadExtraAssets() {
    auto& assets = view::AssetsManager::instance();
    assets.registerDisplayObject(platform::SymbolLibrary::create("AnimButton"),
                                 StartScreenAnimated::BUTTON_CLIP);
    for (auto [name, symbol] : {std::pair{"anim_manage_icon", "AnimManageIcon"},
                                {"anim_play_icon", "AnimPlayIcon"},
                                {"anim_score_icon", "AnimScoreIcon"},
                                {"anim_share_icon", "AnimShareIcon"}})
        assets.registerDisplayObject(platform::SymbolLibrary::create(symbol), name);
    StartScreenAnimated::registerAssets();
}

const model::UserTeamData* MainScreenAnimated::createOtherTeam(const controller::TeamBuilder& builder,
                                                               const model::UserTeamData* otherTeam) {
    // When the builder has no special team for this step, the usual choice of opponent applies.
    if (_useSpecialTeam)
        if (const model::UserTeamData* special = builder.generateAlternAITeam(_gap)) return special;
    return GameScreen::createOtherTeam(builder, otherTeam);
}

Screen* MainScreenAnimated::createStartScreen() {
    return Screen::create<StartScreenAnimated>(_fromStart);
}

void MainScreenAnimated::displayIntroScreen() {
    GameScreen::displayIntroScreen();
    // Nobody steers in the demo: the keys and touches stay the menu's.
    if (controlGui()) controlGui()->unregisterTouch();
    // Either side, or a player's name label, may be absent and is then skipped.
    for (gameplay::Team* side : {upTeam(), downTeam()})
        if (side)
            for (gameplay::Player* p : side->allPlayers())
                if (gameplay::View* name = p->playerName()) name->setVisible(false);
}

// The requested ambience value is ignored: the menu theme plays whatever the match asks for.
void MainScreenAnimated::setAmbient(double) {
    if (kw::SoundManager::exists())
        controller::Ambient::playOrSwitchTo(MENU_MUSIC, FIRST_FADE_S, SWITCH_FADE_S);
}

void MainScreenAnimated::quit() {
    // The target the menu chose waits behind this screen in the queue: it shows once this one has gone.
    hide();
}

}  // namespace ui

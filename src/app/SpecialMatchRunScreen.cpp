/*
 * Starts a MatchRun on one numbered step and turns the ways out of its screen into a single call
 * of the leave callback. start() checks the step and finds its world before creating the run; the
 * callback it supplies traces the choice and asks the stage to quit. Playing again makes a new
 * screen that carries the same callback, so the run goes on until the player leaves the step.
 */
#include "app/SpecialMatchRunScreen.h"

#include <stdexcept>

#include "app/MatchRun.h"
#include "model/GameData.h"
#include "model/WorldAltern.h"
#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"
#include "ui/SpecialProgression.h"
#include "ui/gamescreen/BaseStartScreen.h"

namespace app {

std::unique_ptr<MatchRun> SpecialMatchRunScreen::start(int step, const std::string& locale,
                                                       int32_t formatVersion) {
    if (step < FIRST_STEP || step > LAST_STEP)
        throw std::invalid_argument("--special-match wants a step from 1 to 20");
    if (!model::GameData::initialised()) model::GameData::init();
    const model::WorldAltern* world = ui::SpecialProgression::worldOfStep(step);
    if (!world)
        throw std::invalid_argument("--special-match: no robot world holds step " + std::to_string(step));
    // The factory ignores the level it is handed, as the step alone decides the match.
    return std::make_unique<MatchRun>(world->minimumLevel, locale, formatVersion, [step](int) {
        return ui::Screen::create<SpecialMatchRunScreen>(step, [](const std::string& choice) {
            // Nothing lies beyond the step in this entry: leaving it ends the run.
            platform::Debug::trace("--special-match: " + choice);
            platform::NativeStage::instance().requestQuit();
        });
    });
}

SpecialMatchRunScreen::SpecialMatchRunScreen(int step, Leave leave)
    : ArcadeAlternGameScreen(ui::SpecialProgression::matchLevel(step), {}, false,
                             ui::SpecialProgression::worldOfStep(step), step),
      _leave(std::move(leave)) {}

void SpecialMatchRunScreen::nextMatch() {
    Screen::create<SpecialMatchRunScreen>(step(), _leave)->display();
}

// Leaving reads as continue once the result panel has been asked for, and as quit before that.
void SpecialMatchRunScreen::quit() {
    leave(_ended ? CONTINUE_CLICKED : ui::BaseStartScreen::QUIT_CLICKED);
}

void SpecialMatchRunScreen::myTeamHandler() {
    leave(ui::BaseStartScreen::MY_TEAM_CLICKED);
}

// The results report a choice twice: only the first leaves.
void SpecialMatchRunScreen::leave(const char* choice) {
    if (_left) return;
    _left = true;
    if (_leave) _leave(choice);
}

void SpecialMatchRunScreen::displayResultPanel() {
    // Set before the base call, so a choice made while the panel is being shown already counts as
    // continue.
    _ended = true;
    ArcadeAlternGameScreen::displayResultPanel();
}

}  // namespace app

/*
 * Holds the fixed table of cheats and turns activating or removing one into a named event. Callers
 * look a cheat up with find() and pass it to activateCheat() or removeCheat(), which keep the set
 * of active switches and dispatch to the listeners. That set is separate from the test switches,
 * which alone decide what hasCheat() answers.
 */
#include "controller/cheats/CheatController.h"

#include <memory>

namespace controller {

namespace {
// A function-local static, so the holder exists before its first use whatever the order of static
// initialisation.
std::unique_ptr<CheatController>& slot() {
    static std::unique_ptr<CheatController> controller;
    return controller;
}
}  // namespace

const std::vector<Cheat>& CheatController::cheats() {
    static const std::vector<Cheat> table = {
        {DEBUG_PLAYER_AI, true},
        {DEBUG_PLAYER_AI_SHOOT, true},
        {DEBUG_PLAYER_AI_UNMARKED, true},
        {DEBUG_PLAYER_AI_DRIBBLE, true},
        {DEBUG_PLAYER_AI_PERMUTE, true},
        {DEBUG_PLAYER_AI_PASS, true},
        {DEBUG_PLAYER_AI_PRESSING, true},
        {DEBUG_PLAYER_AI_OFFENSIVE, true},
        {DEBUG_PLAYER_AI_MAP, true},
        {DEBUG_KEEPER_AI, true},
        {DEBUG_TEAM, true},
        {DEBUG_BOTH_AI, true},
        {DEBUG_NO_KEEPER, true},
        {DEBUG_SHOW_KEEPER_BOX, true},
        {DEBUG_SHOW_PLAYER_BOX, true},
        {DEBUG_SHOW_PLAYER_DIRECTION, true},
        {DEBUG_NO_AI, true},
        {DEBUG_GOAL_BOX, true},
        {CHEAT_WIN_MATCH, false},
        {CHEAT_ADD_GOAL, false},
        {CHEAT_ADD_OPPONENT_GOAL, false},
        {CHEAT_FULL_POSSESSION, false},
        {CHEAT_NO_POSSESSION, false},
        {CHEAT_END_MATCH, false},
        {CHEAT_LOSE_MATCH, false},
        {CHEAT_DRAW_MATCH, false},
        {CHEAT_WIN_STEP, false},
        {CHEAT_WIN_STEP_NO_STARS, false},
        {CHEAT_SCORE_GOAL, false},
        {CHEAT_HALT_TIME, false},
        {DEBUG_MULTI, true},
        {DEBUG_HIDE_NAMES, true},
    };
    return table;
}

// The match is exact and case-sensitive. The pointer leads into the static table, so it stays
// valid for the whole run.
const Cheat* CheatController::find(const std::string& name) {
    for (const auto& c : cheats())
        if (c.name() == name) return &c;
    return nullptr;
}

// For example, "debug_team" gives "debug_team_on" or "debug_team_off".
std::string CheatController::getEventName(const std::string& name, bool on) {
    return name + (on ? "_on" : "_off");
}

CheatController& CheatController::instance() {
    if (!slot()) slot() = std::make_unique<CheatController>();
    return *slot();
}

bool CheatController::exists() {
    return slot() != nullptr;
}

// References obtained from instance() before this call dangle; the next instance() builds a fresh
// controller without listeners or switches.
void CheatController::resetForTests() {
    slot().reset();
}

void CheatController::activateCheat(const Cheat& cheat) {
    if (_cheatsActivated.count(cheat.name())) return;
    // Recorded before the event goes out, so a listener already sees isRecorded() as true. A
    // one-shot is never recorded and can therefore fire again on each call.
    if (cheat.onOff()) _cheatsActivated.emplace(cheat.name(), cheat);
    dispatchEventWith(getEventName(cheat.name(), true), {}, true);
}

void CheatController::removeCheat(const Cheat& cheat) {
    // One-shots are never in the map, so removing one raises no event.
    if (!_cheatsActivated.erase(cheat.name())) return;
    dispatchEventWith(getEventName(cheat.name(), false), {}, true);
}

bool CheatController::hasCheat(const std::string& name) const {
    return !_testSwitches.empty() && _testSwitches.count(name) != 0;
}

void CheatController::setSwitchForTests(const std::string& name, bool on) {
    if (on)
        _testSwitches.insert(name);
    else
        _testSwitches.erase(name);
}

}  // namespace controller

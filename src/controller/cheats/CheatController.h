#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "controller/cheats/Cheat.h"
#include "platform/events/EventDispatcher.h"

namespace controller {

// The developer cheats: switches that debug code asks about, and one-shot actions that screens
// listen for as "<name>_on" on the controller. No switch ever reads as on (hasCheat answers false
// for every name), so every debug branch stays off; one-shot cheats act through their events.
// The process has one controller (instance(), which the game root hands out as its cheats
// controller); nothing of it is saved.
class CheatController : public platform::EventDispatcher {
  public:
    static constexpr const char* DEBUG_PLAYER_AI = "debug_player_ai";
    static constexpr const char* DEBUG_PLAYER_AI_SHOOT = "debug_player_ai_shoot";
    static constexpr const char* DEBUG_PLAYER_AI_UNMARKED = "debug_player_ai_unmarked";
    static constexpr const char* DEBUG_PLAYER_AI_DRIBBLE = "debug_player_ai_dribble";
    static constexpr const char* DEBUG_PLAYER_AI_PERMUTE = "debug_player_ai_permute";
    static constexpr const char* DEBUG_PLAYER_AI_PASS = "debug_player_ai_pass";
    static constexpr const char* DEBUG_PLAYER_AI_PRESSING = "debug_player_ai_pressing";
    static constexpr const char* DEBUG_PLAYER_AI_OFFENSIVE = "debug_player_ai_offensive";
    static constexpr const char* DEBUG_PLAYER_AI_MAP = "debug_player_ai_map";
    static constexpr const char* DEBUG_KEEPER_AI = "debug_keeper_ai";
    static constexpr const char* DEBUG_TEAM = "debug_team";
    static constexpr const char* DEBUG_BOTH_AI = "debug_both_ai";
    static constexpr const char* DEBUG_NO_KEEPER = "debug_no_keeper";
    static constexpr const char* DEBUG_SHOW_KEEPER_BOX = "debug_show_keeper_box";
    static constexpr const char* DEBUG_SHOW_PLAYER_BOX = "debug_show_player_box";
    static constexpr const char* DEBUG_SHOW_PLAYER_DIRECTION = "debug_show_player_direction";
    static constexpr const char* DEBUG_NO_AI = "debug_no_ai";
    static constexpr const char* DEBUG_GOAL_BOX = "debug_goal_box";
    static constexpr const char* CHEAT_WIN_MATCH = "cheat_win_match";
    static constexpr const char* CHEAT_ADD_GOAL = "cheat_add_goal";
    static constexpr const char* CHEAT_ADD_OPPONENT_GOAL = "cheat_add_opponent_goal";
    static constexpr const char* CHEAT_FULL_POSSESSION = "cheat_full_possession";
    static constexpr const char* CHEAT_NO_POSSESSION = "cheat_no_possession";
    static constexpr const char* CHEAT_END_MATCH = "cheat_end_match";
    static constexpr const char* CHEAT_LOSE_MATCH = "cheat_lose_match";
    static constexpr const char* CHEAT_DRAW_MATCH = "cheat_draw_match";
    static constexpr const char* CHEAT_WIN_STEP = "cheat_win_step";
    static constexpr const char* CHEAT_WIN_STEP_NO_STARS = "cheat_win_step_no_stars";
    static constexpr const char* CHEAT_SCORE_GOAL = "cheat_score_goal";
    static constexpr const char* CHEAT_HALT_TIME = "cheat_half_time";
    static constexpr const char* DEBUG_MULTI = "debug_multi";
    static constexpr const char* DEBUG_HIDE_NAMES = "debug_hide_names";

    // The 32 cheats in table order (the order the console completes names in).
    static const std::vector<Cheat>& cheats();
    // The table's cheat of that name, or null.
    static const Cheat* find(const std::string& name);
    // "<name>_on" or "<name>_off".
    static std::string getEventName(const std::string& name, bool on);

    static CheatController& instance();
    static bool exists();
    static void resetForTests();

    // A switch is recorded as active; both kinds raise "<name>_on". An active switch does nothing.
    void activateCheat(const Cheat& cheat);
    // An active switch is forgotten and raises "<name>_off".
    void removeCheat(const Cheat& cheat);
    // Whether a developer switch is on: never in the game; a test may turn one on.
    bool hasCheat(const std::string& name) const;
    // Whether any switch could be on, without building a name (the per-frame debug drawings).
    bool anySwitchOn() const { return !_testSwitches.empty(); }
    void setSwitchForTests(const std::string& name, bool on);
    // The switches activated so far (they still read as off).
    bool isRecorded(const std::string& name) const { return _cheatsActivated.count(name) != 0; }

  private:
    std::map<std::string, Cheat> _cheatsActivated;
    std::set<std::string> _testSwitches;
};

}  // namespace controller

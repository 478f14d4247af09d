/*
 * Names the numbers by which the match protocol tags its states, with two constexpr tests over
 * them. Both peers send these values on the wire, so renumbering one on a single side would make
 * the two devices read each other's messages differently.
 */
#pragma once
#include <cstdint>

namespace network {

// The state numbers both devices share. 1 to 6 and 9 are reserved: nobody sends them.
struct States {
    static constexpr uint32_t STATE_MOVE_STICK = 1;
    static constexpr uint32_t STATE_MOVE_END_STICK = 2;
    static constexpr uint32_t STATE_TAPPED = 3;
    static constexpr uint32_t STATE_SHOOT_STICK_START = 4;
    static constexpr uint32_t STATE_SHOOT_STICK_ENDED = 5;
    static constexpr uint32_t STATE_SHOOT_STICK_UPDATED = 6;
    static constexpr uint32_t DISPLAY = 7;
    static constexpr uint32_t LAND_STATE = 8;
    static constexpr uint32_t PING_STATE = 9;
    static constexpr uint32_t READY_STATE = 10;
    static constexpr uint32_t PING_UPDATE_STATE = 11;
    static constexpr uint32_t INTRO_PASSED_STATE = 12;
    static constexpr uint32_t KICKED_OFF_STATE = 13;
    static constexpr uint32_t HALF_TIME_STATE = 14;
    static constexpr uint32_t HOME_GOAL_SCORED_STATE = 15;
    static constexpr uint32_t VISITOR_GOAL_SCORED_STATE = 16;
    static constexpr uint32_t END_OF_TIME_STATE = 17;
    static constexpr uint32_t GAME_READY = 18;
    static constexpr uint32_t TIME_SYNCHRO = 19;
    static constexpr uint32_t REPLAY_PASSED = 20;

    static constexpr uint32_t FIRST = 1;
    static constexpr uint32_t LAST = 20;
    // A range check only: 0 and 21 fail, while the reserved 1 to 6 and 9 pass. A state added above
    // 20 is refused until LAST is raised.
    static constexpr bool valid(uint32_t s) { return s >= FIRST && s <= LAST; }
    // True for 15 and 16, the goals of either side.
    static constexpr bool isGoal(uint32_t s) {
        return s == HOME_GOAL_SCORED_STATE || s == VISITOR_GOAL_SCORED_STATE;
    }
};

}  // namespace network

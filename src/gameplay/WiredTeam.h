#pragma once
#include <memory>
#include <string>
#include <vector>

#include "gameplay/Team.h"
#include "math/Vector2D.h"

namespace platform {
class Event;
}
namespace view {
class ControlGUI;
}

namespace gameplay {

// The user's side: a Team wired to the match's control panel. The move stick steers the selected
// player; taps and swipes of the shoot stick become passes, shots with curve, clearances,
// knock-ons, tackles and pressing. Every player the user does not steer in a frame keeps his AI,
// and auto mode hands the whole side back to it.
class WiredTeam : public Team {
  public:
    static constexpr double MANUAL_SWAP_WEIGHT = 300;
    static constexpr double PUSH_BALL_LENGTH = 200;  // pitch units at 326 dpi
    static constexpr double SPRINT_POWER = 800;      // added to the record's speed
    static constexpr double LIFT_FORCE = 75000;
    static constexpr double MAX_SWIPE = 150;  // screen px at UI scale 1: the strongest swipe
    static constexpr double REFERENCE_DPI = 326;
    static constexpr double PASS_CONE = 3.141592653589793 / 10;  // radians either side of a swipe
    static constexpr double TAP_PASS_REACH = 600;                // pitch units
    static constexpr double TAP_SELECT_REACH = 150;              // pitch units
    static constexpr double SHORT_DRAG = 40;  // screen px: a drag that may still become a shot

    // The panel must outlive the side's listening: dispose the side before the panel goes.
    WiredTeam(unsigned field, Ground& ground, std::string playerMcName, int playerCount,
              physic::CollisionChecker& collisionChecker, std::string formationId,
              std::vector<const model::PlayerData*> playerDatas, const model::KeeperData& keeperData,
              view::ControlGUI& controlGui, ITeamAI* ai = nullptr);
    ~WiredTeam() override;

    void init() override;
    void update() override;
    // Whether pressing sends the keeper out too; read once every frame of play.
    virtual bool keeperAbleToPress() const { return true; }
    bool pressure() const override;
    bool userMoveUpdated() const { return _userMoveUpdated; }
    void setAuto(bool value);
    bool isAuto() const { return _auto; }
    void dispose() override;

    FieldPlayer* passReceiver() const { return _passReceiver; }
    FieldPlayer* passSender() const { return _passSender; }
    ShootController* userShootController() const { return userShoot(); }
    double selection() const { return selectionWeight(); }
    // A screen point in pitch units, through the camera's place, turn and scale of the pitch.
    math::Vector2D toPitch(double sx, double sy) const;

    // Whether a tap that selects nobody makes the selected player tackle.
    bool resolveTap = true;

  private:
    math::Vector2D turned(double sx, double sy) const;
    bool steer();
    void onTap(platform::Event& e);
    void onSwipeStart();
    void onSwipeEnd();
    bool passAlong(double angle, double len);
    void passTo(FieldPlayer& m);
    bool inOwnQuarter(const Player& p) const;
    IAgent* passerAI();

    view::ControlGUI* _gui;
    FieldPlayer* _passReceiver = nullptr;
    FieldPlayer* _passSender = nullptr;
    bool _pressingPrev = false;
    bool _userMoveUpdated = false;
    bool _swipeBeganPressing = false;
    bool _auto = false;
    uint64_t _moveTap = 0, _shootTap = 0, _shootStarted = 0, _shootEnded = 0;
};

}  // namespace gameplay

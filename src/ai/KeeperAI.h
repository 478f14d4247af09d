#pragma once
#include <limits>

#include "ai/Agent.h"
#include "ai/DelayedCalls.h"
#include "gameplay/IKeeperAI.h"
#include "platform/display/Rectangle.h"

namespace gameplay {
class Keeper;
}
namespace model {
class KeeperData;
}

namespace ai {

// A side's keeper in open play: he keeps to an arc in front of his goal, comes out to a loose or
// opponent ball close to goal (or when the user presses), shuffles across to the line of a fast
// ball and dives at it after his reaction time; with the ball in his hands he walks out, picks a
// receiver and clears.
class KeeperAI : public Agent, public gameplay::IKeeperAI {
  public:
    static constexpr double MOVE_Y_DISTANCE = 300;     // pitch units from a held ball along y
    static constexpr double DIVE_DISTANCE = 150;       // pitch units: close enough to dive
    static constexpr double DIVE_RADIUS = 150;         // pitch units a dive reaches sideways
    static constexpr double MIN_MOVE_VELOCITY = 10;    // units per second: below it he idles
    static constexpr int CLEAR_TIMEOUT = 1000;         // ms from the grab to the clearance
    static constexpr int CLEAR_DELAY = 150;            // ms from the clearance to the kick
    static constexpr double FAST_BALL = 400;           // units per second
    static constexpr double CLEAR_MIN_DISTANCE = 500;  // pitch units to a receiver
    static constexpr double HELD_BALL_SIDE = 150;      // pitch units
    static constexpr double WALK_FRICTION = 0.5;
    static constexpr double DIVE_FRICTION = 0.2;
    static constexpr double DIVE_FORCE_SCALE = 10;

    // The rectangles are the side's own, kept by reference.
    KeeperAI(gameplay::Keeper& keeper, const platform::Rectangle& moveRect,
             const platform::Rectangle& penaltyArea, const platform::Rectangle& teamRect,
             gameplay::Ground& ground);
    ~KeeperAI() override;

    void init() override;
    std::string_view update() override;
    bool press() const override { return _press; }
    void setPress(bool value) override { _press = value; }
    void dispose() override;

    gameplay::Player& player() override { return Agent::player(); }
    double getPassWeight(gameplay::FieldPlayer& tm, double passWeight, bool far = true) override {
        return Agent::getPassWeight(tm, passWeight, far);
    }
    const std::string& passType() const override { return Agent::passType(); }
    void clearPass() override { Agent::clearPass(); }
    double shootDistance() const override { return Agent::shootDistance(); }
    double passSteady(gameplay::FieldPlayer& tm) override { return Agent::passSteady(tm); }

    const math::Vector2D& destination() const { return _destination; }
    double outHeight() const { return _outHeight; }
    bool pendingDive() const { return _pendingDive; }
    int clearTs() const { return _clearTs; }

  private:
    bool topSide() const;
    void drawOutHeight();
    void holding();
    void guard();
    void dive(double x, double y, double diff);

    gameplay::Keeper* _keeper;
    const platform::Rectangle* _moveRect;
    const platform::Rectangle* _penaltyArea;
    const platform::Rectangle* _teamRect;
    const model::KeeperData* _data;
    double _run;
    math::Vector2D _destination;
    double _diveStartX = std::numeric_limits<double>::quiet_NaN();
    int _clearTs = -1;
    bool _pendingDive = false;
    bool _press = false;
    double _outHeight = 0;
    DelayedCalls _calls;
};

}  // namespace ai

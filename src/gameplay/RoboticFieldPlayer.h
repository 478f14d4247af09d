#pragma once
#include "gameplay/FieldPlayer.h"
#include "physic/collision/Circle.h"

namespace gameplay {

class MagnetTackle;

// A robot: tackles at 70 % a frame with a standing magnet charge that knocks down every opponent
// within its range when it discharges; its knocks last 2250 ms, and it clanks when it falls.
class RoboticFieldPlayer : public FieldPlayer {
  public:
    static constexpr double MAX_BALL_SPEED = 800;  // units per second: from it a charge is refused

    RoboticFieldPlayer(int id, std::unique_ptr<FigureView> viewMc, std::unique_ptr<View> shadow, Ball* ball,
                       std::unique_ptr<ShootController> sc, const model::PlayerData& pData);

    bool isRobot() const override { return true; }
    void advanceTime(double time) override;
    double tackleRange() const override;
    void tackle(double x, double y) override;
    bool checkTackling() override;
    bool tacklesFrom(const math::Vector2D& from, FieldPlayer& other, physic::Box& box) override;
    void setTackled(FieldPlayer* cause) override;

    MagnetTackle* magnet() const { return _magnet; }

  private:
    MagnetTackle* _magnet = nullptr;
    std::unique_ptr<physic::Circle> _circle;
};

}  // namespace gameplay

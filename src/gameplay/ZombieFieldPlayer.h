#pragma once
#include "gameplay/FieldPlayer.h"

namespace gameplay {

// A zombie: tackles at 70 % a frame with a lunge instead of a slide, and bites the first player
// other than a zombie or a robot that the lunge meets; the bitten player bleeds instead of falling.
class ZombieFieldPlayer : public FieldPlayer {
  public:
    static constexpr int LUNGE_TIMEOUT = 700;  // ms
    static constexpr double LUNGE_FRICTION = 0.22;

    ZombieFieldPlayer(int id, std::unique_ptr<FigureView> viewMc, std::unique_ptr<View> shadow, Ball* ball,
                      std::unique_ptr<ShootController> sc, const model::PlayerData& pData);

    bool isZombie() const override { return true; }
    double tackleRange() const override;
    void tackle(double x, double y) override;
    bool checkTackling() override;
    bool tacklesFrom(const math::Vector2D& from, FieldPlayer& other, physic::Box& box) override;
    void beat(FieldPlayer& pl) override;

    double lastTackle() const { return _lastTackle; }
    FieldPlayer* victim() const { return _victim; }

  private:
    double _lastTackle = -1;
    FieldPlayer* _victim = nullptr;
};

}  // namespace gameplay

#pragma once
#include "gameplay/token/Booster.h"

namespace gameplay {

// The giant team: for 300 frames the user's field players grow to twice their size, run harder,
// hold the ball better and win every duel, and the pitch jolts under the collector's steps.
class GiantBooster : public Booster {
  public:
    static constexpr int DURATION = 300;     // frames
    static constexpr int SHRINK_FROM = 30;   // frames left when the side starts to shrink
    static constexpr double GROWTH = 0.033;  // size factor gained a frame

    GiantBooster(const model::BoosterInfo& info, double lx, double ly);
    ~GiantBooster() override;

    void refresh() override;
    bool launch(Team& team) override;
    void deactivate() override;
    void transform(PlayerParams& params) override;

    Team* team = nullptr;
    int sparkActuator = 1;
    int frameActuator = 0;
    bool procedureEnd = false;

  protected:
    void update() override;

  private:
    void release();
};

}  // namespace gameplay

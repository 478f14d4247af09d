#pragma once
#include <vector>

#include "gameplay/token/Booster.h"

namespace gameplay {

class FreezeAnim;

// The freeze bomb: a shockwave of ice at the pick-up, then for 240 frames every opponent stands
// frozen under a stack of ice that melts piece by piece at the end. Any freeze token renews it.
class FreezeBooster : public Booster {
  public:
    static constexpr int LAYERS = 6;
    static constexpr int BUILD_UNTIL = 100;  // frames left: no more layers once this few remain
    static constexpr int RECORDER_ROOM = 54;
    static constexpr int WAVE_AMOUNT = 30;

    // The descriptor's context holds the opponent team (a Team* or a WiredTeam*).
    FreezeBooster(const model::BoosterInfo& info, double lx, double ly);
    ~FreezeBooster() override;

    bool equals(const Booster& other) override;
    void refresh() override;
    bool launch(Team& team) override;
    void deactivate() override;
    void transform(PlayerParams& params) override;

    const std::vector<FreezeAnim*>& ice() const { return _ice; }

    Team* oppTeam = nullptr;
    double locx = 0;
    double locy = 0;
    bool procedureEnd = false;

  protected:
    void update() override;

  private:
    std::vector<FreezeAnim*> _ice;
};

}  // namespace gameplay

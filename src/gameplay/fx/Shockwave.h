#pragma once
#include <vector>

#include "platform/core/IAnimatable.h"

namespace platform {
class Juggler;
}

namespace gameplay {

class FreezeAnim;
class Ground;

// A ring of ice bursts spreading ever faster from a point: the full wave of a freeze pick-up (up
// to four bursts a step from 24 pieces, 102 steps) or the light one of a renewal (one burst a step
// from 6 pieces, 82 steps). It ends at once when a step comes during a goal replay.
class Shockwave : public platform::IAnimatable {
  public:
    static constexpr double SPEED = 4;
    static constexpr int FULL_POOL = 24;
    static constexpr int LIGHT_POOL = 6;
    static constexpr int FULL_STEPS = 100;
    static constexpr int LIGHT_STEPS = 80;

    Shockwave(Ground& ground, int amount, double px, double py, bool light = false);
    ~Shockwave() override;

    void advanceTime(double time) override;
    bool ended() const { return _ended; }
    int frame() const { return _frame; }
    const std::vector<FreezeAnim*>& pool() const { return _item; }
    int particleCount() const { return static_cast<int>(_parts.size()); }

  private:
    struct Particle {
        double x, y, dx, dy;
    };
    void fullStep();
    void lightStep();
    void moveParticles();
    void end();

    Ground* _ground;
    std::vector<Particle> _parts;
    std::vector<FreezeAnim*> _item;
    int _frame = 0;
    int _it1 = 0, _it2 = 0, _it3 = 0, _it4 = 0;
    bool _light;
    bool _ended = false;
    platform::Juggler* _clock;
};

}  // namespace gameplay

#pragma once
#include "gameplay/ClipView.h"
#include "physic/WorldObject.h"

namespace platform {
class Juggler;
}

namespace gameplay {

class Ground;

// One spark of the sprint: a four-frame clip that flies 40 steps from where it is thrown and then
// rests at the pitch's origin until it is thrown again.
class FieldSpark : public physic::WorldObject {
  public:
    static constexpr const char* ART = "SprintSpark";
    static constexpr int FRAMES = 4;
    static constexpr int FLIGHT = 40;  // steps
    static constexpr double ART_SIZE = 12;
    static constexpr double MASS = 0.0006;
    static constexpr double FRICTION = 0.001;
    static const ClipLayout& layout();

    explicit FieldSpark(Ground& ground);
    ~FieldSpark() override;

    void trigger(double px, double py, double dx, double dy);
    void advanceTime(double time) override;
    void reset();
    void record(physic::DisplayStatus& status) override;
    void forward(const physic::DisplayStatus& status) override;
    void dispose() override;

    ClipView* clipView() const { return static_cast<ClipView*>(viewO()); }

    int ttl = 0;
    FieldSpark* next = nullptr;

  private:
    Ground* _ground;
    platform::Juggler* _clock;
};

}  // namespace gameplay

#pragma once
#include <memory>

#include "gameplay/View.h"
#include "physic/IRecordable.h"

namespace gameplay {

class FieldPlayer;
class Ground;

// The orb of a robot's tackle: it charges above the robot for 31 turns, spinning ever faster, then
// discharges below him for 31 more, swelling to twice his tackle range and shrinking again; the
// robot's tackle knocks opponents down while it discharges.
class MagnetTackle : public physic::IRecordable {
  public:
    static constexpr const char* ART = "Emp";
    static constexpr double ART_SIZE = 40;  // the orb's texture width, pitch units
    static constexpr int LOW_INDEX = 2;     // its place in the pitch's drawing order while low

    explicit MagnetTackle(FieldPlayer& pl);
    ~MagnetTackle() override;

    // One turn; false once the discharge is over.
    bool turn();
    void record(physic::DisplayStatus& status) override;
    void forward(const physic::DisplayStatus& status) override;
    void dispose() override;

    View* orb() const { return _orb.get(); }

    double up = 0.5;
    double size;
    FieldPlayer* target;
    bool exhausted = false;

  private:
    Ground* _ground;
    std::unique_ptr<View> _orb;
    bool _discharged = false;
};

}  // namespace gameplay

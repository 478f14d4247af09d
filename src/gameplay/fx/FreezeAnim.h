#pragma once
#include <limits>
#include <memory>

#include "gameplay/ClipView.h"
#include "physic/IRecordable.h"

namespace gameplay {

class Ground;

// One ice piece: a layer of a frozen player's ice block, or one burst of a shockwave. It lies
// beneath the grass layer until its owner moves it, and is recorded for the goal replay.
class FreezeAnim : public physic::IRecordable {
  public:
    static constexpr const char* ART = "freezeFx";
    static constexpr int FRAMES = 6;
    static constexpr double ART_SIZE = 32;  // the picture's size at scale 1, pitch units
    static constexpr double SCALE = 2;
    static const ClipLayout& layout();

    explicit FreezeAnim(Ground& ground);
    ~FreezeAnim() override;

    // Shows the next frame of a burst; with a point, first moves there at a random turn.
    void turn(double x = std::numeric_limits<double>::quiet_NaN(),
              double y = std::numeric_limits<double>::quiet_NaN());
    void showFrame(int frame);
    void moveTo(double x, double y);
    double width() const;
    // Leaves the pitch: off to x -8000 and marked exhausted for the replay.
    void exhaust();
    void record(physic::DisplayStatus& status) override;
    void forward(const physic::DisplayStatus& status) override;
    void dispose() override;

    ClipView* view() const { return _body.get(); }
    bool inDisplay() const;

    bool idle = true;
    int ip = 0;

  private:
    Ground* _ground;
    std::unique_ptr<ClipView> _body;
    bool _listed = false;
};

}  // namespace gameplay

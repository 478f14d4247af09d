#pragma once
#include <memory>

#include "gameplay/ClipView.h"
#include "physic/IRecordable.h"

namespace gameplay {

class FieldPlayer;
class Ground;

// One blood decal beside a bitten player: it grows over a few frames of its clip as its bite
// effect advances it, and stays on the grass for the rest of the match.
class BloodPart : public physic::IRecordable {
  public:
    static constexpr const char* ART = "Blood";
    static constexpr int FRAMES = 5;
    static constexpr double ART_SIZE = 24;
    static constexpr double FRAME_SECONDS = 0.01;
    static const ClipLayout& layout();

    BloodPart(Ground& g, FieldPlayer& pl, int maxFrame);
    ~BloodPart() override;

    bool complete() const;
    void advance(double seconds);
    void exhaust();
    void record(physic::DisplayStatus& status) override;
    void forward(const physic::DisplayStatus& status) override;
    void dispose() override;

    ClipView* item() const { return _item.get(); }
    unsigned lastFrame;
    double realX;

  private:
    Ground* _ground;
    Ground* _owner;
    std::unique_ptr<ClipView> _item;
};

}  // namespace gameplay

#pragma once
#include <cstdint>
#include <vector>

#include "gameplay/token/IBooster.h"
#include "platform/core/IAnimatable.h"

namespace platform {
class Juggler;
}

namespace gameplay {

class BloodPart;
class FieldPlayer;
class Ground;
class PlayerParams;

// A zombie's bite: for 5000 ms of match time the victim blinks red, leaves ever rarer blood decals
// on the grass and shoots, runs and tackles at a quarter of his values.
class BleedEffect : public platform::IAnimatable, public IBooster {
  public:
    static constexpr int DURATION = 5000;  // ms of match time
    static constexpr int BLINK = 250;      // ms
    static constexpr uint32_t RED = 0xFF2222;
    static constexpr int MAX_FRAME = 4;

    // Must be added to the victim's parameters at once: its end removes it through them.
    BleedEffect(Ground& g, FieldPlayer& vic);
    ~BleedEffect() override;

    void advanceTime(double time) override;
    void transform(PlayerParams& params) override;
    bool ended() const { return _ground == nullptr; }
    const std::vector<BloodPart*>& particles() const { return _particles; }

    FieldPlayer* victim;
    PlayerParams* target = nullptr;
    double timestamp;
    BloodPart* particle = nullptr;
    int tic = 0;
    int toc = -5;
    int indexTwinkle = 0;
    uint32_t originalColor;

  protected:
    void dispose();

  private:
    Ground* _ground;
    std::vector<BloodPart*> _particles;
    platform::Juggler* _clock;
};

}  // namespace gameplay

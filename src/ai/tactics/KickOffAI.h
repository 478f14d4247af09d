#pragma once
#include "ai/Agent.h"

namespace ai {

// The kick-off: the passer and the receiver walk to the centre spot and beside it, the passer
// passes once both stand there (on the user's side only after a touch that follows his arrival),
// and the receiver's control of the ball starts play. While a goal is celebrated, or once the match
// has ended, the same agents make the side slow down and hang their heads.
class KickOffAI : public Agent {
  public:
    static constexpr int PASSER = 0;
    static constexpr int RECIEVER = 1;
    static constexpr int SLOW_DOWN_FRAMES = 50;
    static constexpr const char* PASSED_OFF = "passed_off";
    static constexpr const char* KICKED_OFF = "kicked_off";

    // `post`: 0 passer, 1 receiver, 2 and above stands still.
    KickOffAI(gameplay::Player& pl, gameplay::Ground& ground, int post);

    void reset(bool human) override;
    std::string_view update() override;
    void move(double px, double py) { dest.set(px, py); }
    void stepToward(double destX, double destY);
    void dispose() override;

    int role() const { return _role; }
    int slowDownFrames() const { return _fr; }

    KickOffAI* pair = nullptr;
    // The kick-off spot, x NaN until the first active frame works it out.
    math::Vector2D dest;
    bool spotted = false;
    bool ended = false;
    bool enabled = false;

  private:
    bool hasSpot() const { return !dest.isNone(); }

    int _role;
    bool _human = false;
    int _fr = 0;
};

}  // namespace ai

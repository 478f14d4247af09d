#pragma once
#include "ai/tactics/BackAI.h"

namespace ai {

// The walk-on: field players come in from the middle of the right touchline to the posts the
// side's set-up gave them, at half speed, and then face the halfway line.
class EnterAI : public BackAI {
  public:
    static constexpr double PI = 3.141592653589793;

    EnterAI(gameplay::Player& pl, gameplay::Ground& ground);

    void reset(bool human) override;
    std::string_view update() override;

    const math::Vector2D& destination() const { return _dest; }

  private:
    math::Vector2D _dest;
};

}  // namespace ai

#pragma once
#include "ui/ingame/Message.h"

namespace ui {

// "YOULOSE" in the colour of the side that won, on a banner whose two halves slide together.
class Lose : public Message {
  public:
    void display(std::function<void()> onComplete = {}, uint32_t textColor = 0,
                 const std::string& logoTeam = "", bool isWorldCupFlag = false) override;
    void loadAssets() override;
    void dispose() override;

    static constexpr int SPARKLES = 10;
    static constexpr double SPREAD = 300;   // px the sparkles fly over
    static constexpr double OVERLAP = 120;  // art px the halves share in the middle

  private:
    platform::Image* _bgLeft = nullptr;
    platform::Image* _bgRight = nullptr;
    std::vector<platform::Image*> _sparkles;
};

}  // namespace ui

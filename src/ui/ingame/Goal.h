#pragma once
#include "ui/ingame/Message.h"

namespace ui {

// "GOAAL!!" in orange on the goal banner, with the goal line and a ball rising and sparkles.
class Goal : public Message {
  public:
    void display(std::function<void()> onComplete = {}, uint32_t textColor = 0,
                 const std::string& logoTeam = "", bool isWorldCupFlag = false) override;
    void loadAssets() override;
    void dispose() override;

    static constexpr int SPARKLES = 10;
    static constexpr double SPREAD = 300;  // px the sparkles fly over

  protected:
    void playSound() override;

  private:
    void out();
    platform::Image* _line = nullptr;
    platform::Image* _ball = nullptr;
    std::vector<platform::Image*> _sparkles;
};

}  // namespace ui

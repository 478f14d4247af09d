#pragma once
#include "ui/ingame/Message.h"

namespace ui {

// "HALF-TIME!" in blue on a strip across the stage.
class HalfTime : public Message {
  public:
    void display(std::function<void()> onComplete = {}, uint32_t textColor = 0,
                 const std::string& logoTeam = "", bool isWorldCupFlag = false) override;
    void loadAssets() override;
    void dispose() override;
};

}  // namespace ui

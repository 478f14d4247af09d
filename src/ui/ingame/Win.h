#pragma once
#include "ui/ingame/Message.h"

namespace ui {

// "WIN" in the winner's shirt colour on the win banner, the winner's badge flying in beside it.
class Win : public Message {
  public:
    void display(std::function<void()> onComplete = {}, uint32_t textColor = 0,
                 const std::string& logoTeam = "", bool isWorldCupFlag = false) override;
    void loadAssets() override;
    void dispose() override;
};

}  // namespace ui

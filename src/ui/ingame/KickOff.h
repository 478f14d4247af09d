#pragma once
#include "ui/ingame/Message.h"

namespace ui {

// The kick-off whistle: nothing is shown; the owner is called back after the out time.
class KickOff : public Message {
  public:
    void display(std::function<void()> onComplete = {}, uint32_t textColor = 0,
                 const std::string& logoTeam = "", bool isWorldCupFlag = false) override;
    void loadAssets() override;
    void dispose() override;

  private:
    void finish();
};

}  // namespace ui

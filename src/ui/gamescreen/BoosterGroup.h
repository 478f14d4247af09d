#pragma once
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "model/booster/BoosterInfo.h"
#include "platform/display/Sprite.h"

namespace platform {
class Image;
}

namespace ui {

class GenericPopup;

// The row of boosters offered before a match: at most one is picked, a second tap on the picked one
// clears the choice, and each button's help corner explains its booster. Every booster here is free.
class BoosterGroup : public platform::Sprite {
  public:
    static constexpr const char* FREE_TEXT = kw::N_("free");
    static constexpr const char* SELECTED = "selected";
    static constexpr const char* HELP = "help";
    static constexpr double ART_SCALE = 2;
    static constexpr double ICON_RAISE = 12;  // units above the plate's middle
    static constexpr double LABEL_GAP = 10;   // units under the icon
    static constexpr double LABEL_HEIGHT = 10;

    class BoosterButton : public platform::Sprite {
      public:
        // `audio`: the sound table's identifier played when the booster is picked.
        BoosterButton(model::BoosterInfo binfo, const std::string& icon, std::string audio);
        ~BoosterButton() override;

        bool active() const;
        void setActive(bool value);
        platform::Image* helpImage() const { return _help; }
        void dispose() override;

        model::BoosterInfo data;
        std::string audio;

      private:
        platform::Image* _stateOff = nullptr;
        platform::Image* _stateOn = nullptr;
        platform::Image* _help = nullptr;
        platform::ListenerId _touch = 0;
    };

    BoosterGroup(bool giant = true, bool bump = true, bool freeze = true);
    ~BoosterGroup() override;

    const std::vector<BoosterButton*>& buttons() const { return _buttons; }
    // The explanation last opened from a help corner, or null.
    GenericPopup* helpPopup() const { return _popup; }
    void dispose() override;

    BoosterButton* selected = nullptr;

  private:
    void redraw();
    void onSelect(BoosterButton& button);
    void onHelp(BoosterButton& button);

    std::vector<BoosterButton*> _buttons;
    std::vector<std::pair<platform::ListenerId, platform::ListenerId>> _listeners;
    GenericPopup* _popup = nullptr;
};

}  // namespace ui

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Rectangle.h"
#include "ui/popups/BasePopup.h"

namespace model {
class BasePlayerData;
}
namespace platform {
class DisplayObject;
}
namespace view {
class CachedTextField;
}

namespace ui {

class Button;

// Announces the hireable player unlocked at the user's new level: name, portrait, figure, roles,
// price and skill bars; from level 3 it offers to hire him at once or to manage the team, below
// only "OK". Shown over the story map, which it hides for "Manage".
class UnlockedPlayerPopup : public BasePopup {
  public:
    static constexpr unsigned HIRE_LEVEL = 3;
    static constexpr double DROP_S = 0.8;  // s
    static constexpr const char* TEXT_SKIN = "unlockedPlayerPopupTf";
    static constexpr const char* HIRE_NOW =
        kw::N_("you have unlocked a new player! hire him right now or manage your team!");
    static constexpr const char* HIRE_LATER =
        kw::N_("you have unlocked a new player! you will be allowed to hire him after next victory.");

    UnlockedPlayerPopup(bool displayOppacity, const model::BasePlayerData& pData, Screen* bgScreen);
    ~UnlockedPlayerPopup() override;

    // The text and the buttons of a user level.
    static const char* descriptionFor(unsigned level);
    static std::vector<std::string> buttonsFor(unsigned level);
    // The skill rows the popup draws: label message id and the level on the 0 to 10 scale.
    static std::vector<std::pair<std::string, int>> skillRows(const model::BasePlayerData& p);

    void registerAssets();
    // The art of the popup of that player, for the scene of the screen it shows over.
    static void registerAssetsFor(const model::BasePlayerData* pData);
    void display(bool placeInQueue = true) override;
    void hide() override;
    void dispose() override;

    // What the buttons do.
    void hireClicked();
    void manageClicked();
    const std::vector<Button*>& buttons() const { return _buttons; }
    // The card's paper and its band (the description's place), in the container's units, as the
    // card art draws them.
    static platform::Rectangle paperRect() { return {20, 40, 500, 490}; }
    static platform::Rectangle bannerRect() { return {30, 50, 480, 108}; }
    platform::DisplayObject* description() const { return _description; }
    platform::DisplayObject* figure() const { return _figure; }
    const std::string& refusal() const { return _refusal; }

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    void close();
    // The text laid out in a copy of `style` within the box (card units), drawn at `scale`.
    platform::DisplayObject* addText(view::CachedTextField* style, const std::string& text, double x,
                                     double y, double w, double h,
                                     platform::HAlign align = platform::HAlign::Left, double scale = 1);

    const model::BasePlayerData* _pData;
    Screen* _bgScreen;
    std::weak_ptr<Screen*> _bgLife;
    std::vector<Button*> _buttons;
    platform::DisplayObject* _description = nullptr;
    platform::DisplayObject* _figure = nullptr;
    std::string _refusal;
    bool _closed = false;
};

}  // namespace ui

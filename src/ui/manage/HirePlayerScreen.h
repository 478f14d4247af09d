#pragma once
#include <memory>
#include <optional>
#include <string>

#include "kw/ui/core/SkinnedSprite.h"
#include "ui/Screen.h"

namespace model {
class BasePlayerData;
}
namespace view {
class CachedTextField;
}

namespace ui {

class Button;

// The price style of the hire confirmation ("hireTextFields").
class HireSkinnedTextFields : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "HireTextFields";
    static constexpr const char* NAME = "hireTextFields";
    static constexpr const char* CHARSET = "0123456789 ";
    HireSkinnedTextFields();
    view::CachedTextField* _hireGoldTf = nullptr;
    void dispose() override;
};

// Asks the user to confirm the hire of one player. It decides nothing: "hire_event" for every tap
// on the hire button, "cancel_event" once it has faded out after "Cancel". Its owner checks the
// cash, pays and hides it, and drops it after it has hidden.
class HirePlayerScreen : public Screen {
  public:
    static constexpr const char* HIRE_EVENT = "hire_event";
    static constexpr const char* CANCEL_EVENT = "cancel_event";
    static constexpr double PRICE_TOP = 340;          // units from the panel's top
    static constexpr double BAR_OVERLAP = 20;         // units the button bar covers the panel's bottom
    static constexpr double BUTTON_GAP = 32;          // units
    static constexpr double DROP_S = 0.8;             // s
    static constexpr double TICKER_S = 10;            // s per stage width
    static constexpr double TICKER_HEIGHT = 40;       // units
    static constexpr double DESCRIPTION_HEIGHT = 50;  // units

    HirePlayerScreen(const model::BasePlayerData& pData, std::string hireText, std::string description,
                     std::optional<std::string> hint = std::nullopt);
    ~HirePlayerScreen() override;

    static void registerAssets();
    const model::BasePlayerData& pData() const { return *_pData; }
    // Says on the panel why the hire did not happen; the screen stays.
    void showRefusal(const std::string& text);
    Button* hireButton() const { return _hire; }
    const std::string& refusal() const { return _refusal; }

    void dispose() override;

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    void startTicker();

    const model::BasePlayerData* _pData;
    std::string _hireText, _description;
    std::optional<std::string> _hint;
    std::string _toAnnounce;
    std::string _refusal;
    platform::Sprite* _container = nullptr;
    platform::DisplayObject* _refusalSprite = nullptr;
    Button* _hire = nullptr;
    double _panelWidth = 0;
    platform::ListenerId _hiddenListener = 0;
};

}  // namespace ui

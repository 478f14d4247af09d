#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/popups/BasePopup.h"

namespace view {
class CachedTextField;
}

namespace ui {

class Button;

// The standard message box: a title, a description, up to two captioned buttons with callbacks, an
// optional close button in the corner, a full-stage dim, and a slide-in from below. Always shown at
// once, outside the queue; hiding does not dispose it, so its owner may prepare and show it again.
class GenericPopup : public BasePopup {
  public:
    static constexpr const char* GREEN_BTN = "smallGreen";
    static constexpr const char* BLUE_BTN = "buttonBlue";
    static constexpr const char* RED_BTN = "buttonRed";
    static constexpr double SLIDE_DURATION = 0.8;  // s
    static constexpr double PLATE_SCALE = 0.7;     // two buttons side by side
    static constexpr double TITLE_HEIGHT = 50, DESCRIPTION_HEIGHT = 140, MIDDLE_HEIGHT = 140;  // px
    static constexpr double CUSTOM_DESCRIPTION_Y = 180;                                        // px

    using Callback = std::function<void(platform::Event&)>;
    // A callback that takes no argument.
    static Callback call(std::function<void()> fn);

    // The first argument has no effect: the popup draws its own dim.
    explicit GenericPopup(bool displayOppacity = false, bool isCustom = false, double scaleTo = 1.5);
    ~GenericPopup() override;

    // A scene that may show a generic popup registers its text styles while it loads.
    static void registerAssets();

    // A button exists where both a caption and a callback are given.
    void prepare(const std::string& title, const std::string& description,
                 const std::vector<std::string>& buttonCaptions = {},
                 const std::vector<Callback>& buttonCallbacks = {}, int height = 120,
                 bool closeButton = false,
                 const std::vector<std::string>& buttonColors = {GREEN_BTN, BLUE_BTN},
                 const std::vector<std::string>& buttonSounds = {}, Screen* parentToInhib = nullptr);
    void display(bool placeInQueue = true) override;
    void dispose() override;

    // Every button the builds made, in order.
    const std::vector<Button*>& buttons() const { return _buttons; }
    const std::string& title() const { return _title; }
    const std::string& description() const { return _description; }
    void editTitle(const std::string& message);
    void editDescription(const std::string& message);
    int preparedHeight() const { return _height; }

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    std::unique_ptr<platform::Sprite> makePlate(size_t index, const std::string& art);
    std::unique_ptr<view::CachedTextField> textField(double height) const;

    bool _custom;
    double _scaleTo;
    std::string _title, _description;
    std::vector<std::string> _captions;
    std::vector<Callback> _callbacks;
    std::vector<std::string> _colors;
    std::vector<std::string> _sounds;
    int _height = 120;
    bool _closeButton = false;
    std::weak_ptr<Screen*> _toBlock;
    std::vector<Button*> _buttons;
    std::unique_ptr<view::CachedTextField> _titleField, _descriptionField;
    platform::DisplayObject* _titleSprite = nullptr;
    platform::DisplayObject* _descriptionSprite = nullptr;
    platform::DisplayObject* _panel = nullptr;  // the middle panel, or the custom one
};

}  // namespace ui

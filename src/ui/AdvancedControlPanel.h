#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "kw/i18n/I18n.h"
#include "ui/Fx.h"
#include "ui/Screen.h"

namespace platform {
class Image;
class Texture;
}  // namespace platform

namespace ui {

class ArcadeGameScreen;
class Button;

// The help of the touch controls that the help button of a story match opens over the paused
// match: six pictures, each with its line of text, paged with "next" and "previous"; the close
// button (or the back key) resumes the match. Always shown as an overlay over the match's art.
class AdvancedControlPanel : public Screen {
  public:
    static constexpr int PAGES = 6;
    static constexpr const char* PICTURE = "advancedControl_0";  // + the page, 1 to 6
    static constexpr double VEIL_ALPHA = 0.7;
    static constexpr double NEXT_SCALE = 2, NEXT_CAPTION_SCALE = 0.5;
    static constexpr double BUTTON_BOTTOM = 5;  // px of the UI scale above the viewport's bottom
    static constexpr double TEXT_TOP = 10;      // px of the UI scale below the picture's top
    static constexpr double TEXT_MARGIN = 30;   // px each side of the text in the picture
    static constexpr double CLOSE_GAP = 6;      // px of the UI scale the text keeps off the close button
    static constexpr double TEXT_HEIGHT = 60;
    static constexpr double REVEAL_S = 1;  // the text's parts show over half of it
    static constexpr std::array<const char*, PAGES> TEXTS = {
        kw::N_("when you have the Ball, swipe to shoot and pass"),
        kw::N_("Touch the screen and hold down to defend and intercept the Ball"),
        kw::N_("Use the red joystick to driBBle your opponents"),
        kw::N_("Spin the Ball By swiping in curve"),
        kw::N_("In defense, swipe to tackle the opponent near you"),
        kw::N_("Tapping everywhrere to let the AI choses between tackling, passing or shooting"),
    };

    // The owner's match resumes when the help closes.
    explicit AdvancedControlPanel(ArcadeGameScreen* owner);
    ~AdvancedControlPanel() override;

    // The text style the help needs in the scene of the match that opens it.
    static void registerAssets();

    void forward();
    void backward();
    // Hides the help and resumes the owner's match; once.
    void close();
    void dispose() override;

    int indexNav() const { return _indexNav; }
    Button* nextBtn() const { return _nextBtn; }
    Button* prevBtn() const { return _prevBtn; }
    Button* closeBtn() const { return _closeBtn; }
    platform::DisplayObject* instruction() const { return _instruction; }
    const std::vector<platform::Image*>& pictures() const { return _advancedControlDic; }
    const std::string& textOf(int page) const { return _textControls.at(page); }

  protected:
    void init() override;
    // No menu music over a match.
    void setAmbient(double) override {}
    void backClickedHandler(platform::Event& event) override;

  private:
    void changeText(int index);
    void fade(platform::Image* picture, const char* kind);
    void stopText();

    std::vector<std::unique_ptr<platform::Texture>> _textures;
    std::vector<platform::Image*> _advancedControlDic;
    double _pictureScale = 1;
    int _indexNav = -1;
    Button* _nextBtn = nullptr;
    Button* _prevBtn = nullptr;
    Button* _closeBtn = nullptr;
    platform::DisplayObject* _instruction = nullptr;
    FxTable _tweenDic;
    ArcadeGameScreen* _owner;
    std::weak_ptr<Screen*> _ownerLife;
    std::vector<std::string> _textControls;
    bool _closed = false;
};

}  // namespace ui

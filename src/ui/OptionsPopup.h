#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/popups/BasePopup.h"

namespace ui {

class Button;
class GameScreen;

// The camera, sound and hand settings of the profile, each a pair of buttons with the current
// choice at full opacity. Every choice is saved and applied at once. Opened from the pause menu
// of a match, where Back brings a new pause menu (with the Restart flag and title handed here),
// and from the main menu, where Back only closes it.
class OptionsPopup : public BasePopup {
  public:
    static constexpr double BUTTON_SCALE_X = 1.26, BUTTON_SCALE_Y = 1.3;
    static constexpr double STANDARD_SCALE_Y = 1.32;
    static constexpr double ROW_SPACING = 50;  // px between the two buttons of a row
    static constexpr double PANEL_SCALE = 2.0 / 3;
    static constexpr double BAND_EXTRA_WIDTH = 200;  // px beyond the stage, before the panel scale
    static constexpr double BAND_WIDTH_FACTOR = 1.5;
    static constexpr double TITLE_RAISE = 5;  // px
    static constexpr double CHOSEN_ALPHA = 1, OTHER_ALPHA = 0.5;

    // `game` null: opened from the main menu.
    explicit OptionsPopup(GameScreen* game = nullptr, bool showRestart = true,
                          std::optional<std::string> pauseTitle = std::nullopt);
    ~OptionsPopup() override;

    // The art of the popup, registered by the match screens and the main menu.
    static void registerAssets();

    void hide() override;
    void dispose() override;

    Button* standardButton() const { return _btnV; }
    Button* tvButton() const { return _btnH; }
    Button* soundOnButton() const { return _btnLoud; }
    Button* soundOffButton() const { return _btnMute; }
    Button* leftHandButton() const { return _btnHLeft; }
    Button* rightHandButton() const { return _btnHRight; }

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    // A button's caption and its height scale.
    using Caption = std::pair<std::string, double>;
    std::unique_ptr<platform::Sprite> createBtnContainer(std::vector<Button*>& made,
                                                         const std::vector<Caption>& captions,
                                                         const std::string& title);
    void chooseCamera(unsigned camera);
    void chooseAudio(const std::string& audio);
    void chooseHand(const std::string& hand);
    void refreshCamera();
    void refreshSound();
    void refreshHand();
    GameScreen* game() const;

    std::weak_ptr<Screen*> _game;
    bool _showRestart;
    std::optional<std::string> _pauseTitle;
    Button* _btnV = nullptr;
    Button* _btnH = nullptr;
    Button* _btnLoud = nullptr;
    Button* _btnMute = nullptr;
    Button* _btnHLeft = nullptr;
    Button* _btnHRight = nullptr;
    std::vector<std::pair<Button*, platform::ListenerId>> _clicks;
    platform::ListenerId _hiddenForMenu = 0;
};

}  // namespace ui

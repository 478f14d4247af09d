#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Sprite.h"
#include "ui/popups/BasePopup.h"

namespace ui {

class Button;
class GameScreen;
class GenericPopup;

// The pause menu over a paused match: a blinking title and Resume, Restart, Options and Quit,
// with a confirmation before Restart and Quit. It pauses and resumes nothing itself: the match
// paused before showing it, and its buttons call the match's operations. Made anew for every pause,
// shown with display(false) and gone at its hide.
class PauseScreen : public BasePopup {
  public:
    static constexpr double TITLE_BLINK = 0.8;  // s each way
    static constexpr double BUTTON_SCALE_X = 1.26, BUTTON_SCALE_Y = 1.3;
    static constexpr double BUTTON_SPACING = 30;  // px between the rows
    static constexpr int CONFIRM_HEIGHT = 80;
    static constexpr double CONFIRM_SCALE = 1.5;
    static constexpr int CONFIRM_HIDE_MS = 5;
    static constexpr double FIT_HEIGHT = 0.96;    // of the stage height, at most
    static constexpr double TITLE_CLEARANCE = 8;  // units between the title and the score panel
    static constexpr double ICON_GAP = 5;         // px between the play icon and the caption

    // `showInterface` false: the title alone, which only its creator takes away.
    explicit PauseScreen(GameScreen* game, bool showInterface = true, bool showRestart = true,
                         std::optional<std::string> title = std::nullopt);
    ~PauseScreen() override;

    // The art of the menu, registered by every scene that may show it.
    static void registerAssets();

    // A container holding the image `link` at uniform `scale` and, above it, the button centred on
    // it with the offsets (positions truncated). The caller places the container.
    static std::unique_ptr<platform::Sprite> createButtonBg(std::unique_ptr<Button> button,
                                                            const std::string& link = "pauseBg",
                                                            double offsetX = 1, double offsetY = 3,
                                                            double scale = 2);

    void hide() override;
    void dispose() override;

    Button* resumeButton() const { return _resume; }
    Button* restartButton() const { return _restart; }
    Button* optionsButton() const { return _options; }
    Button* quitButton() const { return _quit; }
    platform::DisplayObject* titleField() const { return _titleSprite; }
    // The confirmation of Restart or Quit while it is up, else null.
    GenericPopup* confirmation() const;
    bool showRestart() const { return _showRestart; }
    const std::optional<std::string>& title() const { return _title; }

  protected:
    void init() override;

  private:
    Button* addButton(const std::string& clip, const std::string& caption, double captionOffsetX,
                      bool playIcon);
    void onResume();
    void onOptions();
    void confirm(const std::string& title, const std::string& text, bool restart);
    void keepTitleOffScorePanel();
    void detachButtons();

    std::weak_ptr<Screen*> _game;
    bool _showInterface, _showRestart;
    std::optional<std::string> _title;
    Button* _resume = nullptr;
    Button* _restart = nullptr;
    Button* _options = nullptr;
    Button* _quit = nullptr;
    platform::DisplayObject* _titleSprite = nullptr;
    std::vector<std::pair<Button*, platform::ListenerId>> _clicks;
    GenericPopup* _confirm = nullptr;
    std::weak_ptr<Screen*> _confirmLife;
    platform::ListenerId _hiddenForOptions = 0;
};

}  // namespace ui

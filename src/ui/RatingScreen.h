#pragma once
#include <cstdint>
#include <memory>

#include "kw/i18n/I18n.h"

#include "ui/Screen.h"

namespace platform {
class Texture;
}

namespace ui {

class BaseUserInfoPanel;
class Button;

// The overlay that asks the player to rate the game in the store for a reward of coins. The story
// map shows it over itself, outside the queue, with the art it registered for it. "Rate!" opens
// the store page, pays the coins and stops the prompts; "Never" stops them; the close button and
// the back key only close it, so it may come again.
class RatingScreen : public Screen {
  public:
    static constexpr int32_t GOLD_REWARD = 5000;  // coins
    static constexpr const char* PICTURE = "RatingBg";
    static constexpr const char* PATTERN = "bgPattern";
    static constexpr const char* DIM = "MessageBg";
    static constexpr const char* RATED_EVENT = "rated_event";
    static constexpr const char* NOT_RATED_EVENT = "not_rated_event";
    static constexpr const char* OFFER_TEXT =
        kw::N_("I've got a deal for you. Go rate the game and I'll make it worth your while!");
    static constexpr double OFFER_X = 30, OFFER_Y = 28, OFFER_WIDTH = 380, OFFER_HEIGHT = 80;       // units
    static constexpr double AMOUNT_X = 80, AMOUNT_Y = 136, AMOUNT_WIDTH = 116, AMOUNT_HEIGHT = 32;  // units
    static constexpr double BUTTON_GAP = 10, BUTTON_BOTTOM = 30;                                    // units

    RatingScreen();
    ~RatingScreen() override;

    // The art the prompt needs in the scene of the screen that shows it.
    static void registerAssets();
    void dispose() override;

    // The picture, drawn from its symbol when the screen is made.
    std::unique_ptr<platform::Texture> texbg;

    platform::Sprite* panel() const { return _panel; }
    Button* rateButton() const { return _rate; }
    Button* neverButton() const { return _never; }

  protected:
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    void rateClickedHandler();
    void neverClickedHandler();
    // One answer only: taps during the fade-out do nothing.
    bool answer();

    double _pictureScale = 1;
    platform::Sprite* _panel = nullptr;
    Button* _rate = nullptr;
    Button* _never = nullptr;
    std::unique_ptr<BaseUserInfoPanel> _numbers;
    bool _answered = false;
};

}  // namespace ui

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Screen.h"

namespace ui {

class BaseUserInfoPanel;
class Button;
class RatingScreen;

// The chrome demo's menu scene, built as the menus build theirs: the one top bar, the back button
// in its corner, the money panel under the bar, and the menus' text holders fetched by key. Its
// buttons change the profile's balances through saves and show the rating prompt. Back shows a
// new scene of the same kind, so the bar moves on to it.
class ChromeScreen : public Screen {
  public:
    static constexpr int32_t COINS_WON = 1250;    // coins
    static constexpr int32_t COINS_SPENT = 2500;  // coins
    static constexpr int32_t CASH_WON = 10;       // cash

    ChromeScreen();
    ~ChromeScreen() override;

    BaseUserInfoPanel* panel() const { return _panel; }
    // Win coins, spend coins, win cash, rating prompt.
    const std::vector<Button*>& actions() const { return _actions; }
    // The prompt shown last, while it shows.
    RatingScreen* prompt() const;

    void dispose() override;

  protected:
    LoadingScreen* createLoadingScreen() override;
    void loadAssets() override;
    void assetsLoaded() override;
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    void addAction(const std::string& caption, std::function<void()> act);
    void buildSamples(double top);
    void showPrompt();

    platform::Sprite* _content = nullptr;  // the 960 × 640 layout under the bar, scaled to the stage
    BaseUserInfoPanel* _panel = nullptr;
    std::vector<Button*> _actions;
    std::weak_ptr<Screen*> _prompt;
};

}  // namespace ui

#pragma once
#include <memory>
#include <string>

#include "ui/Screen.h"

namespace model {
class WorldCupTeamChoice;
}

namespace ui {

class Button;
class GenericPopup;
class PageSwapper;

// The choice of the team to play the world cup with: one page per team in name order with its
// crest, name and star rating, and a confirm button that stores the team and opens the tournament.
// The team the story wins stays locked until then, and its button says which world opens it.
class TeamSelectionScreen : public Screen {
  public:
    static constexpr double TITLE_SCALE = 1.6;  // times the UI scale
    static constexpr double BADGE_SCALE = 1.6;  // times the UI scale
    static constexpr double NAME_SCALE = 1.3;
    static constexpr double STAR_SCALE = 1.0;
    static constexpr double STAR_GAP = 6;  // units
    static constexpr double PAGE_WIDTH = 480, PAGE_HEIGHT = 420;
    static constexpr double CONFIRM_WIDTH = 240;  // units

    // `forceToCountry`: the initials of the team whose page is focused first; none: the first page.
    explicit TeamSelectionScreen(std::string forceToCountry = "");
    ~TeamSelectionScreen() override;

    const model::WorldCupTeamChoice* choice() const { return _choice.get(); }
    PageSwapper* pager() const { return _pager; }
    Button* confirmButton() const { return _confirm; }
    GenericPopup* lockedPopup() const { return _popup; }
    // Moves the focus as the arrows do.
    void focusPage(int page);

    void dispose() override;

  protected:
    LoadingScreen* createLoadingScreen() override;
    void loadAssets() override;
    void assetsLoaded() override;
    void init() override;
    void setAmbient(double fade = 1) override;
    void backClickedHandler(platform::Event& event) override;

  private:
    void focusChanged();
    void confirmClicked();
    void leave();

    std::string _forced;
    std::unique_ptr<model::WorldCupTeamChoice> _choice;
    PageSwapper* _pager = nullptr;
    Button* _confirm = nullptr;
    Button* _previous = nullptr;
    Button* _next = nullptr;
    GenericPopup* _popup = nullptr;
    bool _leaving = false;
};

}  // namespace ui

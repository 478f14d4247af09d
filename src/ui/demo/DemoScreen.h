#pragma once
#include "ui/Screen.h"

namespace view {
class FrameClip;
}

namespace ui {

class Button;
class GenericPopup;

// One of the two scenes of the screen demo. Each loads its art behind the shared loader, shows a
// title, a player and buttons with sounds, and asks a question in a generic popup. The first goes
// on to the second; the second has a back button (and the back key) to the first.
class DemoScreen : public Screen {
  public:
    static constexpr const char* PLAYER_ART = "PlayerSkin";
    static constexpr const char* BUTTON_ART = "buttonWhite";

    explicit DemoScreen(int page);
    ~DemoScreen() override;

    int page() const { return _page; }
    Button* nextButton() const { return _next; }
    Button* messageButton() const { return _message; }
    GenericPopup* popup() const { return _popup; }
    void dispose() override;

  protected:
    LoadingScreen* createLoadingScreen() override;
    void loadAssets() override;
    void assetsLoaded() override;
    void init() override;
    void setAmbient(double fade = 1) override;
    void backClickedHandler(platform::Event& event) override;

  private:
    void goTo(int page);
    void showMessage();

    int _page;
    view::FrameClip* _player = nullptr;
    Button* _next = nullptr;
    Button* _message = nullptr;
    GenericPopup* _popup = nullptr;
};

}  // namespace ui

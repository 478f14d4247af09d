#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kw/utils/StageTimeout.h"
#include "network/LobbyFlow.h"
#include "ui/Screen.h"

namespace platform {
class DisplayObject;
}

namespace ui {

class Button;

// The multiplayer lobby: local wifi or the (unavailable) online service; on local wifi it joins the
// game's group, waits for a second device, says hello to it, elects the host and opens the host's or
// the client's match screen. A neighbour that does not answer the hello in time is refused and the
// lobby goes on looking. Every exit closes the network and shows the main menu.
//
// The main menu opens it with `MultiplayerScreen::open()`.
class MultiplayerScreen : public Screen {
  public:
    static constexpr const char* TEXT_FIELDS = "textFields";
    static constexpr const char* BUTTON_SKIN = "buttonSkin";
    static constexpr const char* BUTTON_DISABLED_SKIN = "buttonDisSkin";
    static constexpr const char* BACKGROUND = "spaceBg";
    static constexpr double ROW_TEXT_WIDTH = 400, ROW_TEXT_HEIGHT = 250;  // units
    static constexpr double ROW_GAP = 20;                                 // units

    // How a match screen is made once the election is done: host or client, the peer's id and team,
    // and the match seed. The lobby displays what it returns. Unset: the host's or the client's
    // match screen over the game's network.
    using MatchOpener = std::function<Screen*(network::LobbyFlow::Role role, uint32_t id, uint32_t peerId,
                                              std::unique_ptr<model::UserTeamData> peerTeam, int32_t seed)>;
    static void setMatchOpener(MatchOpener opener);

    // Builds the lobby and shows it in the queue: the main menu's multi-player button.
    static MultiplayerScreen* open();

    explicit MultiplayerScreen(bool fromInvite = false);
    ~MultiplayerScreen() override;

    void handleInvite();
    // "local wifi": joins the group and waits for an opponent.
    void chooseLocalWifi();
    // "online": only says the service is unavailable.
    void chooseOnline();
    void hide() override;
    void dispose() override;

    network::LobbyFlow& flow() { return *_flow; }
    const std::string& status() const { return _status; }
    Button* localButton() const { return _localButton; }
    platform::DisplayObject* titleField() const { return _title; }
    Button* onlineButton() const { return _onlineButton; }

  protected:
    void loadAssets() override;
    void assetsLoaded() override;
    LoadingScreen* createLoadingScreen() override;
    void init() override;
    void backClickedHandler(platform::Event& event) override;

  private:
    void initNet();
    void listen(bool on);
    void onConnected();
    void onReceived();
    void onRoomFull();
    void onHelloWaitOver();
    void send(const network::LobbyFlow::Outcome& outcome);
    void setStatus(const std::string& text);
    void close();
    std::unique_ptr<platform::DisplayObject> text(const std::string& value, bool button, double width,
                                                  double height);

    bool _fromInvite;
    std::unique_ptr<model::UserTeamData> _ownTeam;
    std::unique_ptr<network::LobbyFlow> _flow;
    kw::StageTimeout _helloWait;
    platform::Sprite* _mainContainer = nullptr;
    platform::DisplayObject* _tf = nullptr;
    Button* _localButton = nullptr;
    platform::DisplayObject* _title = nullptr;
    Button* _onlineButton = nullptr;
    std::string _status;
    bool _closed = false;
    bool _listening = false;
};

}  // namespace ui

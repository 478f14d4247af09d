#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/UserTeamData.h"
#include "ui/GameScreen.h"
#include "ui/multiplayer/NetworkDebugClock.h"

namespace network {
class HostObjectsListener;
class INetwork;
class RemoteControlGui;
class RemoteObjectsSetter;
class Session;
}  // namespace network

namespace ui {

class StartScreen;

// The common base of the two match screens of a two-device match: a fixed two-minute match without
// rewards, each frame paced to the slower device and driving the snapshot sender, the ball's
// authority stamp, a waiting menu while the peer is silent, every exit back to the main menu with
// the network closed. The host's team is the home side at the bottom on both devices.
class NetworkGameScreen : public GameScreen {
  public:
    static constexpr int MATCH_LENGTH_MS = 120000;
    static constexpr int DISCARDED_DRAWS = 10;

    // The pacing period of network matches, s; off when not positive. One value for the process.
    static double pacingPeriod();
    static void setPacingPeriod(double seconds);
    // One frame of `s` seconds against the peer's last frame time: whether it runs; the accumulator
    // carries the time the pace has not yet spent.
    static bool pace(double s, double peerRate, double& accumulator);
    // The match length, ms: MATCH_LENGTH_MS unless a developer run shortens it on both devices.
    static int matchLengthMs();
    static void setMatchLengthMs(int ms);

    ~NetworkGameScreen() override;

    bool showAutoButton() const override { return false; }
    bool showRetryButton() const override { return false; }
    std::string pauseTitle() const override;

    // Both users' sides on auto: the own side plays itself (developer runs, tests).
    void setOwnAuto(bool on);
    bool suspendNetwork() const { return _suspendNetwork; }
    network::Session& netSession() const { return *_netSession; }
    network::HostObjectsListener& sender() const { return *_objsListener; }
    network::RemoteObjectsSetter& receiver() const { return *_objSetter; }
    // The results are reached: the final score stands.
    bool matchOver() const { return _matchOver; }
    bool waitingForPeer() const { return _pauseShown; }
    // The developers' ping and clock line ("debug_multi"), or null.
    NetworkDebugClock* debugClock() const { return _debugClock.get(); }
    // The menu shown while the peer is silent, or null.
    Screen* waitingMenu() const {
        auto menu = _pauseScreen.lock();
        return menu ? *menu : nullptr;
    }
    // The sides of the goals in order (0 home, 1 visitor), as this device counted them.
    const std::vector<unsigned>& goals() const { return _goals; }
    int halves() const { return _halves; }
    // The match as both devices must agree on it: score, goal order, halves played.
    uint64_t stateHash() const;
    // Ends the match on this device: the main menu, the network closed.
    void hide() override;
    // The line-up while it is shown, else null.
    StartScreen* lineUp() const;
    // The names the line-up is given for the home and the visitor side.
    std::string myCustomTeamName() const;
    std::string otherCustomTeamName() const;

    // The user's own pause shows its menu over the running match: the peer plays on.
    Screen* displayPauseMenu(bool showInterface = true) override;
    void resumeGame() override;

  protected:
    // The network a role's session runs on (the facade when null), with the popup of a lost
    // connection ready for the session's timer.
    static network::INetwork* networkOf(network::INetwork* network);
    // `network` null: the game's facade. The role builds the session, the sender and the receiver.
    NetworkGameScreen(std::unique_ptr<network::Session> session,
                      std::unique_ptr<network::HostObjectsListener> sender,
                      std::unique_ptr<network::RemoteObjectsSetter> receiver, network::INetwork* network,
                      bool host, uint32_t id, uint32_t peerId, int32_t seed,
                      std::unique_ptr<model::UserTeamData> peerTeam, bool hasHalfTime);

    bool isHost() const { return _host; }
    gameplay::Team* ownTeam() const { return _host ? _downT.get() : _upT.get(); }
    gameplay::Team* peerTeam() const { return _host ? _upT.get() : _downT.get(); }

    std::unique_ptr<model::GameSession> createGameSession(int level, bool goldenGoal, bool rewardGp,
                                                          int gameTimeout, bool hasHalfTime,
                                                          bool finishOnGoal, bool useSpecial) override;
    void initRandom() override;
    std::unique_ptr<view::ControlGUI> createControlGui() override;
    std::unique_ptr<gameplay::Team> createUpTeam() override;
    std::unique_ptr<gameplay::Team> createDownTeam() override;
    int framePriority() const override { return 0; }
    void registerOtherTeam() override;
    void loadExtraAssets() override;
    Screen* createStartScreen() override;
    Screen* createEndScreen() override;
    void init() override;
    virtual void onReady();
    void startScreenHidden() override;
    void kickedOffHandler() override;
    bool goalScored(unsigned side) override;
    void replayEnded() override;
    void logStats() override;
    void quit() override;
    void nextMatch() override;
    void myTeamHandler() override;
    void enterFrameHandler() override;
    // The template's kick-off, and the network back.
    void baseKickOff();
    // Run by the role's frame: pacing, the sender, the template's frame. False: the pace skipped it.
    bool networkFrame();
    void updateBallControlClock(gameplay::Team* myTeam, gameplay::Team* otherTeam);
    void checkPendingTimeout();
    virtual void close();
    void stopMatchLoop();
    // The blinking "waiting for opponent..." over the match, and its removal.
    platform::DisplayObject* addWaitingTitle();
    void removeWaitingTitle(platform::DisplayObject*& title);
    void hideWaitingMenu();
    // The size of the developers' line on this role's screen.
    virtual double debugClockScale() const { return 1; }

    std::unique_ptr<network::HostObjectsListener> _objsListener;
    std::unique_ptr<network::RemoteObjectsSetter> _objSetter;
    bool _suspendNetwork = true;
    int64_t _lastTime = 0;
    uint32_t _id, _peerId;
    int32_t _seed;
    // Set while an own side's "kicked_off" is on its way to kickedOffHandler.
    bool _kickFromOwnTeam = false;
    unsigned _lastGoalSide = 0;

    int _halves = 1;

  private:
    void onPeerPause();
    void onPeerResume();
    void endPeerPause();
    void registerSnapshotObjects();

    bool _host;
    bool _ownsFacade;
    double _mRate = 0;
    std::unique_ptr<network::Session> _netSession;
    std::unique_ptr<model::UserTeamData> _peerTeam, _ownTeam;
    std::unique_ptr<network::RemoteControlGui> _remotePad;
    std::weak_ptr<Screen*> _pauseScreen;  // the waiting menu while the peer is silent
    std::unique_ptr<NetworkDebugClock> _debugClock;
    bool _pauseShown = false;
    std::weak_ptr<Screen*> _userMenu;  // the user's own pause menu while it is up
    bool _ownAuto = false;
    bool _matchOver = false;
    bool _closed = false;
    std::vector<unsigned> _goals;
    platform::ListenerId _readyListener = 0;
};

}  // namespace ui

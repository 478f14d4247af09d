#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kw/sounds/SoundManager.h"
#include "math/Vector2D.h"
#include "ui/Screen.h"

namespace controller {
class TeamBuilder;
}
namespace gameplay {
class Ball;
class Ground;
class Team;
class View;
}  // namespace gameplay
namespace model {
class GameSession;
class GameStats;
class KeeperData;
class PlayerData;
class UserTeamData;
struct FieldData;
}  // namespace model
namespace physic {
class Box;
class CollisionChecker;
}  // namespace physic
namespace platform {
class Image;
}
namespace view {
class Camera;
class ControlGUI;
class FrameClip;
class MatchView;
class PlayerHint;
}  // namespace view

namespace ui {

class BigScorePanel;
class GoldWonPanel;
class Message;
class ScorePanel;

// The one template of every match mode: it registers and loads the match's art, builds the pitch,
// the ball, both teams, the camera, the touch controls and the score panel, walks the teams on,
// hands over to the kick-off and runs the match frame by frame. Never shown itself: each mode is a
// subclass that changes it through the virtual operations below.
//
// The home record plays as the down team (field 2, the user's touch-driven side by default) and the
// visitor record as the up team (field 1); both are cloned at the intro, so a match never changes
// the records it was given.
class GameScreen : public Screen {
  public:
    static constexpr unsigned PLAYING = 1;
    static constexpr unsigned SUSPENDED = 2;
    static constexpr unsigned PAUSED = 4;
    static constexpr unsigned PERIOD_GAME = 0;
    static constexpr unsigned PERIOD_OUT = 2;
    static constexpr int FRAME_PRIORITY = 10;     // the match loop runs ahead of the default listeners
    static constexpr int SHOW_PRIORITY = -2000;   // the pitch is drawn after the objects stepped
    static constexpr int GOAL_FOCUS_FRAMES = 40;  // frames after a goal before the camera turns
    static constexpr double AMBIENT_VOLUME = 0.4;
    static constexpr double RESULT_MUSIC_FADE = 3;  // s
    static constexpr double RESULT_MUSIC_VOLUME = 0.5;
    static constexpr double BANNER_HEIGHT = 40;  // px: the "Touch to continue" banner
    static constexpr double SCORE_SLIDE = 0.6;   // s: the score panel's slide-in
    static constexpr const char* SELECTOR = "player_selector";
    static constexpr const char* ARROW_HINT = "arrow_hint";
    static constexpr const char* START_CLICKED = "start_clicked";
    static constexpr const char* QUIT_CLICKED = "quit_clicked";
    static constexpr const char* MY_TEAM_CLICKED = "my_team_clicked";
    static constexpr const char* RETRY_CLICKED = "retry_clicked";
    static constexpr const char* CONTINUE_CLICKED = "continue_clicked";
    // Dispatched by the screen when the match is over and its results are due; the data is the
    // results screen shown over the match (a Screen*, null when no factory made one).
    static constexpr const char* RESULT_EVENT = "result_panel_event";
    static constexpr const char* END_QUICK_GAME = "end_quick_game";
    static constexpr int GOAL_BANNER_MS = 2000;
    static constexpr int WHISTLE_BANNER_MS = 1500;
    static constexpr int SCORER_CARD_MS = 2500;
    static constexpr double SCORER_PORTRAIT_SCALE = 3;

    // Where the match leads: the results screen shown over it, the screen that follows a quit, the
    // team management screen. Set by the game's composition; unset, the match just hides.
    using EndScreenFactory = std::function<Screen*(GameScreen&)>;
    using Navigation = std::function<void(GameScreen&)>;
    static void setEndScreenFactory(EndScreenFactory factory);
    static void setQuitTarget(Navigation target);
    static void setMyTeamTarget(Navigation target);
    static void resetLinks();
    // A developer's shorter regular time (ms) for every match that takes the default length; 0
    // restores the default. Lets a test play a story match through to its results in seconds.
    static void setDefaultLengthMs(int ms);
    static int defaultLengthMs();
    // Without a pre-match screen the intro lasts until the walk-on has played out: nobody moves
    // faster than this (pitch units a second) after the first frames, or the longest walk-on.
    static constexpr int WALK_ON_MIN_FRAMES = 60;
    static constexpr int WALK_ON_MAX_FRAMES = 1200;
    static constexpr double WALK_ON_REST_SPEED = 5;

    // `myTeam` and `otherTeam` are borrowed until the intro clones them; null: the profile's team,
    // and an opponent generated for the level. `field` null: getField().
    GameScreen(int level, bool goldenGoal = true, const model::UserTeamData* myTeam = nullptr,
               const model::UserTeamData* otherTeam = nullptr, const model::FieldData* field = nullptr,
               bool rewardGp = true, int gameTimeout = -1, bool hasHalfTime = true, bool finishOnGoal = false,
               bool reverseOnResults = false, bool isWorldcupMatch = false, bool useSpecial = false);
    ~GameScreen() override;

    int level() const { return _level; }
    view::Camera* camera() const { return _camera.get(); }
    bool isFinished();
    // A mode that offers a retry starts its next match here (also team management's back).
    virtual void nextMatch() {}
    // Builds the session, the records and the statistics on the first display.
    void display(bool placeInQueue = true) override;
    void hide() override;
    void dispose() override;
    virtual void stopReplay();

    // What a test or a developer tool looks at.
    unsigned gameState() const { return _gameState; }
    unsigned period() const { return _period; }
    bool autoPlay() const { return _auto; }
    bool canPause() const { return _canPause; }
    int focusDelay() const { return _focusDelay; }
    bool touchToContinueDisplayed() const { return _touchToContinueDisplayed; }
    model::GameSession* session() const { return _session.get(); }
    model::GameStats* stats() const { return _stats.get(); }
    gameplay::Ground* ground() const { return _ground.get(); }
    gameplay::Ball* ball() const { return _ball.get(); }
    gameplay::Team* upTeam() const { return _upT.get(); }
    gameplay::Team* downTeam() const { return _downT.get(); }
    view::ControlGUI* controlGui() const { return _controlGui; }
    ScorePanel* scorePanel() const { return _scorePanel; }
    BigScorePanel* bigScorePanel() const { return _bigScorePanel; }
    GoldWonPanel* goldWonPanel() const { return _goldWonPanel; }
    platform::DisplayObject* scorerCard() const { return _scorerCard; }
    platform::DisplayObject* scorerName() const { return _scorerName; }
    platform::DisplayObject* touchToContinueBanner() const { return _pressBg; }
    // Coins the user won during this match, as the results show them.
    unsigned gpWon() const { return totalGpWon; }
    Screen* endScreen() const;
    // The results' choices; also what a results screen may call directly.
    void rPanelOkHandler();
    void rPanelOkCancelHandler();
    // The pause menu's restart: the match hides and the mode starts its next match.
    virtual void restart();
    // The pause menu's quit: the match hides and what follows a match of this mode shows.
    virtual void quit();

    // The pause menu over the match, or null when a pause is already on. The match state keeps
    // SUSPENDED through it; the session and the statistics stop only when play was running.
    virtual Screen* displayPauseMenu(bool showInterface = true);
    // Leaves the pause: play runs on from where it stood, or waits for its kick-off.
    virtual void resumeGame();
    virtual bool showRetryButton() const { return true; }
    virtual std::string pauseTitle() const;
    view::MatchView* matchView() const { return _matchView.get(); }
    view::PlayerHint* playerSelector() const { return _playerSelector.get(); }
    view::PlayerHint* otherSelector() const { return _otherSelector.get(); }
    platform::Image* autoOffButton() const { return _autoOffBtn; }
    platform::DisplayObject* autoLabel() const { return _autoLabel; }
    platform::Image* autoOnButton() const { return _autoOnBtn; }
    const model::UserTeamData* myTeam() const { return _myTeam; }
    const model::UserTeamData* otherTeam() const { return _otherTeam; }
    const std::vector<gameplay::View*>& selectors() const { return _pselec; }

    // The developer cheats of a match, heard from the build-up until the screen hides; each acts
    // only while the configuration's developer switch is on.
    static const std::vector<const char*>& matchCheats();

    // Overridable getters.
    virtual bool useDraw() const { return true; }
    virtual bool showAutoButton() const { return true; }
    virtual bool showMyTeamInStartScreen() const { return false; }
    virtual std::string scoreUser1Name() const;
    virtual std::string scoreUser2Name() const;
    virtual double groundScale() const { return 0.65; }
    virtual bool displayStartScreen() const { return true; }
    // False for a match that stops at its final whistle: it loads no art of the results or of what
    // they lead to.
    virtual bool displayResults() const { return true; }
    virtual unsigned playerSide() const { return 0; }
    virtual unsigned opponentSide() const { return 1; }
    virtual int playersCount() const { return 4; }
    virtual bool tweenNamesActivated() const { return false; }
    virtual bool showArrowHints() const { return true; }
    virtual double playerNamesRay() const { return 100; }

  protected:
    // --- construction ---
    // The session, the announcements, the two records, the statistics and the seed: run by the
    // first display (or load), once the object is whole, so that a mode's overrides count.
    void construct();
    // The pitch record: the given one, else getField().
    const model::FieldData& field();
    // The six announcements; a mode without them (the demo match) never kicks off.
    virtual void prepareMessages();
    virtual const model::FieldData& getField() const;
    virtual const model::UserTeamData* createOtherTeam(const controller::TeamBuilder& builder,
                                                       const model::UserTeamData* otherTeam);
    virtual std::unique_ptr<model::GameSession> createGameSession(int level, bool goldenGoal, bool rewardGp,
                                                                  int gameTimeout, bool hasHalfTime,
                                                                  bool finishOnGoal, bool useSpecial);
    virtual void initRandom();

    // --- art ---
    LoadingScreen* createLoadingScreen() override;
    void loadAssets() override;
    void assetsLoaded() override;
    virtual void registerMyTeam();
    virtual void registerOtherTeam();
    virtual void registerHead(const std::string& symbol, const std::string& name);
    virtual void initSelector(uint32_t color, const std::string& hintSymbol);
    virtual void registerSupplements();
    virtual void loadExtraAssets() {}

    // --- build-up ---
    void setAmbient(double fade = 1) override;
    void init() override;
    virtual void setGoldWonPanel();
    virtual std::unique_ptr<gameplay::Ball> createBall();
    virtual void createHints();
    virtual void displayIntroScreen();
    // The pre-match screen, or null when none exists for the mode: the hand-over then runs at once.
    virtual Screen* createStartScreen() { return nullptr; }
    virtual void onStartScreenHidden() {}
    virtual void startScreenHidden();
    virtual std::unique_ptr<view::ControlGUI> createControlGui();
    virtual void createTeams();
    // The two sides createTeams builds: the visitor's at the top, the home side, driven by the
    // control pad, at the bottom. A mode may play other kinds of side.
    virtual std::unique_ptr<gameplay::Team> createUpTeam();
    virtual std::unique_ptr<gameplay::Team> createDownTeam();
    // The match loop's place among the frame's listeners.
    virtual int framePriority() const { return FRAME_PRIORITY; }
    // The records of a team's first `count` field players, and its keeper's.
    static std::vector<const model::PlayerData*> fieldRecords(const model::UserTeamData& team, int count);
    static const model::KeeperData& keeperRecord(const model::UserTeamData& team);
    virtual void replayEnded() {}
    virtual void myTeamHandler();
    virtual void logStats();
    virtual void displayResultPanel();
    // The results screen, null when the game has none to show.
    virtual Screen* createEndScreen();
    virtual void gpUpdatedHandler(int amount);
    virtual void gpTempUpdatedHandler(int amount);
    virtual void showScorer(unsigned side);

    // --- the match ---
    virtual bool whistle(bool force = false);
    virtual void onHalfTime() {}
    // The two whistles; the announcements and the results plug in here.
    virtual void halfTimeWhistle();
    virtual void finalWhistle();
    virtual void endGame();
    // Called when the draw's announcement ends.
    virtual void handleNotWin();
    virtual void kickedOffHandler();
    virtual void gameTimeoutHandler();
    // Whether this device's own clock brings the match to its end (a network client's waits for the
    // host's end instead).
    virtual bool ownClockEndsMatch() const { return true; }
    virtual void halfTimeHandler();
    virtual void initGame();
    virtual void kickOffCompleted();
    virtual void goalScoredHandler(const physic::Box* box);
    // False when the goal does not count: the ball went in after the whistle.
    virtual bool goalScored(unsigned side);
    // The goal's announcement has ended: the replay starts.
    virtual void goalMessageEnded();
    virtual void enterFrameHandler();
    // Called as the frame reaches each of its steps ("controls", "recorder", "replay" on a replay
    // frame, "whistle", "ground", "up", "down", "markers", "camera", "collisions", "clock"): a probe for
    // tests and tools.
    virtual void frameStep(const char*) {}
    virtual void playAmbient();
    virtual platform::Image* createAutoButton(const std::string& name, double scale);
    virtual void onAutoTouched(platform::Event& event);
    // The score panel and the back key: the pause menu, once play has been handed over.
    void backClickedHandler(platform::Event& event) override;
    platform::EventDispatcher* backKeyTarget() const override;
    // The application went to the background: a running match pauses.
    virtual void onBackground();

    virtual void onCheat(const std::string& name);
    // The session reports the match finished at once; the final whistle blows on the next calm frame.
    void fakeEnd();

    // The match loop leaves the frame event: no logic runs any more, timers and tweens go on.
    void stopFrames() { detachFrame(); }
    // Final: every mode stops and restarts play the same way.
    void pause();
    void resume();

    // The parts of a frame.
    void showTouchToContinue();
    void hideTouchToContinue();
    void runReplayEnd();
    bool downPhaseIsGame() const;
    bool walkOnDone();
    // Puts the announcement's layer on top of the screen and shows it.
    void showMessage(Message* message, std::function<void()> done, uint32_t textColor = 0,
                     const std::string& logoTeam = "");
    // Takes the layer off the screen again.
    void hideMessage(Message* message);
    // The profile's coin listeners leave: the match pays no more into the coins-won panel.
    void detachCoins();
    // The session's timeout is heard again (the handler leaves at each timeout).
    void listenGameTimeout();

    int _level;
    bool _reverseOnResults, _isWorldcupMatch;
    bool _goldenGoal, _rewardGp;
    int _gameTimeout;
    bool _hasHalfTime, _finishOnGoal, _useSpecial;
    bool _constructed = false;
    const model::FieldData* _field = nullptr;
    std::unique_ptr<model::GameSession> _session;
    std::unique_ptr<model::GameStats> _stats;
    std::unique_ptr<model::UserTeamData> _ownedMyTeam, _ownedOtherTeam;
    const model::UserTeamData* _myTeam = nullptr;
    const model::UserTeamData* _otherTeam = nullptr;
    int _statsHome = 0, _statsAway = 0;

    std::unique_ptr<physic::CollisionChecker> _collisionChecker;
    std::unique_ptr<gameplay::Ball> _ball;
    std::vector<std::unique_ptr<gameplay::View>> _selectorViews;
    std::vector<gameplay::View*> _pselec;
    std::unique_ptr<gameplay::Ground> _ground;
    std::unique_ptr<view::MatchView> _matchView;
    std::unique_ptr<view::Camera> _camera;
    std::unique_ptr<gameplay::Team> _upT, _downT;
    std::unique_ptr<view::PlayerHint> _playerSelector, _otherSelector;
    view::ControlGUI* _controlGui = nullptr;
    platform::Sprite* _hintLayer = nullptr;
    ScorePanel* _scorePanel = nullptr;
    BigScorePanel* _bigScorePanel = nullptr;
    GoldWonPanel* _goldWonPanel = nullptr;
    platform::DisplayObject* _scorerCard = nullptr;
    platform::DisplayObject* _scorerName = nullptr;
    platform::Sprite* _pressBg = nullptr;
    platform::DisplayObject* _touchTf = nullptr;
    platform::Image* _autoOffBtn = nullptr;
    platform::Image* _autoOnBtn = nullptr;
    platform::DisplayObject* _autoLabel = nullptr;

    unsigned _gameState = SUSPENDED;
    unsigned _period = PERIOD_GAME;
    int _focusDelay = -1;
    bool _injuryTime = false;
    bool _canPause = false;
    bool _auto = false;
    bool _touchToContinueDisplayed = false;
    unsigned totalGpWon = 0;
    math::Vector2D _previousBallPos;
    kw::SoundManager::Channel _snd, _ev;
    int _evLoop = -1;  // the replay's looping sound, as the engine's sound player knows it
    Message* _kickOff = nullptr;
    Message* _goalM = nullptr;
    Message* _halfM = nullptr;
    Message* _winM = nullptr;
    Message* _loseM = nullptr;
    Message* _drawM = nullptr;
    std::vector<std::unique_ptr<Message>> _messages;  // the layers not on the screen
    Screen* _startScreen = nullptr;
    std::vector<platform::ListenerId> _startListeners;
    bool _awaitingWalkOn = false;
    int _walkOnFrames = 0;

  private:
    class EngineSounds;
    void detachFrame();
    void attachCheats();
    void detachCheats();
    void cheatGoal(const model::UserTeamData& team, int statsTeam, uint32_t side);
    void cheatPossession(bool full);
    void releaseMatch();
    void releasePitch();
    void detachEndScreen(bool all);
    void showBanners(int timeoutMs);
    void removeScorer();
    void syncView();
    void listenBackground(bool on);

    std::unique_ptr<EngineSounds> _engineSounds;
    platform::ListenerId _frameListener = 0, _syncListener = 0, _stageTouch = 0;
    platform::ListenerId _scoreClick = 0, _upKicked = 0, _downKicked = 0;
    platform::ListenerId _timeoutListener = 0, _halfTimeListener = 0, _goalListener = 0;
    platform::ListenerId _gpListener = 0, _gpTempListener = 0;
    platform::ListenerId _deactivateListener = 0;
    std::weak_ptr<Screen*> _endScreenLife;
    Screen* _endScreen = nullptr;
    std::vector<platform::ListenerId> _endListeners;  // retry, continue, my team
    std::vector<platform::ListenerId> _cheatListeners;
    uint64_t _scorerTimer = 0;
    bool _released = false;
};

}  // namespace ui

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "math/Vector2D.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/TutorialMessage.h"

namespace gameplay {
class FieldPlayer;
}
namespace platform {
class DisplayObject;
class Sprite;
}  // namespace platform

namespace ui {

// The story match of the first five levels, with lessons: on the very first level the move stick
// is locked away so that every touch is a tap or a swipe, there are no name tags and no auto
// play, a "Tap" prompt waits at the first kick-off, and while the profile stands at level 3 to 5
// short hints pop up on the pitch or the screen when the play calls for them.
class TutorialGameScreen : public ArcadeGameScreen {
  public:
    static constexpr int GREEN_MSG = 0;
    static constexpr int WHITE_MSG = 1;
    static constexpr int KICK_MSG_COUNT = 5;
    static constexpr int CURVED_KICK_MSG_COUNT = 8;
    static constexpr int MAX_PASS_MSG_COUNT = 15;
    static constexpr int PASS_MSG_BEFORE_SHOOT = 8;  // of the pass hints: "Pass", then "shoot"
    static constexpr int JOYSTICK_MSG_COUNT = 5;
    static constexpr int PRESSURE_MSG_COUNT = 15;
    static constexpr int TACKLE_MSG_COUNT = 5;
    static constexpr double MSG_WIDTH = 380, MSG_HEIGHT = 150;  // px of the hint's text box
    static constexpr double MSG_SCALE = 1;
    static constexpr double MATE_RANGE = 500;                // pitch units from the ball: a pass hint
    static constexpr double TACKLE_RANGE = 100;              // pitch units from the ball: tackle, not defend
    static constexpr double CHANCE = 0.5;                    // of one unseeded draw
    static constexpr unsigned HINTS_FROM = 3, HINTS_TO = 5;  // profile levels with hints
    static constexpr double DRIBBLE_LEFT = 50, DRIBBLE_GAP = 50;  // px of the UI scale
    static constexpr double DEFEND_RIGHT = 30, DEFEND_BOTTOM = 30;

    enum class Hint { NONE, TAP, SHOOT, SPIN, PASS, PASS_SHOOT, DRIBBLE, DEFEND, TACKLE, ENDS };

    // Hints shown in this match, by kind.
    struct Counts {
        int kick = 0, curved = 0, pass = 0, joystick = 0, pressure = 0, tackle = 0;
    };
    // What the frame shows of the play, as the hints read it.
    struct Play {
        bool userHasBall = false;
        bool inShootArea = false;  // the ball, in the user's side's shooting area
        bool mateNear = false;     // the unmarked partner of the ball carrier, near the ball
        bool hasSelected = false;  // the user has a selected player
        bool keeperHasBall = false;
        bool opponentHasBall = false;
        double selectedToBall = 0;  // pitch units
        int level = 1;              // the level played
    };
    // One unseeded draw that came out below CHANCE; asked only when the rule reaches it.
    using Chance = std::function<bool()>;

    // The hint the frame starts, at most one, in the order of the rules.
    static Hint chooseHint(const Play& play, const Counts& counts, bool available, const Chance& chance);
    // The message id of a hint and its icon ("" for none).
    static const char* hintText(Hint hint);
    static const char* hintIcon(Hint hint);
    static bool onPitch(Hint hint);

    explicit TutorialGameScreen(int level, bool leveledUp = false, bool fromLostGame = false,
                                PlayerRecords loadedPDatas = {}, bool useSpecial = false);
    ~TutorialGameScreen() override;

    bool showAutoButton() const override { return false; }
    bool showMyTeamInStartScreen() const override;
    bool showMyTeamInEndScreen() const override;
    void nextMatch() override;
    void hide() override;
    void dispose() override;

    // What a test looks at.
    bool isFUE() const { return _isFUE; }
    bool kickedOff() const { return _kickedOff; }
    const Counts& counts() const { return _counts; }
    const TutorialMessage& hintDriver() const { return _hint; }
    // The hints shown so far, in order.
    const std::vector<Hint>& shownHints() const { return _shown; }
    const TutorialMessage::HintSet& groundedMessages() const { return _groundedMessages; }

  protected:
    void init() override;
    void startScreenHidden() override;
    void kickOffCompleted() override;
    void onHalfTime() override;
    void finalWhistle() override;
    void kickedOffHandler() override;
    void initGame() override;
    void enterFrameHandler() override;
    void loadExtraAssets() override;

  private:
    // The hint's look: its icon above its text, at the UI scale.
    std::unique_ptr<platform::Sprite> drawMessage(Hint hint, int style) const;
    void showHint(Hint hint);
    void tellEndsChanged();
    Play readPlay();
    void orientHints();
    void orient(platform::DisplayObject* hint) const;
    bool userHasBall() const;
    unsigned profileLevel() const;
    void detachCamera();

    TutorialMessage _hint;
    Counts _counts;
    bool _kickedOff = false;
    bool _isFUE = false;
    bool _endsChanged = false;  // the half-time whistle has blown
    bool _endsTold = false;
    bool _ended = false;  // after the final whistle no hint shows
    TutorialMessage::HintSet _groundedMessages;
    std::vector<Hint> _shown;
    gameplay::FieldPlayer* _mate = nullptr;  // of the frame's play
    uint64_t _cameraListener = 0;
};

}  // namespace ui

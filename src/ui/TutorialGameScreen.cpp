/*
 * Adds coaching hints to an arcade match. On each frame, within a range of profile levels,
 * readPlay() takes a snapshot of the play, chooseHint() picks a hint from it and from how often
 * each was shown, and showHint() draws it and hands it to _hint with a position to follow and a
 * test that ends it. The kick-off handlers put up two prompts of their own through the same _hint.
 * Hints on the pitch also turn with the camera setting. Their callbacks use the ball, teams and
 * players, so _hint is disposed of before the base screen is hidden or disposed of.
 */
#include "ui/TutorialGameScreen.h"

#include <numbers>

#include "ai/Agent.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/Team.h"
#include "gameplay/View.h"
#include "kw/i18n/I18n.h"
#include "kw/utils/Random.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/TutorialTfPanel.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/match/Camera.h"
#include "view/match/ControlGUI.h"
#include "view/match/ControlStick.h"
#include "view/match/MatchView.h"

namespace ui {

namespace {
// loadExtraAssets() registers these under the names that hintIcon() answers, so a new icon has to
// be added in both places.
constexpr const char* ICONS[] = {"swipeIcon", "tapIcon", "pressureIcon", "curveIcon"};

model::UserSession* profile() {
    return model::Cache::exists() ? model::Cache::instance().user() : nullptr;
}
double stageW() {
    return platform::NativeStage::instance().stageWidth();
}
double stageH() {
    return platform::NativeStage::instance().stageHeight();
}
}  // namespace

// Decides without changing anything: the counts go up in showHint(), once a hint is really drawn.
// Level 1 can only give SHOOT or DEFEND, as the other results need notFirstLevel. `chance` is a
// fresh draw at each call, so the order of the tests decides how many draws a frame uses.
TutorialGameScreen::Hint TutorialGameScreen::chooseHint(const Play& play, const Counts& c, bool available,
                                                        const Chance& chance) {
    const bool notFirstLevel = play.level != 1;
    if (play.userHasBall) {
        if (play.inShootArea) {
            if (available && chance() && c.kick < KICK_MSG_COUNT) return Hint::SHOOT;
            // Spin is taught only after the shoot hints are used up.
            if (available && c.kick >= KICK_MSG_COUNT && chance() && c.curved < CURVED_KICK_MSG_COUNT &&
                notFirstLevel)
                return Hint::SPIN;
            return Hint::NONE;
        }
        // Both pass hints share one count: the first PASS_MSG_BEFORE_SHOOT showings say pass, and
        // those after it, up to MAX_PASS_MSG_COUNT, say shoot.
        if (play.mateNear && available && c.pass < MAX_PASS_MSG_COUNT && chance() && notFirstLevel)
            return c.pass < PASS_MSG_BEFORE_SHOOT ? Hint::PASS : Hint::PASS_SHOOT;
        // Also reached when a near mate's draw failed, so the same frame may draw a second time
        // here.
        if (chance() && c.joystick < JOYSTICK_MSG_COUNT && available && c.kick >= KICK_MSG_COUNT &&
            notFirstLevel)
            return Hint::DRIBBLE;
        return Hint::NONE;
    }
    // Without the ball, a hint needs a selected player to act and an opposing field player on the
    // ball, since a keeper holding it can't be pressed or tackled.
    if (!available || !play.hasSelected || play.keeperHasBall || !chance() || !play.opponentHasBall)
        return Hint::NONE;
    if (play.selectedToBall > TACKLE_RANGE && c.pressure < PRESSURE_MSG_COUNT) return Hint::DEFEND;
    if (play.selectedToBall < TACKLE_RANGE && c.tackle < TACKLE_MSG_COUNT && notFirstLevel)
        return Hint::TACKLE;
    return Hint::NONE;
}

// The texts are only marked for translation here; drawMessage() translates them when it draws.
const char* TutorialGameScreen::hintText(Hint hint) {
    switch (hint) {
        case Hint::TAP:
            return kw::N_("Tap");
        case Hint::ENDS:
            return kw::N_("The teams change ends: now you attack the other goal");
        case Hint::SHOOT:
        case Hint::PASS_SHOOT:
            return kw::N_("shoot");
        case Hint::SPIN:
            return kw::N_("Spin");
        case Hint::PASS:
            return kw::N_("Pass");
        case Hint::DRIBBLE:
            return kw::N_("Dribble");
        case Hint::DEFEND:
            return kw::N_("Defend");
        case Hint::TACKLE:
            return kw::N_("Tackle");
        case Hint::NONE:
            break;
    }
    return "";
}

const char* TutorialGameScreen::hintIcon(Hint hint) {
    switch (hint) {
        case Hint::TAP:
        case Hint::PASS:
            return "tapIcon";
        case Hint::SHOOT:
        case Hint::PASS_SHOOT:
        case Hint::TACKLE:
            return "swipeIcon";
        case Hint::SPIN:
            return "curveIcon";
        case Hint::DEFEND:
            return "pressureIcon";
        case Hint::DRIBBLE:
        case Hint::ENDS:
        case Hint::NONE:
            break;
    }
    return "";
}

// Decides three things in showHint(): the hint's parent, whether it turns with the camera, and
// whether it joins _groundedMessages.
bool TutorialGameScreen::onPitch(Hint hint) {
    return hint == Hint::SHOOT || hint == Hint::SPIN || hint == Hint::PASS || hint == Hint::PASS_SHOOT ||
           hint == Hint::TACKLE;
}

TutorialGameScreen::TutorialGameScreen(int level, bool leveledUp, bool fromLostGame,
                                       PlayerRecords loadedPDatas, bool useSpecial)
    : ArcadeGameScreen(level, leveledUp, fromLostGame, std::move(loadedPDatas), useSpecial) {}

TutorialGameScreen::~TutorialGameScreen() {
    _hint.dispose();
    detachCamera();
}

// No profile counts as level 1, so the match then runs as a first one: no move stick and no team
// on the start and end screens.
unsigned TutorialGameScreen::profileLevel() const {
    model::UserSession* user = profile();
    return user ? user->level() : 1;
}

bool TutorialGameScreen::showMyTeamInStartScreen() const {
    return profileLevel() > 1;
}

bool TutorialGameScreen::showMyTeamInEndScreen() const {
    return profileLevel() > 1 && ArcadeGameScreen::showMyTeamInEndScreen();
}

void TutorialGameScreen::init() {
    _isFUE = profileLevel() < 2;
    ArcadeGameScreen::init();
}

// The first match is played with taps and swipes alone: an inactive move stick takes no touch.
void TutorialGameScreen::startScreenHidden() {
    if (_controlGui && _controlGui->moveStick()) {
        _controlGui->moveStick()->setVisible(!_isFUE);
        _controlGui->moveStick()->setActive(!_isFUE);
    }
    ArcadeGameScreen::startScreenHidden();
}

void TutorialGameScreen::kickedOffHandler() {
    ArcadeGameScreen::kickedOffHandler();
    // Ends the "Tap" prompt, whose test reads this flag, and keeps later kick-offs from showing it
    // again.
    _kickedOff = true;
}

void TutorialGameScreen::kickOffCompleted() {
    ArcadeGameScreen::kickOffCompleted();
    // Comes before the return below, because by the second half _kickedOff is already set.
    if (_endsChanged && !_endsTold && _ground) tellEndsChanged();
    if (_kickedOff || _ended || !_ground) return;
    auto prompt = drawMessage(Hint::TAP, GREEN_MSG);
    if (!prompt) return;
    platform::Sprite* hint = addChild(std::move(prompt));
    // Centred across the stage, with its top just under the middle: on a 1000 by 600 stage a 200
    // by 100 prompt goes to (400, 350).
    const math::Vector2D at(stageW() / 2 - hint->width() / 2, stageH() / 2 + hint->height() / 2);
    // The prompt stays while the kick-off waits for the player's touch.
    _hint.init(
        hint, [at] { return at; }, nullptr, [this] { return _kickedOff; }, true);
    _hint.update();
    _shown.push_back(Hint::TAP);
}

void TutorialGameScreen::finalWhistle() {
    // A match that ends while the kick-off waits (a goal in its last second) kept the "Tap" prompt
    // over the results.
    _ended = true;
    // With _ended already up, showHint() and the "Tap" prompt put nothing new in its place.
    _hint.dispose();
    ArcadeGameScreen::finalWhistle();
}

void TutorialGameScreen::onHalfTime() {
    ArcadeGameScreen::onHalfTime();
    // Only noted here; kickOffCompleted() does the telling.
    _endsChanged = true;
}

// The sides have changed ends at half time: a new player is told as the second half kicks off,
// once the "HALF-TIME!" banner has gone.
void TutorialGameScreen::tellEndsChanged() {
    // If another hint is up, _endsTold stays false and the next completed kick-off tries again.
    if (!_hint.available()) return;
    auto told = drawMessage(Hint::ENDS, GREEN_MSG);
    if (!told) return;
    _endsTold = true;
    platform::Sprite* hint = addChild(std::move(told));
    const math::Vector2D at(stageW() / 2 - hint->width() / 2, stageH() / 2 + hint->height() / 2);
    _hint.init(
        hint, [at] { return at; }, nullptr);
    _hint.update();
    _shown.push_back(Hint::ENDS);
}

void TutorialGameScreen::initGame() {
    ArcadeGameScreen::initGame();
    if (!_upT || !_downT) return;
    for (gameplay::Team* side : {_upT.get(), _downT.get()})
        for (gameplay::Player* p : side->allPlayers())
            if (gameplay::View* tag = p->playerName()) tag->setVisible(false);
    // A repeated initGame() would otherwise leave the earlier camera listener in place beside the
    // new one.
    detachCamera();
    if (_camera)
        _cameraListener = _camera->addEventListener(view::Camera::CAMERA_UPDATED_EVENT,
                                                    [this](platform::Event&) { orientHints(); });
    // Hints should not wait for the first camera event to get their rotation.
    orientHints();
}

// The id 0 stands for no listener, so calling this again from hide(), dispose() and the destructor
// does nothing more.
void TutorialGameScreen::detachCamera() {
    if (_camera && _cameraListener) _camera->removeEventListener(_cameraListener);
    _cameraListener = 0;
}

// Pitch hints turn with the pitch: they stay upright for the camera setting.
void TutorialGameScreen::orient(platform::DisplayObject* hint) const {
    model::UserSession* user = profile();
    const unsigned camera = user ? user->camera() : view::Camera::STANDARD;
    // Any other camera value leaves the hint's rotation as it was.
    if (camera == view::Camera::STANDARD)
        hint->setRotation(0);
    else if (camera == view::Camera::TV)
        hint->setRotation(-std::numbers::pi / 2);
}

void TutorialGameScreen::orientHints() {
    // These are plain pointers, so a hint must leave the list before it is freed.
    for (platform::DisplayObject* hint : _groundedMessages) orient(hint);
}

bool TutorialGameScreen::userHasBall() const {
    gameplay::Player* holder = _ball ? _ball->ballController() : nullptr;
    return holder && _downT && _downT->belongsToTeam(holder);
}

// Uses the ball and both teams without testing them; enterFrameHandler() does that first. Besides
// the snapshot it sets _mate, which showHint() reads in the same frame.
TutorialGameScreen::Play TutorialGameScreen::readPlay() {
    Play play;
    play.level = _level;
    _mate = nullptr;
    gameplay::Player* holder = _ball->ballController();
    const math::Vector2D& ball = _ball->position();
    play.userHasBall = userHasBall();
    play.inShootArea = _downT->shootArea().contains(ball.x, ball.y);
    // The search for a free mate is skipped inside the shoot area, where chooseHint() does not
    // look at mateNear.
    if (play.userHasBall && !play.inShootArea)
        if (gameplay::FieldPlayer* carrier = holder->asFieldPlayer())
            if (auto* agent = dynamic_cast<ai::Agent*>(_downT->aiOf(carrier))) {
                _mate = agent->getUnmarkedTeamate();
                play.mateNear = _mate && _mate->position().distance(ball) < MATE_RANGE;
            }
    gameplay::Player* selected = _downT->userPl();
    play.hasSelected = selected != nullptr;
    if (selected) play.selectedToBall = selected->position().distance(ball);
    // A holder who is not a field player is taken for a keeper, of either side.
    play.keeperHasBall = holder && !holder->asFieldPlayer();
    play.opponentHasBall = holder && _upT->belongsToTeam(holder);
    return play;
}

void TutorialGameScreen::enterFrameHandler() {
    ArcadeGameScreen::enterFrameHandler();
    if (!_ground || !_ball || !_downT || !_upT || !platform::DisplayFramework::exists()) return;
    const unsigned at = profileLevel();
    // A paused juggler means a paused match, and no new hint is chosen then.
    if (at >= HINTS_FROM && at <= HINTS_TO && !platform::DisplayFramework::instance().juggler().paused()) {
        Play play = readPlay();
        Hint hint = chooseHint(play, _counts, _hint.available(), [] { return kw::Random::unit() < CHANCE; });
        if (hint != Hint::NONE) showHint(hint);
    }
    // At every level: the kick-off prompt ends with the kick-off.
    if (_hint.hint()) _hint.update();
}

// Each early return comes before the counts, so a hint that could not be drawn does not use up one
// of its showings.
void TutorialGameScreen::showHint(Hint hint) {
    if (_ended) return;
    auto drawn = drawMessage(hint, GREEN_MSG);
    if (!drawn) return;
    const double s = view::AssetsManager::scale;
    gameplay::Ball* ball = _ball.get();
    auto ballAt = [ball] { return ball->position(); };
    auto lost = [this] { return !userHasBall(); };
    TutorialMessage::Target target;
    TutorialMessage::Test test;
    platform::Sprite* shown = nullptr;
    if (onPitch(hint)) {
        if (!_matchView) return;
        shown = _matchView->container().addChild(std::move(drawn));
        _groundedMessages.push_back(shown);
        orient(shown);
    } else {
        shown = addChild(std::move(drawn));
    }
    switch (hint) {
        case Hint::SHOOT:
            ++_counts.kick;
            target = ballAt;
            test = lost;
            break;
        case Hint::SPIN:
            ++_counts.curved;
            target = ballAt;
            test = lost;
            break;
        case Hint::PASS:
        case Hint::PASS_SHOOT: {
            ++_counts.pass;
            // A copy, because readPlay() resets _mate on every frame while this hint must keep to
            // the mate it was made for.
            gameplay::FieldPlayer* mate = _mate;
            if (hint == Hint::PASS && mate)
                target = [mate] { return mate->position(); };
            else
                target = ballAt;
            // Ends when the user's side loses the ball, when the mate gets it, or when the ball
            // enters the shoot area, where the shoot hints take over.
            test = [this, mate] {
                gameplay::Player* holder = _ball->ballController();
                if (!holder || !_downT->belongsToTeam(holder)) return true;
                if (holder == mate) return true;
                const math::Vector2D& b = _ball->position();
                return _downT->shootArea().contains(b.x, b.y);
            };
            break;
        }
        case Hint::DRIBBLE: {
            ++_counts.joystick;
            view::ControlStick* stick = _controlGui ? _controlGui->moveStick() : nullptr;
            // The stick's y is its middle: at y 500 with a height of 200 its top is 400, and the
            // hint stands above that. Without a stick the stage's bottom edge serves instead.
            const double stickTop = stick ? stick->y() - stick->height() / 2 : stageH();
            const math::Vector2D at(DRIBBLE_LEFT * s, stickTop - shown->height() - DRIBBLE_GAP * s);
            target = [at] { return at; };
            if (stick) stick->highlightStick();
            break;
        }
        case Hint::DEFEND: {
            ++_counts.pressure;
            const math::Vector2D at(stageW() - (shown->width() + DEFEND_RIGHT),
                                    stageH() - shown->height() - DEFEND_BOTTOM * s);
            target = [at] { return at; };
            test = [this] { return userHasBall(); };
            break;
        }
        case Hint::TACKLE: {
            ++_counts.tackle;
            gameplay::Player* selected = _downT->userPl();
            target = selected ? TutorialMessage::Target([selected] { return selected->position(); }) : ballAt;
            test = [this] { return userHasBall(); };
            break;
        }
        case Hint::TAP:
        case Hint::ENDS:
        case Hint::NONE:
            break;
    }
    // Hints fixed to the screen pass no list, as they are not in _groundedMessages.
    _hint.init(shown, std::move(target), onPitch(hint) ? &_groundedMessages : nullptr, std::move(test));
    _shown.push_back(hint);
}

// Answers null when the panel, its field or the drawn text is missing; the callers then show no
// hint.
std::unique_ptr<platform::Sprite> TutorialGameScreen::drawMessage(Hint hint, int style) const {
    auto* panel = view::AssetsManager::instance().getSkinnedObjectAs<TutorialTfPanel>(TutorialTfPanel::NAME);
    view::CachedTextField* field = panel ? (style == WHITE_MSG ? panel->_hint2Tf : panel->_hintTf) : nullptr;
    if (!field) return nullptr;
    // The panel is shared by all hints, so the size and alignment are set on a clone.
    auto copy = field->clone();
    copy->setHAlign(platform::HAlign::Left);
    // Right under the icon.
    copy->setVAlign(platform::VAlign::Top);
    copy->setWidth(MSG_WIDTH);
    copy->setHeight(MSG_HEIGHT);
    copy->setPosition(0, 0);
    auto text = copy->flattenCopy(kw::_(hintText(hint)));
    if (!text) return nullptr;
    auto sprite = std::make_unique<platform::Sprite>();
    sprite->setTouchable(false);
    double top = 0;
    const std::string icon = hintIcon(hint);
    platform::DisplayObject* placedText = nullptr;
    if (!icon.empty()) {
        auto* image = sprite->addChild(view::AssetsManager::instance().createImage(icon));
        top = image->height();
        placedText = sprite->addChild(std::move(text));
        placedText->setY(top);
        // The icon is centred over the text: text at x 10 and 200 wide with an icon 60 wide gives
        // 10 + 70 = 80. The pass icon stays at 0.
        if (hint != Hint::PASS)
            image->setX(placedText->getBounds(sprite.get()).x +
                        (placedText->getBounds(sprite.get()).width - image->width()) / 2);
    } else {
        placedText = sprite->addChild(std::move(text));
    }
    // Scaled last, so the measuring above is all in unscaled units.
    sprite->setScale(view::AssetsManager::scale * MSG_SCALE);
    return sprite;
}

void TutorialGameScreen::loadExtraAssets() {
    auto& assets = view::AssetsManager::instance();
    // A later match finds the panel and icons already registered and does not add them twice.
    if (!assets.isRegistered(TutorialTfPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<TutorialTfPanel>(), TutorialTfPanel::NAME);
    for (const char* icon : ICONS)
        if (!assets.isRegistered(icon))
            assets.registerDisplayObject(platform::SymbolLibrary::create(icon), icon);
    ArcadeGameScreen::loadExtraAssets();
}

void TutorialGameScreen::nextMatch() {
    // The false means that the new match does not count as coming from a lost game.
    Screen::create<TutorialGameScreen>(_level, _leveledUp, false, _loadedPDatas, _useSpecialRules)->display();
}

void TutorialGameScreen::hide() {
    detachCamera();
    // The pitch hints go before the pitch they stand on.
    _hint.dispose();
    _groundedMessages.clear();
    ArcadeGameScreen::hide();
}

void TutorialGameScreen::dispose() {
    if (isDisposed()) return;
    detachCamera();
    // Repeats what hide() does, for a screen disposed of without being hidden first.
    _hint.dispose();
    _groundedMessages.clear();
    ArcadeGameScreen::dispose();
}

}  // namespace ui

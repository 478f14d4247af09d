/*
 * Runs two whole teams on a pitch, with camera, hints, controls and replay, and plays a list of
 * scripted inputs into them. The constructor wires the parts together and buildScript() fills
 * _script with steps, each a condition and an action. frame() lets the recorder go first and
 * returns early while a replay runs; otherwise it updates ground, teams, hints, camera and
 * collisions, then the boosters, then watch(), which turns changes of state into events, and last
 * at most one script step. A goal sets _goalFrame, from which frame() counts to the cut and the
 * replay.
 */
#include "gameplay/scenario/TeamScenario.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/ITileMap.h"
#include "gameplay/Keeper.h"
#include "gameplay/NullTeamAI.h"
#include "gameplay/ShootController.h"
#include "gameplay/SurfaceGrid.h"
#include "gameplay/Team.h"
#include "gameplay/View.h"
#include "gameplay/ViewFactory.h"
#include "gameplay/WiredTeam.h"
#include "gameplay/fx/BumpDecorator.h"
#include "gameplay/fx/SparkEngine.h"
#include "gameplay/log/Recorder.h"
#include "gameplay/token/BoosterController.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/stage/NativeStage.h"
#include "view/match/Camera.h"
#include "view/match/ControlGUI.h"
#include "view/match/ControlStick.h"
#include "view/match/PlayerHint.h"
#include "view/match/StaminaBar.h"

namespace gameplay {

namespace {
constexpr double PI = 3.141592653589793;
constexpr double VIEW_HEIGHT = 1000;  // pitch units the screen shows top to bottom
constexpr double POST_REACH = 40;     // pitch units: near enough to the post to stop
constexpr int CUT_AFTER_GOAL = 41;    // frames recorded from the goal frame on
constexpr int REPLAY_AFTER_GOAL = 90;
constexpr int HOLD_FRAMES = 90;  // a keeper holds the ball this long, then punts it
constexpr double TACKLE_NEAR =
    140;  // within a slide's reach  // pitch units between the carrier and the user's player
const char* const KEEPERS[] = {"prok_1", "amateurk_1"};
constexpr double WALL_BOUNCE = 1.5;  // the bouncing walls' coefficient
constexpr double DROP_AHEAD = 90;    // pitch units ahead of the runner a chosen token drops
constexpr uint32_t SHIFT_KEY = 16;
}  // namespace

// Stand-ins for the match AI: every player holds his slot's post, offensive or defensive as his side
// has the ball or not; the attacking side's carrier runs at the goal; keepers hold what they catch
// and punt it after a while.
class TeamScenario::Brains : public ITeamAI {
  public:
    explicit Brains(bool attacker) : _attacker(attacker) {}

    class PlayerBrain : public IPlayerAI {
      public:
        // Keeps pointers to goal and half, so both rectangles must outlive the brain.
        PlayerBrain(FieldPlayer& p, const platform::Rectangle& goal, const platform::Rectangle& half,
                    bool attacker)
            : _p(&p), _goal(&goal), _half(&half), _attacker(attacker) {}
        std::string_view update() override {
            if (!_p) return {};
            _p->movedByUser = false;
            _p->ballImpulse = 1;
            const math::Vector2D& at = _p->position();
            Ball* ball = _p->ball();
            Player* c = ball ? ball->ballController() : nullptr;
            // A loose ball belongs to the side that touched it last.
            Player* last = c ? c : ball ? ball->previousBallController() : nullptr;
            bool ours = last && _p->teamates && _p->teamates->has(last);
            // With no controller and no previous one, last is null and the side takes its
            // defensive posts.
            const math::Vector2D& post = ours ? _offensive : _defensive;
            double tx = post.x, ty = post.y;
            if (_attacker && c == _p) {
                tx = _goal->x + _goal->width / 2;
                ty = _goal->y + _goal->height / 2;
            } else if (!std::isnan(_p->passDestination().x) && ball && !c) {
                // A pass is on its way to him: he waits for it where it is aimed.
                tx = _p->passDestination().x;
                ty = _p->passDestination().y;
                // A quarter of POST_REACH, 10 units: he waits closer to the ball's target than the
                // 40 units allowed at a post. The isnan test above is how a missing destination is
                // told, since NaN equals nothing, itself included.
                if (at.distance(_p->passDestination()) < POST_REACH / 4) return {};
            } else if (at.distance(post) < POST_REACH) {
                return {};
            }
            double dx = tx - at.x, dy = ty - at.y, l = std::sqrt(dx * dx + dy * dy);
            if (l > 0) _p->setForce(dx / l, dy / l);
            return {};
        }
        Player& player() override { return *_p; }
        // Neutral answers for what the scenario does not use: pass weights come back as given, and
        // orders to press, shoot or mark are ignored.
        double getPassWeight(FieldPlayer&, double w, bool) override { return w; }
        const std::string& passType() const override { return _type; }
        void clearPass() override {}
        double shootDistance() const override { return 0; }
        double passSteady(FieldPlayer&) override { return std::numeric_limits<double>::max(); }
        // The slot's posts in the side's half: the defensive one while the others have the ball, the
        // offensive one, a half further on, while the side has it.
        void init(double x, double y, const math::Vector2D& off, const math::Vector2D& def, int normal,
                  int bottom) override {
            const platform::Rectangle& a = *_half;
            // normal and bottom place a slot given as a share of the half. With normal 1 and
            // bottom 0, x 0.2 lands at 0.2 of the width; with -1 and -1 it lands at 1 - 0.2 = 0.8,
            // and y is measured back from the far edge, so the shape is turned half round.
            double fx = a.x + a.width * (-bottom + normal * x);
            double y0 = a.y - a.height * bottom;
            // The attacking side waits on its kick-off posts, out of the user's way.
            _defensive.set(fx, y0 + normal * a.height * (_attacker ? y : def.y));
            // The last term moves the post a whole half toward the opponents. For a half at y 700
            // of height 700, normal 1, bottom 0 and off.y 0.3, that is 700 + 210 - 700 = 210.
            _offensive.set(a.x + a.width * (-bottom + normal * off.x),
                           y0 + normal * a.height * off.y - normal * a.height);
        }
        void press(int) override {}
        void shoot() override {}
        void setActionOnBall(bool) override {}
        bool actionOnBall() const override { return false; }
        bool isPressing() const override { return false; }
        void setPressing(bool) override {}
        void setDefence(FieldPlayer*, const std::vector<FieldPlayer*>*,
                        const std::vector<FieldPlayer*>*) override {}
        void dispose() override { _p = nullptr; }

      private:
        FieldPlayer* _p;
        const platform::Rectangle* _goal;
        const platform::Rectangle* _half;
        bool _attacker;
        math::Vector2D _offensive, _defensive;
        std::string _type = ShootController::STANDARD;
    };

    class KeeperBrain : public IKeeperAI {
      public:
        explicit KeeperBrain(Keeper& k) : _k(&k) {}
        std::string_view update() override {
            if (!_k || !_k->ball()) return {};
            if (_k->ball()->ballController() == _k) {
                if (_k->able("grab")) _k->setState("grab");
                // The count runs over one spell of possession and the equality lets the punt go
                // once in it, on frame 90; losing the ball sets it back to 0.
                if (++_held == HOLD_FRAMES) _k->clearBall(nullptr, 150);
            } else {
                _held = 0;
                if (!_k->isDiving() && _k->able("idle")) _k->idle();
            }
            return {};
        }
        Player& player() override { return *_k; }
        double getPassWeight(FieldPlayer&, double w, bool) override { return w; }
        const std::string& passType() const override { return _type; }
        void clearPass() override {}
        double shootDistance() const override { return 0; }
        double passSteady(FieldPlayer&) override { return std::numeric_limits<double>::max(); }
        void init() override { _held = 0; }
        bool press() const override { return false; }
        void setPress(bool) override {}
        void dispose() override { _k = nullptr; }

      private:
        Keeper* _k;
        int _held = 0;
        std::string _type = ShootController::STANDARD;
    };

    std::unique_ptr<IPhaseMachine> phaseMachine(Team& side, bool human, Ground& ground,
                                                const std::vector<FieldPlayer*>& players, Keeper& keeper,
                                                std::string_view initialState) override {
        return NullTeamAI::instance().phaseMachine(side, human, ground, players, keeper, initialState);
    }
    std::unique_ptr<IPlayerAI> playerAI(Team&, FieldPlayer& player, const platform::Rectangle& oppositeGoal,
                                        const platform::Rectangle&, Ground&, int,
                                        const platform::Rectangle& half, const platform::Rectangle&,
                                        PlayerToAI&, bool, MarkingTable&, AISet) override {
        return std::make_unique<PlayerBrain>(player, oppositeGoal, half, _attacker);
    }
    std::unique_ptr<IKeeperAI> keeperAI(Team&, Keeper& keeper, const platform::Rectangle&,
                                        const platform::Rectangle&, const platform::Rectangle&,
                                        Ground&) override {
        return std::make_unique<KeeperBrain>(keeper);
    }

  private:
    bool _attacker;
};

const std::vector<std::string>& TeamScenario::names() {
    static const std::vector<std::string> n{"team_play", "team_tv", "booster_play"};
    return n;
}

// The keeper's id comes first and the outfield ids follow; the constructor reads index 0 as the
// keeper and 1 onward as the field, for both sides.
const std::vector<std::string>& TeamScenario::upIds() {
    static const std::vector<std::string> ids{KEEPERS[0], "pro_1", "pro_2", "pro_3", "pro_4"};
    return ids;
}

const std::vector<std::string>& TeamScenario::downIds() {
    static const std::vector<std::string> ids{KEEPERS[1], "star_1", "star_2", "amateur_3", "amateur_4"};
    return ids;
}

std::unique_ptr<TeamScenario> TeamScenario::create(const std::string& name, platform::Juggler& clock,
                                                   platform::DisplayObjectContainer& screen,
                                                   Ground::TileMapFactory mapFactory) {
    const auto& all = names();
    if (std::find(all.begin(), all.end(), name) == all.end()) return nullptr;
    return std::unique_ptr<TeamScenario>(new TeamScenario(name, clock, screen, std::move(mapFactory)));
}

TeamScenario::TeamScenario(std::string name, platform::Juggler& clock,
                           platform::DisplayObjectContainer& screen, Ground::TileMapFactory mapFactory)
    : _name(std::move(name)), _clock(clock), _screen(&screen) {
    if (!model::GameData::initialised()) model::GameData::init();
    if (model::GameSession::animationClock() != &clock) model::GameSession::setAnimationClock(&clock);
    _session = std::make_unique<model::GameSession>(1, false, false);
    _stats = std::make_unique<model::GameStats>(*_session);
    _ball = std::make_unique<Ball>(ViewFactory::ball(), ViewFactory::ballShadow(), _stats.get());
    _fieldData = &model::FieldsGameData::getFieldDataByLevel(1);
    // The rings under the selected and pressing players: twice a side and two more.
    for (int i = 0; i < 2 * 4 + 2; ++i) {
        // _rings owns the views while _selectors lists the same ones as plain pointers for the
        // ground and the hints. Entries 0 to 4 serve the user's side and 5 to 9 the opponents.
        _rings.push_back(std::make_unique<View>(View::Kind::IMAGE, "player_selector65280"));
        _rings.back()->setTouchable(false);
        _selectors.push_back(_rings.back().get());
    }
    _ground = std::make_unique<Ground>(*_ball, _selectors, *_fieldData, 4, std::move(mapFactory));
    _checker.addObject(_ball.get());
    _clock.add(_ball.get());
    _ball->reset();
    _ball->translate(_ground->fieldWidth / 2, _ground->fieldHeight / 2);
    _ground->addEventListener(Ground::GOAL_SCORED_EVENT, [this](platform::Event&) {
        note("goal");
        // A negative value stands for no goal yet; from here frame() counts to the cut and the
        // replay.
        _goalFrame = _frame;
        _session->pause();
    });

    auto overlay = std::make_unique<platform::Sprite>();
    _overlay = screen.addChild(std::move(overlay));
    _arrows = _overlay->addChild(std::make_unique<platform::Sprite>());
    _gui = _overlay->addChild(std::make_unique<view::ControlGUI>([] { return std::string("right"); }));

    auto records = [](const std::vector<std::string>& ids) {
        std::vector<const model::PlayerData*> out;
        for (size_t i = 1; i < ids.size(); ++i) out.push_back(model::GameData::getPlayerById(ids[i]));
        return out;
    };
    // The teams take plain pointers to these and do not own them, so they are made first and
    // released after the teams.
    _upBrains = std::make_unique<Brains>(true);
    _downBrains = std::make_unique<Brains>(false);
    _up = std::make_unique<Team>(Team::UP_FIELD, *_ground, "other_player", 4, _checker, "4_square",
                                 records(upIds()), *model::GameData::getKeeperById(upIds()[0]), false,
                                 _upBrains.get());
    _down = std::make_unique<WiredTeam>(Team::DOWN_FIELD, *_ground, "player", 4, _checker, "4_triangle",
                                        records(downIds()), *model::GameData::getKeeperById(downIds()[0]),
                                        *_gui, _downBrains.get());
    _up->init();
    _down->init();
    // Needs both teams initialised, since either side is handed the other's players, AI lookup and
    // formation.
    _up->setOpponents(_down->allPlayers(), &_down->playerToAI(), _down->formation());
    _down->setOpponents(_up->allPlayers(), &_up->playerToAI(), _up->formation());
    _up->behavior().submit(IPhaseMachine::PLAY);
    _down->behavior().submit(IPhaseMachine::PLAY);

    std::vector<std::string> upNames, downNames;
    for (Player* p : _up->allPlayers()) upNames.push_back(p->data()->id());
    for (Player* p : _down->allPlayers()) downNames.push_back(p->data()->id());
    int upStats = _stats->registerTeam(upNames, 4), downStats = _stats->registerTeam(downNames, 4);
    for (Player* p : _up->allPlayers()) p->statsTeam = upStats;
    for (Player* p : _down->allPlayers()) p->statsTeam = downStats;

    // The midfielder on the left starts with the ball.
    FieldPlayer& mid = *_down->players()[0];
    _ball->translate(mid.position().x, mid.position().y - 25);
    _ball->setBallController(&mid);

    double w = platform::NativeStage::instance().stageWidth(),
           h = platform::NativeStage::instance().stageHeight();
    // Fits 1000 pitch units into the stage height: 768 pixels give a scale of 0.768.
    _ground->scale = h / VIEW_HEIGHT;
    unsigned view = _name == "team_tv" ? view::Camera::TV : view::Camera::STANDARD;
    _camera = std::make_unique<view::Camera>(
        *_ground, _ball.get(), [view] { return view; }, w, h);
    _camera->updateCamera();
    _downHint = std::make_unique<view::PlayerHint>(*_arrows, &_selectors, 0, 4, *_ground, *_down,
                                                   view::PlayerHint::USER_COLOR, w, h);
    _upHint = std::make_unique<view::PlayerHint>(*_arrows, &_selectors, 5, 9, *_ground, *_up,
                                                 view::PlayerHint::OPPONENT_COLOR, w, h);

    if (ITileMap* map = _ground->map()) _recorder = map->recorder();
    if (_recorder) {
        _recorder->registerItem(_ball.get());
        for (Team* side : {static_cast<Team*>(_up.get()), static_cast<Team*>(_down.get())}) {
            _recorder->registerItem(side->keeper());
            for (FieldPlayer* p : side->players()) _recorder->registerItem(p);
        }
    }
    _session->start();
    _stats->resume();
    _ball->refreshBallController();
    _gui->active = true;
    _gui->moveStick()->start();
    if (_name == "booster_play") buildBoosters();
    // Comes last because the steps depend on the ground's rotation, which picks the arrow key, and
    // on whether buildBoosters() made the controller.
    buildScript();
}

// As a story match screen sets them up: the controller on the pitch with the coin and stamina
// tokens, the chosen boosters added, the gauge shown since stamina drops, and the kick-off's
// engage. A second engage drops a first token at once.
void TeamScenario::buildBoosters() {
    _boosters = std::make_unique<BoosterController>(*_ground);
    _boosters->addEventListener(BoosterController::BOOSTER_APPLY, [this](platform::Event& e) {
        const auto* info = e.dataAs<model::BoosterInfo>();
        if (!info || info->type != BoosterController::TYPE_BOOSTER_BOUNCING_WALLS) return;
        _bumpers = _ground->keep(std::make_unique<BumpDecorator>(240, 140));
        _bumpers->insertInto(*_ground);
        _ground->body().WALL_BOUNCE = WALL_BOUNCE;
        note("walls");
    });
    auto gauge = std::make_unique<view::StaminaBar>();
    model::BoosterInfo coin(BoosterController::TYPE_BOOSTER_COIN, "CoinBooster");
    coin.asset = BoosterController::ASSET_BOOSTER_COIN;
    model::BoosterInfo stamina(BoosterController::TYPE_BOOSTER_STAMINA, "StaminaBooster");
    stamina.asset = BoosterController::ASSET_BOOSTER_STAMINA;
    // Taken before the gauge moves into the overlay; the move transfers ownership and leaves the
    // object's address as it was, so the pointer stays good.
    stamina.context = gauge.get();
    _boosters->add(coin);
    _boosters->add(stamina);
    _boosters->team = _down.get();
    if (_boosters->sparkController()) {
        _gui->moveStick()->setOverflow(true);
        double w = platform::NativeStage::instance().stageWidth(),
               h = platform::NativeStage::instance().stageHeight();
        double built = gauge->width();
        // Stretches the bar to 70 per cent of the stage height: built 200 wide on a stage 768
        // high, the factor is 537.6 / 200 = 2.688. A width of zero gives 1 instead of a division
        // by zero.
        gauge->setScale(built > 0 ? h * 0.7 / built : 1, 2);
        gauge->setRotation(-PI / 2);
        gauge->moveItem();
        // Measured again because scale and rotation have changed the width. On a 1024 by 768 stage
        // a turned width of 40 puts the bar at (994, 748).
        double turned = gauge->width();
        gauge->setPosition(w - 0.75 * turned, h - 0.5 * turned);
        if (_recorder) _recorder->registerItem(gauge.get());
    }
    _gauge = _overlay->addChild(std::move(gauge));
    _boosters->add(BoosterController::newBooosterBouncingWalls());
    model::BoosterInfo freeze = BoosterController::newBooosterFreeze();
    freeze.context = static_cast<Team*>(_up.get());
    _boosters->add(freeze);
    _boosters->add(BoosterController::newBooosterGiant());
    _boosters->engage();
    _boosters->engage();
}

// Drops the first booster whose target matches kind, ahead units up the pitch from the selected
// player. Without a player, a controller or a match nothing is dropped or noted.
void TeamScenario::dropAhead(const char* kind, double ahead) {
    Player* u = _down->userPl();
    if (!u || !_boosters) return;
    for (const model::BoosterInfo& info : _boosters->boosterTypes()) {
        if (info.target != kind) continue;
        // Snaps the spot down to a tile corner: with tiles of 32, x 437 becomes 13 * 32 = 416.
        double x = std::floor(u->position().x / SurfaceGrid::TILE_SIZE) * SurfaceGrid::TILE_SIZE;
        double y = std::floor((u->position().y - ahead) / SurfaceGrid::TILE_SIZE) * SurfaceGrid::TILE_SIZE;
        _boosters->dropAt(info, x, y);
        note(std::string("drop ") + kind);
        return;
    }
}

// After the engine's frame, as the story screen does: the tokens and effects, the gauge with the
// stick's brake, the pick-up and the sparks.
void TeamScenario::boosterFrame() {
    if (!_boosters) return;
    _boosters->onFrame();
    Player* u = _down->userPl();
    FieldPlayer* fp = u ? u->asFieldPlayer() : nullptr;
    if (_gauge) {
        _gauge->update(fp, nullptr, true);
        _gui->moveStick()->forceBack(_gauge->ratio);
    }
    // Counted after onFrame(), so that growth seen below comes from hitTest() alone.
    size_t before = _boosters->effectiveBooster().size();
    _boosters->hitTest(u);
    if (_boosters->effectiveBooster().size() > before) note("pickup");
    if (SparkEngine* sparks = _boosters->sparkController()) sparks->update(fp);
}

// The clock belongs to the caller and may still be paused for a replay, so it is resumed first.
// Boosters, hints and camera go while the ground and teams they refer to exist; the teams are
// disposed before the ground, and the stats go before the session they were built on.
TeamScenario::~TeamScenario() {
    _clock.resume();
    if (_boosters) _boosters->dispose();
    _boosters.reset();
    if (_gauge) _gauge->removeFromParent(true);
    _gauge = nullptr;
    _downHint.reset();
    _upHint.reset();
    _camera.reset();
    _down->dispose();
    _up->dispose();
    _clock.remove(_ball.get());
    _checker.clear();
    _ground->dispose();
    _ground.reset();
    _down.reset();
    _up.reset();
    if (_overlay) _overlay->removeFromParent(true);
    _ball->dispose();
    _ball.reset();
    _stats.reset();
    _session->dispose();
    _session.reset();
}

bool TeamScenario::onTopSide(const Player* p) const {
    return _up->belongsToTeam(p);
}

void TeamScenario::note(const std::string& event) {
    _events.push_back(event);
}

platform::Point TeamScenario::screenOf(const math::Vector2D& p) const {
    const Ground& g = *_ground;
    // A turned pitch is taken as a quarter turn, so pitch up points right on the screen. With the
    // ground at (1000, 0) and scale 0.5, the point (200, 600) shows at (1000 - 300, 0 + 100) =
    // (700, 100).
    if (g.rotation != 0) return {g.x - p.y * g.scale, g.y + p.x * g.scale};
    return {g.x + p.x * g.scale, g.y + p.y * g.scale};
}

// Counter-clockwise angle of pitch up on the screen: PI / 2, straight up, without rotation, and 0,
// to the right, for a rotation of PI / 2. Callers subtract the sine because screen y grows
// downward.
double TeamScenario::upOnScreen() const {
    return PI / 2 - _ground->rotation;
}

void TeamScenario::key(uint32_t code, bool down) {
    platform::KeyboardEventData k;
    k.keyCode = code;
    platform::NativeStage::instance().injectKey(k, down);
}

void TeamScenario::touch(int phase, double x, double y) {
    if (platform::DisplayFramework::exists())
        platform::DisplayFramework::instance().injectTouch(7, static_cast<platform::TouchPhase>(phase), x, y);
}

void TeamScenario::startAttack() {
    // The opponents win the ball on the right wing and run at the user's goal.
    _ground->reset();
    _ball->reset();
    FieldPlayer& carrier = *_up->players()[1];
    // On a pitch of 1000 by 1500 this is (800, 675), just above the middle; the ball goes 25 units
    // below him because his side attacks toward larger y.
    carrier.init(_ground->fieldWidth * 0.8, _ground->fieldHeight * 0.45);
    _ball->translate(carrier.position().x, carrier.position().y + 25);
    _ball->setBallController(&carrier);
    note("attack");
}

void TeamScenario::buildScript() {
    // Arrow keys by the screen direction of the pitch's "up": Up in the Standard view, Right in TV.
    const uint32_t upKey = _ground->rotation != 0 ? 39 : 38;
    // Makes a condition that holds once the current step has waited the given frames. _stepFrame
    // returns to 0 when a step acts and is raised before the next test, so wait(1) acts on the
    // next frame.
    auto wait = [this](int frames) { return [this, frames] { return _stepFrame >= frames; }; };
    const double w = platform::NativeStage::instance().stageWidth();
    const double h = platform::NativeStage::instance().stageHeight();
    const bool boosters = _boosters != nullptr;
    if (boosters) _script.push_back({wait(5), [this] { dropAhead("FreezeBooster", DROP_AHEAD); }});
    _script.push_back({wait(30), [this, upKey, boosters] {
                           key(upKey, true);
                           if (boosters) key(SHIFT_KEY, true);
                       }});
    // The up key stays down for 35 frames, and in the booster scenario Shift with it. A drop at
    // distance 0 falls on the tile the runner is on.
    _script.push_back({wait(35), [this, upKey, boosters] {
                           key(upKey, false);
                           if (boosters) {
                               key(SHIFT_KEY, false);
                               dropAhead("GiantBooster", 0);
                           }
                       }});
    // The forward runs up the pitch: a tap on him passes.
    _script.push_back({[this] { return _down->players()[1]->position().y < 800 || _stepFrame > 300; },
                       [this] {
                           // His place is worked out when the step acts, as he has moved since the
                           // script was built. Began and Ended at one point in one frame make a
                           // tap. The 300-frame limit above keeps the script from hanging if he
                           // does not get that far.
                           platform::Point f = screenOf(_down->players()[1]->position());
                           touch(static_cast<int>(platform::TouchPhase::Began), f.x, f.y);
                           touch(static_cast<int>(platform::TouchPhase::Ended), f.x, f.y);
                       }});
    // The forward has it: a swipe up toward the goal's left corner, bending right at its end.
    _script.push_back(
        {[this] { return _ball->ballController() == _down->players()[1] || _stepFrame > 150; },
         [this, w, h] { touch(static_cast<int>(platform::TouchPhase::Began), w * 0.62, h * 0.62); }});
    const int SWIPE_POINTS = 8;
    for (int i = 1; i <= SWIPE_POINTS; ++i) {
        _script.push_back({wait(1), [this, i, w, h] {
                               // Both length and angle change with i: point 1 lies 28 pixels out
                               // at 0.26 radians left of up, point 8 lies 224 out at 0.12. The
                               // falling angle bends the path to the right.
                               double a = upOnScreen() + 0.28 - 0.02 * i;
                               double len = 28.0 * i;
                               touch(static_cast<int>(platform::TouchPhase::Moved),
                                     w * 0.62 + std::cos(a) * len, h * 0.62 - std::sin(a) * len);
                           }});
    }
    _script.push_back({wait(1), [this, w, h] {
                           // Repeats the last Moved point, 28 * 8 = 224 pixels out at 0.12
                           // radians, so the finger lifts where it stopped. The 8 and 224 have to
                           // follow SWIPE_POINTS if that changes.
                           double a = upOnScreen() + 0.28 - 0.02 * 8;
                           touch(static_cast<int>(platform::TouchPhase::Ended), w * 0.62 + std::cos(a) * 224,
                                 h * 0.62 - std::sin(a) * 224);
                       }});
    // After a goal the step waits for the replay to finish; if 200 frames bring no goal, the
    // attack starts anyway.
    _script.push_back(
        {[this] { return _replayed || (_goalFrame < 0 && _stepFrame > 200); }, [this] { startAttack(); }});
    _script.push_back({[this] {
                           Player* u = _down->userPl();
                           Player* c = _ball->ballController();
                           return (u && c && _up->belongsToTeam(c) &&
                                   u->position().distance(c->position()) < TACKLE_NEAR) ||
                                  _stepFrame > 240;
                       },
                       [this, w] {
                           // Far from every team-mate: the selected player slides in.
                           touch(static_cast<int>(platform::TouchPhase::Began), w / 2, 40);
                           touch(static_cast<int>(platform::TouchPhase::Ended), w / 2, 40);
                       }});
}

void TeamScenario::watch() {
    // A kick by the user's side: a pass while its receiver is set, else a shot.
    for (FieldPlayer* p : _down->players()) {
        // id & 3 picks one of four slots. A change of shootedTs() since the last look marks a new
        // kick; a negative value is stored without an event.
        int32_t& seen = _kicks[p->id() & 3];
        if (p->shootedTs() == seen) continue;
        seen = p->shootedTs();
        if (seen >= 0) note(_down->passReceiver() && _down->passSender() == p ? "pass" : "shot");
    }
    Player* u = _down->userPl();
    FieldPlayer* fp = u ? u->asFieldPlayer() : nullptr;
    bool tackling = fp && fp->checkTackling();
    // Notes the start of the slide alone; the flag clears when the slide ends or the selection
    // moves to a player who is not sliding.
    if (tackling && !_tackleSeen) note("tackle");
    _tackleSeen = tackling;
    bool down = false;
    for (FieldPlayer* p : _up->players()) down = down || p->checkTackled();
    if (down && !_knockSeen) note("knock");
    _knockSeen = down;
}

void TeamScenario::frame() {
    ++_frame;
    if (_recorder) {
        // Runs before the game is updated, so the record shows the state left by the previous
        // frame and by the clock. In a replay this call moves the items, and the return below
        // holds back the game and the script.
        _recorder->advanceTime(_down->userPl(), _up->userPl(), _down->behavior().current().isGame());
        if (_recorder->running()) {
            _downHint->update(false, _recorder->selecDown);
            _upHint->update(false, _recorder->selecUp);
            _camera->update(true);
            return;
        }
        // The scenario pauses the clock just for the replay, so a paused clock with no replay
        // running means it has ended. That also covers a replay() that found no valid record: the
        // clock resumes on the next frame.
        if (_goalFrame >= 0 && !_replayed && _clock.paused()) {
            // The replay has shown its last frame: play goes on.
            _clock.resume();
            _replayed = true;
            note("replayed");
            if (_boosters) {
                _boosters->reset();
                _session->clear();
                _boosters->engage();
            }
        }
    }
    _ground->update();
    _up->update();
    _down->update();
    _downHint->update();
    _upHint->update();
    _camera->update(true);
    _checker.update();
    if (ITileMap* map = _ground->map()) map->setUpToDate(false);
    boosterFrame();
    watch();
    if (_recorder && _goalFrame >= 0 && !_replayed) {
        // For a goal on frame 500 the cut falls on frame 540, after 41 frames counting the goal's
        // own, and the replay starts on frame 590. The frames between are played but not recorded.
        if (_frame - _goalFrame + 1 == CUT_AFTER_GOAL) _recorder->cut();
        if (_frame - _goalFrame == REPLAY_AFTER_GOAL) {
            // Stops the clocked animations, which would otherwise go on moving the objects the
            // replay is placing.
            _clock.pause();
            _camera->update(false);
            _recorder->replay();
            note("replay");
        }
    }
    ++_stepFrame;
    // At most one step acts in a frame, and its successor starts counting from 0.
    if (_step < _script.size() && _script[_step].ready()) {
        _script[_step].act();
        ++_step;
        _stepFrame = 0;
    }
}

}  // namespace gameplay

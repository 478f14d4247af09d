/*
 * Plays short scripted pieces of football with a match's own objects. The constructor makes the
 * session, stats, ball and ground, lets one of the build functions place players and attach
 * scripts, and then starts the session. frame() updates the ground and tile map, runs the scripts
 * and then the collision pass; goals arrive through the ground's event. The first call of finish()
 * fixes the outcome, whether it comes from that event, a script or the frame limit. Players belong
 * to the ground, while scripts and clock refer to them, which sets the order of teardown.
 */
#include "gameplay/scenario/MatchScenario.h"

#include <cmath>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Keeper.h"
#include "gameplay/ShootController.h"
#include "gameplay/ViewFactory.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "platform/display/Juggler.h"

namespace gameplay {

namespace {
constexpr double PI = 3.141592653589793;
constexpr int GIVE_UP_FRAMES = 300;  // a scenario that has not played out by then missed
constexpr double AREA_WIDTH = 800;   // the keepers' catchable area: the goal side of the box
constexpr double AREA_DEPTH = 200;
constexpr double DIVE_FORCE_FACTOR = 10;
constexpr double DIVE_FRICTION = 0.2;
constexpr double PUSH_DISTANCE = 170;  // how near a defender lets the forward come before the push
constexpr double PUSH_ANGLE = 0.75;    // radians off straight ahead
constexpr double TACKLE_FROM = 38;     // the defender slides when the forward is this near
constexpr double OFF_LINE = 8;         // the defender stands a little off the forward's line
constexpr double SHOT_X = 685;         // the forward starts at the edge of the box, facing the goal
constexpr double SHOT_Y = 400;
constexpr int SHOT_FRAME = 12;        // the forward shoots after a short run-up
constexpr double SOFT_SWIPE = 45;     // of the largest 150: a soft shot
constexpr double DRIVE_LIFT = 30000;  // a low drive: it stays under the bar
}  // namespace

// Adapts a closure to IBrain: update() runs it and returns an empty result. The closure has to
// capture the players it steers.
class MatchScenario::Script : public IBrain {
  public:
    explicit Script(std::function<void()> step) : _step(std::move(step)) {}
    std::string_view update() override {
        _step();
        return {};
    }

  private:
    std::function<void()> _step;
};

const std::vector<std::string>& MatchScenario::names() {
    static const std::vector<std::string> n{"shot_goal", "shot_saved", "dribble", "tackle"};
    return n;
}

// Checks the name before building, so an unknown one leaves the shared game data and clock
// untouched. Takes plain new because the constructor is private and make_unique cannot reach it.
std::unique_ptr<MatchScenario> MatchScenario::create(const std::string& name, platform::Juggler& clock,
                                                     Ground::TileMapFactory mapFactory) {
    for (const auto& n : names())
        if (n == name)
            return std::unique_ptr<MatchScenario>(new MatchScenario(name, clock, std::move(mapFactory)));
    return nullptr;
}

MatchScenario::MatchScenario(std::string name, platform::Juggler& clock, Ground::TileMapFactory mapFactory)
    : _name(std::move(name)), _clock(clock) {
    if (!model::GameData::initialised()) model::GameData::init();
    if (model::GameSession::animationClock() != &clock) model::GameSession::setAnimationClock(&clock);
    _session = std::make_unique<model::GameSession>(1, false, false);
    _stats = std::make_unique<model::GameStats>(*_session);
    _ball = std::make_unique<Ball>(ViewFactory::ball(), ViewFactory::ballShadow(), _stats.get());
    const model::FieldData& desc = model::FieldsGameData::getFieldDataByLevel(1);
    _fieldData = &desc;
    _ground = std::make_unique<Ground>(*_ball, std::vector<View*>{}, desc, 4, std::move(mapFactory));
    _checker.addObject(_ball.get());
    _clock.add(_ball.get());
    _animated.push_back(_ball.get());
    _stats->registerGround(
        {_ground->fieldHeight, _ball->collisionRadius(), _ground->body().left, _ground->body().right});
    _ball->reset();
    _ball->translate(_ground->fieldWidth / 2, _ground->fieldHeight / 2);

    _ground->addEventListener(Ground::GOAL_SCORED_EVENT, [this](platform::Event& e) {
        auto* box = std::any_cast<physic::Box*>(e.data());
        // The top goal is defended by the side at the top: a goal there is the home side's.
        uint32_t side = box == &_ground->upGoalBox() ? model::GameSession::HOME : model::GameSession::VISITOR;
        _session->pause();
        _stats->pause();
        _session->addGoal(side, model::GameSession::HOME);
        _stats->goalScoredHandler(side);
        note("goal");
        finish("goal");
    });

    if (_name == "shot_goal" || _name == "shot_saved")
        buildShot(_name == "shot_goal");
    else if (_name == "dribble")
        buildDribble();
    else
        buildTackle();

    std::vector<std::string> up, down;
    for (auto* set : {&_up, &_down})
        for (Player* p : *set) (set == &_up ? up : down).push_back(p->data()->id());
    // Teams are registered after the build function has run, since until then the player lists and
    // their sizes are not known.
    _upTeam = _stats->registerTeam(up, static_cast<int>(up.size()));
    _downTeam = _stats->registerTeam(down, static_cast<int>(down.size()));
    for (Player* p : _up) p->statsTeam = _upTeam;
    for (Player* p : _down) p->statsTeam = _downTeam;
    _session->start();
    _stats->resume();
    // Play resumes as after a kick-off: the holder's possession starts counting.
    _ball->refreshBallController();
}

// The clock is the caller's and may outlive this object, so its entries go first. Scripts are
// dropped while the players they refer to still exist, the ground goes before the ball it was
// given, and the session goes last because the stats were built on it.
MatchScenario::~MatchScenario() {
    for (platform::IAnimatable* a : _animated) _clock.remove(a);
    _brains.clear();
    _checker.clear();
    _ground->dispose();
    _ground.reset();
    _ball->dispose();
    _ball.reset();
    _stats.reset();
    _session->dispose();
    _session.reset();
}

// Builds an outfield player, hands him to the ground and returns a reference the ground keeps
// alive. An unknown record id falls back to the first amateur.
FieldPlayer& MatchScenario::addField(const std::string& recordId, double x, double y, bool up,
                                     double facing) {
    const model::PlayerData* record = model::GameData::getPlayerById(recordId);
    if (!record) record = model::GameData::amateur_players().front().get();
    auto fp = std::make_unique<FieldPlayer>(
        static_cast<int>(_field.size()), ViewFactory::fieldFigure(*record, up), ViewFactory::playerShadow(),
        _ball.get(), std::make_unique<ShootController>(_ball.get(), 1), *record);
    Player::PlayerSet& mine = up ? _up : _down;
    // These point at the member sets, so players added later to either side are seen as well, and
    // he is in his own teamates set.
    fp->teamates = &mine;
    fp->opponents = up ? &_down : &_up;
    mine.push(fp.get());
    fp->init(x, y);
    fp->currentAngle = facing;
    // Angles run counter-clockwise with y growing down the pitch, and an unrotated figure faces
    // up: PI / 2 gives rotation 0, and -PI / 2 gives PI, a half turn.
    fp->rotate(PI / 2 - facing);
    auto* p = static_cast<FieldPlayer*>(_ground->addPlayer(std::move(fp)));
    _checker.addObject(p);
    _clock.add(p);
    _clock.add(&p->clip());
    _animated.push_back(p);
    _animated.push_back(&p->clip());
    _field.push_back(p);
    return *p;
}

Keeper& MatchScenario::addKeeper(const std::string& recordId, double x, double y, bool up) {
    const model::KeeperData* record = model::GameData::getKeeperById(recordId);
    if (!record) record = model::GameData::amateur_keepers().front().get();
    auto k = std::make_unique<Keeper>(ViewFactory::keeperFigure(*record, up), ViewFactory::playerShadow(),
                                      _ball.get(), *record, _ground->fieldHeight / Ground::DEFAULT_HEIGHT);
    Player::PlayerSet& mine = up ? _up : _down;
    k->teamates = &mine;
    k->opponents = up ? &_down : &_up;
    mine.push(k.get());
    k->initKeeper(x, y, up ? PI : 0);
    // The box side of the goal line: y 0 to 200 for the top keeper, the last 200 units of the
    // pitch for the bottom one, 800 wide and centred.
    double areaY = up ? 0 : _ground->fieldHeight - AREA_DEPTH;
    k->catchableArea =
        platform::Rectangle{(_ground->fieldWidth - AREA_WIDTH) / 2, areaY, AREA_WIDTH, AREA_DEPTH};
    k->idle();
    auto* p = static_cast<Keeper*>(_ground->addPlayer(std::move(k), false));
    _checker.addObject(p);
    _clock.add(p);
    _clock.add(&p->clip());
    _animated.push_back(p);
    _animated.push_back(&p->clip());
    _keeper = p;
    return *p;
}

void MatchScenario::script(Player&, std::function<void()> step) {
    _brains.push_back(std::make_unique<Script>(std::move(step)));
}

void MatchScenario::note(const std::string& event) {
    _events.push_back(event);
}

// The first outcome stands, so a save timed out after a goal changes nothing.
void MatchScenario::finish(const std::string& outcome) {
    if (!_outcome.empty()) return;
    _outcome = outcome;
    _outcomeMs = model::GameSession::millisecond();
}

void MatchScenario::frame() {
    ++_frame;
    _ground->update();
    if (ITileMap* map = _ground->map()) {
        if (_keeper) map->registerObject(*_keeper);
        for (FieldPlayer* p : _field) map->registerObject(*p);
    }
    for (auto& b : _brains) b->update();
    _checker.update();
    // Tested after the scripts and the collision pass, so an outcome they reach on frame 300
    // itself wins over missed.
    if (_outcome.empty() && _frame >= GIVE_UP_FRAMES) finish("missed");
    if (ITileMap* map = _ground->map()) map->setUpToDate(false);
}

// A forward runs up to the box and shoots low for a corner; the keeper dives after his reaction time
// toward where the shot crosses his line. A hard shot is in before he moves, a soft one he reaches.
void MatchScenario::buildShot(bool hard) {
    Keeper& k = addKeeper("prok_1", _ground->fieldWidth / 2, 60, true);
    FieldPlayer& f = addField("star_1", SHOT_X, SHOT_Y, false, PI / 2);
    // The forward attacks toward y 0, so the ball lies 25 units in front of him.
    _ball->translate(SHOT_X, SHOT_Y - 25);
    _ball->setBallController(&f);
    const math::Vector2D aim(_ground->body().left + 8, -10);
    script(f, [this, &f, aim, hard] {
        if (_frame < SHOT_FRAME) {
            f.setForce(0, -1);
            return;
        }
        if (_frame != SHOT_FRAME) return;
        // The shot is fired at once, or by the forward's next touch of the ball.
        ShootController& sc = *f.sC();
        const math::Vector2D& p = f.position();
        sc.startShoot(p.x, p.y);
        if (hard) {
            sc.endShoot(aim.x, aim.y);
        } else {
            double a = math::Vector2D::angleBetween(p, aim);
            // A swipe in the same direction as the hard one but 45 units long, 45 / 150 or 30 per
            // cent of the longest. Sine is subtracted because y grows downward.
            sc.endShoot(p.x + std::cos(a) * SOFT_SWIPE, p.y - std::sin(a) * SOFT_SWIPE);
        }
        // Placed between endShoot() and shoot() so that these forces are set when the forward
        // shoots.
        sc.setForces(f.pData().shootForce(), 0, DRIVE_LIFT);
        f.shoot();
    });
    // Shared pointers keep this state alive after buildShot() returns and let copies of the
    // closure see one value. Here it is the frame of the first parry, -1 before it.
    auto parried = std::make_shared<int>(-1);
    auto seen = std::make_shared<bool>(false);
    script(k, [this, &k, &f, parried, seen] {
        // The keeper reads the shot as it leaves the forward's foot and dives after his reaction time
        // toward where it crosses his line.
        if (!*seen && f.checkHasJustShooted()) {
            *seen = true;
            note("shot");
            const math::Vector2D& p = _ball->position();
            const math::Vector2D& v = _ball->velocity();
            double ky = k.position().y;
            // Extends the ball's path to the keeper's line. From (685, 360) with velocity (-5,
            // -10) and ky 60, cx is 685 + (-5) * (-300) / (-10) = 535. With no vertical speed the
            // ball's own x is used, which avoids dividing by zero.
            double cx = v.y != 0 ? p.x + v.x * (ky - p.y) / v.y : p.x;
            model::GameSession::delegateTimeout(
                [this, &k, cx, ky] {
                    // Asked again here because the keeper may have changed state during the delay.
                    // cx and ky were captured by value, so he dives where the shot was first read.
                    if (!k.able("dive") || k.isDiving()) return;
                    double force = DIVE_FORCE_FACTOR * k.keeperData().diveForce();
                    k.setDestination(cx, ky, force, 0, DIVE_FRICTION);
                    // He faces down the pitch, so a smaller x lies on his right hand.
                    k.setState(cx < k.position().x ? "right" : "left");
                    note("dive");
                },
                k.keeperData().diveReaction());
        }
        if (_ball->ballController() == &k && k.able("grab")) {
            k.setState("grab");
            note("catch");
            finish("saved");
        }
        if (k.hasJustBounced() && *parried < 0) {
            *parried = _frame;
            note("parry");
        }
        // A rebound can still become a goal for 90 frames: a parry on frame 60 ends as saved on
        // frame 151.
        if (*parried >= 0 && _frame - *parried > 90) finish("saved");
        if (!k.isDiving() && k.speed() < 10 && _ball->ballController() != &k && k.able("idle")) k.idle();
    });
}

// A forward runs at a defender with the ball, pushes it past him and takes it again behind him.
void MatchScenario::buildDribble() {
    addKeeper("prok_1", _ground->fieldWidth / 2, 60, true);
    FieldPlayer& d = addField("amateur_1", _ground->fieldWidth / 2, 750, true, -PI / 2);
    FieldPlayer& f = addField("star_1", _ground->fieldWidth / 2, 1150, false, PI / 2);
    _ball->translate(f.position().x, f.position().y - 20);
    _ball->setBallController(&f);
    auto pushed = std::make_shared<bool>(false);
    script(f, [this, &f, &d, pushed] {
        const math::Vector2D& p = f.position();
        if (!*pushed) {
            f.setForce(0, -1);
            if (_ball->ballController() == &f && p.y - d.position().y < PUSH_DISTANCE) {
                // PI / 2 is straight up the pitch, so 0.75 radians more sends the ball about 43
                // degrees to the left of it.
                f.pushBall(PI / 2 + PUSH_ANGLE);
                *pushed = true;
                note("push");
            }
            return;
        }
        math::Vector2D to(_ball->position().x - p.x, _ball->position().y - p.y);
        to.Normalize();
        f.setForce(to.x, to.y);
        // He must have the ball again 40 units past the defender: y under 710 if the defender
        // still stands at 750.
        if (_ball->ballController() == &f && p.y < d.position().y - 40) {
            note("control");
            finish("dribbled");
        }
    });
    script(d, [] {});
}

// A forward dribbles up the pitch at a defender, who slides in when he is near.
void MatchScenario::buildTackle() {
    addKeeper("prok_1", _ground->fieldWidth / 2, 60, true);
    FieldPlayer& d = addField("pro_4", _ground->fieldWidth / 2 + OFF_LINE, 500, true, -PI / 2);
    FieldPlayer& f = addField("amateur_2", _ground->fieldWidth / 2, 1000, false, PI / 2);
    _ball->translate(f.position().x, f.position().y - 20);
    _ball->setBallController(&f);
    script(f, [this, &f] {
        f.setForce(0, -1);
        if (f.checkTackled() && f.injuryTime() == FieldPlayer::FALLEN_TIMEOUT && _outcome.empty()) {
            note("knock");
            finish("knocked");
        }
    });
    auto slid = std::make_shared<bool>(false);
    script(d, [this, &d, &f, slid] {
        if (*slid) return;
        math::Vector2D to(f.position().x - d.position().x, f.position().y - d.position().y);
        // Length is taken before Normalize(), which leaves a unit vector.
        double dist = to.Length();
        to.Normalize();
        if (dist < TACKLE_FROM && _ball->velocity().Length() < FieldPlayer::TACKLE_SPEED) {
            // If no slide starts, slid stays false and he tries again on the next frame.
            d.tackle(to.x, to.y);
            *slid = d.checkTackling();
            if (*slid) note("tackle");
        }
    });
}

}  // namespace gameplay

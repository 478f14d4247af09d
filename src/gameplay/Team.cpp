/*
 * Runs one side of a match: builds its squad and AIs, lays out its areas of the pitch, and drives
 * them frame by frame. The pitch owns the players, while the side owns the AIs and the phase
 * machine and keeps plain pointers to the rest. Building comes first, then setOpponents() links
 * the sides and init() places the players. In update() the phase machine speaks first, and the AIs
 * run only if it leaves the frame to them.
 */
#include "gameplay/Team.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/ITileMap.h"
#include "gameplay/Keeper.h"
#include "gameplay/NullTeamAI.h"
#include "gameplay/RobotKeeper.h"
#include "gameplay/RoboticFieldPlayer.h"
#include "gameplay/ShootController.h"
#include "gameplay/ViewFactory.h"
#include "gameplay/ZombieFieldPlayer.h"
#include "gameplay/ZombieKeeper.h"
#include "model/GameSession.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "physic/collision/Box.h"
#include "physic/collision/CollisionChecker.h"
#include "platform/display/Juggler.h"

namespace gameplay {

namespace {
constexpr double PI = 3.141592653589793;
constexpr double SHOOT_AREA_DEPTH = 750;      // pitch units
constexpr double PENALTY_AREA_DEPTH = 400;    // pitch units
constexpr double KNOCKED_DOWN_WEIGHT = 0.36;  // of the team area's height
constexpr unsigned ZOMBIE_BODY = 2;
constexpr unsigned ROBOT_BODY = 3;
}  // namespace

Team::Team(unsigned field, Ground& ground, std::string playerMcName, int playerCount,
           physic::CollisionChecker& collisionChecker, std::string formationId,
           std::vector<const model::PlayerData*> playerDatas, const model::KeeperData& keeperData, bool human,
           ITeamAI* ai)
    : Team(Kind{}, field, ground, std::move(playerMcName), playerCount, collisionChecker,
           std::move(formationId), std::move(playerDatas), keeperData, human, ai) {}

// A null AI becomes the shared NullTeamAI, so later code calls _ai without a check. The squad is
// built in the body because that needs the pitch, ball, checker and clock set before.
Team::Team(Kind kind, unsigned field, Ground& ground, std::string playerMcName, int playerCount,
           physic::CollisionChecker& collisionChecker, std::string formationId,
           std::vector<const model::PlayerData*> playerDatas, const model::KeeperData& keeperData, bool human,
           ITeamAI* ai)
    : _ground(&ground),
      _ball(&ground.ball),
      _playerMcName(std::move(playerMcName)),
      _playerCount(playerCount),
      _checker(&collisionChecker),
      _formationId(std::move(formationId)),
      _human(human),
      _shootAuthority(kind.shootAuthority),
      _ai(ai ? ai : &NullTeamAI::instance()),
      _clock(model::GameSession::animationClock()) {
    initPlayers(field, playerDatas, _playerMcName, keeperData);
    _selectionWeight = AUTO_SWAP_WEIGHT;
}

Team::~Team() {
    dispose();
}

IPlayerAI* Team::aiOf(const FieldPlayer* p) const {
    return _playerToAI.get(p);
}

// The figure's clip and the player are two separate entries on the clock. removeFromClock() must
// take off both before the player is freed.
void Team::addToClock(Player& p) {
    if (!_clock) return;
    _clock->add(&p.clip());
    _clock->add(&p);
}

void Team::removeFromClock(Player& p) {
    if (!_clock) return;
    _clock->remove(&p.clip());
    _clock->remove(&p);
}

// Takes the old squad off the clock, the checker and the pitch before a new one is built. The
// pointers into it are cleared as well, since the pitch is what decides when the players are
// freed.
void Team::removeSquad() {
    for (Player* p : _allPlayers) {
        removeFromClock(*p);
        _checker->removeObject(p);
        _ground->removePlayer(p);
        // The pitch frees the old players later: they must not reach the side's sets then.
        p->teamates = nullptr;
        p->opponents = nullptr;
    }
    for (auto& ai : _ais) ai->dispose();
    _ais.clear();
    if (_keeperAI) _keeperAI->dispose();
    _keeperAI.reset();
    if (_behavior) _behavior->dispose();
    _behavior.reset();
    _players.clear();
    _allPlayers.clear();
    _keeper = nullptr;
    _userPl = nullptr;
    _lastOpponentDefender = nullptr;
    _orderedDefenders.clear();
    _orderedOwnBall.clear();
}

void Team::initPlayers(unsigned field, const std::vector<const model::PlayerData*>& playerDatas,
                       const std::string& playerMcName, const model::KeeperData& keeperData) {
    // The constructor comes here with no squad yet; a later call replaces the existing one.
    if (!_allPlayers.empty()) removeSquad();
    _playerMcName = playerMcName;
    _playerToAI.clear();
    _marking.clear();
    // The squad's AIs read the rectangles of the field being built from the start.
    _field = field;
    _teamates.dispose();
    buildKeeper(keeperData, playerMcName);
    // A null record is skipped and leaves no gap in _players. With records A, null, B, player B
    // keeps id 2 but stands at index 1, and so takes formation slot 1 in init().
    for (int i = 0; i < _playerCount && i < static_cast<int>(playerDatas.size()); ++i)
        if (playerDatas[static_cast<size_t>(i)])
            buildFieldPlayer(i, *playerDatas[static_cast<size_t>(i)], playerMcName);
    for (FieldPlayer* p : _players) _teamates.push(p);
    _teamates.push(_keeper);
    // Only the teammates are linked here; setOpponents() gives the players the other set.
    for (Player* p : _teamates) p->teamates = &_teamates;
    _allPlayers.assign(_players.begin(), _players.end());
    _allPlayers.push_back(_keeper);
    _behavior = _ai->phaseMachine(*this, _human, *_ground, _players, *_keeper, IPhaseMachine::PLAY);
    // The down side starts in FAIL and the up side in GOAL, the same pairing that onHalfTime()
    // uses.
    _behavior->submit(field == DOWN_FIELD ? IPhaseMachine::FAIL : IPhaseMachine::GOAL);
    // Has to follow buildKeeper(), because the depth of the keeper area is taken from the keeper's
    // height.
    initTeam(field);
}

// A prefix other than "player" selects the opponent's look. The zombie body is tested before the
// robot, so a robotic record with a zombie body becomes a zombie keeper.
void Team::buildKeeper(const model::KeeperData& keeperData, const std::string& prefix) {
    bool opponent = prefix != "player";
    double scale = _ground->fieldHeight / Ground::DEFAULT_HEIGHT;
    auto figure = ViewFactory::keeperFigure(keeperData, opponent);
    std::unique_ptr<Keeper> k;
    if (keeperData.colorBody() == ZOMBIE_BODY)
        k = std::make_unique<ZombieKeeper>(std::move(figure), ViewFactory::playerShadow(), _ball, keeperData,
                                           scale);
    else if (keeperData.robotic() || keeperData.colorBody() == ROBOT_BODY)
        k = std::make_unique<RobotKeeper>(std::move(figure), ViewFactory::playerShadow(), _ball, keeperData,
                                          scale);
    else
        k = std::make_unique<Keeper>(std::move(figure), ViewFactory::playerShadow(), _ball, keeperData,
                                     scale);
    // The plain pointer is taken now because ownership moves to the pitch below.
    Keeper* keeper = k.get();
    addToClock(*keeper);
    _checker->addObject(keeper);
    _keeperAI = _ai->keeperAI(*this, *keeper, _keeperArea, _penaltyArea, _teamArea, *_ground);
    _ground->addPlayer(std::move(k), false);
    _keeper = keeper;
}

void Team::buildFieldPlayer(int index, const model::PlayerData& record, const std::string& prefix) {
    bool opponent = prefix != "player";
    // A zombie's body colour picks the zombie before the robot.
    std::unique_ptr<FieldPlayer> fp;
    auto figure = ViewFactory::fieldFigure(record, opponent);
    auto sc = std::make_unique<ShootController>(_ball, 1);
    if (record.colorBody() == ZOMBIE_BODY)
        fp = std::make_unique<ZombieFieldPlayer>(index, std::move(figure), ViewFactory::playerShadow(), _ball,
                                                 std::move(sc), record);
    else if (record.robotic())
        fp = std::make_unique<RoboticFieldPlayer>(index, std::move(figure), ViewFactory::playerShadow(),
                                                  _ball, std::move(sc), record);
    else
        fp = std::make_unique<FieldPlayer>(index, std::move(figure), ViewFactory::playerShadow(), _ball,
                                           std::move(sc), record);
    FieldPlayer* p = fp.get();
    // Under shoot authority the figures do not take touches.
    p->viewO()->setTouchable(!_shootAuthority);
    _players.push_back(p);
    AISet set = p->isZombie() ? AISet::ZOMBIE : p->isRobot() ? AISet::ROBOT : AISet::DEFAULT;
    // A reaction time of -1 in the record stands for the default.
    int reaction = record.reactionTime() == -1 ? DEFAULT_REACTION_TIME : record.reactionTime();
    // _ais grows in step with _players, so one index serves both lists in init() and
    // runPlayerAI().
    _ais.push_back(_ai->playerAI(*this, *p, _oppositeGoalArea, _shootArea, *_ground, reaction, _teamArea,
                                 _penaltyArea, _playerToAI, _shootAuthority, _marking, set));
    _playerToAI.set(p, _ais.back().get());
    double up = _field == UP_FIELD ? PI / 2 : -PI / 2;
    // The up side ends at PI / 2 + PI / 2 = PI and the down side at -PI / 2 + PI / 2 = 0.
    p->rotate(up + PI / 2);
    addToClock(*p);
    _checker->addObject(p);
    _ground->addPlayer(std::move(fp), true);
}

// Derives the side's direction and rectangles from the two goal boxes. It moves nobody: init()
// does that from the rectangles set here.
void Team::initTeam(unsigned field) {
    _field = field;
    physic::Box& up = _ground->upGoalBox();
    physic::Box& down = _ground->downGoalBox();
    physic::Box& own = field == UP_FIELD ? up : down;
    physic::Box& opp = field == UP_FIELD ? down : up;
    _goalBox = &own;
    const auto& go = own.bounds;
    const auto& gp = opp.bounds;
    _upAngle = std::atan2(gp.y - go.y, go.x - gp.x);
    // With the own goal at the smaller y and the goals in line, _upAngle is PI / 2, giving _normal
    // -1, _bottom -1 and _top 0. For the other side _upAngle is -PI / 2, giving 1, 0 and -1.
    // Rounding turns the sine into a whole sign.
    _normal = static_cast<int>(std::lround(-std::sin(_upAngle)));
    _bottom = std::min(0, _normal);
    _top = _normal > 0 ? -1 : 0;
    const double W = _ground->fieldWidth, H = _ground->fieldHeight;
    const double w = go.width, h = go.height;
    const double ownBottom = go.y + go.height, oppBottom = gp.y + gp.height;
    const double kh = _keeper ? _keeper->height : 0;
    // _bottom and _top switch the offset on or off, so that one formula serves both ends. Starting
    // half a goal width to the left and spanning two widths keeps the area centred: a goal at x
    // 300, 200 wide, gives 200 to 600.
    _shootArea = {gp.x - w / 2, oppBottom + _bottom * (SHOOT_AREA_DEPTH + h), 2 * w, SHOOT_AREA_DEPTH};
    _keeperArea = {go.x, ownBottom + _top * (2 * kh + h), w, 2 * kh};
    // For a down goal at y 1000 and 50 high, the area starts at 1050 - (400 + 50) = 600 and ends
    // at the goal's upper edge, 1000.
    _penaltyArea = {go.x - w / 2, ownBottom + _top * (PENALTY_AREA_DEPTH + h), 2 * w, PENALTY_AREA_DEPTH};
    _teamArea = {0, ownBottom + _top * (H / 2 + h), W, H / 2};
    _oppositeGoalArea = {gp.x, gp.y, w, h};
}

void Team::init() {
    double rotation = _upAngle + PI / 2;
    _keeper->initKeeper(_keeperArea.x + _keeperArea.width / 2, _keeperArea.y + _keeperArea.height / 2,
                        rotation);
    if (_keeperAI) _keeperAI->init();
    const Formation* f = formation();
    // Thrown once the keeper is already placed, but before any field player is.
    if (!f) throw std::invalid_argument("formation not found for " + _formationId);
    // Players beyond the formation's slots are not placed, and their AIs are not initialised.
    for (size_t i = 0; i < _players.size() && i < f->positions.size(); ++i) {
        const Position& slot = f->positions[i];
        double px = slot.point.x, py = slot.point.y;
        // Formations are written for a side playing upward, so the up side is mirrored on both
        // axes. A slot at (0.2, 0.25) lands at 0.8 of the area's width and 0.75 of its height; for
        // the down side it stays at 0.2 and 0.25.
        double fx = -_bottom + _normal * px;
        double x = _teamArea.x + _teamArea.width * fx;
        double y = _teamArea.y - _teamArea.height * _bottom + _normal * _teamArea.height * py;
        _players[i]->init(x, y);
        _ais[i]->init(px, py, slot.offensive, slot.defensive, _normal, _bottom);
    }
    if (_userShoot) _userShoot->clear();
}

// Gives each field player the nearest opponent not yet taken, comparing formation slots instead of
// live positions. The field players in ops must come in the order of their formation's slots,
// since the index links the two.
void Team::setOpponents(const std::vector<Player*>& ops, const PlayerToAI*, const Formation* opFormation) {
    for (Player* p : ops) _opponents.push(p);
    const Formation* own = formation();
    if (own && opFormation) {
        std::vector<FieldPlayer*> opField;
        for (Player* p : ops)
            if (FieldPlayer* fp = p->asFieldPlayer()) opField.push_back(fp);
        std::vector<bool> taken(opField.size(), false);
        // Walks from the last player to the first, so the later slots choose first.
        for (size_t i = _players.size(); i-- > 0;) {
            if (i >= own->positions.size()) continue;
            const math::Vector2D& mine = own->positions[i].point;
            double ax = mine.x, ay = mine.y * 0.5;
            int best = -1;
            double bestDist = 0;
            for (size_t j = 0; j < opField.size() && j < opFormation->positions.size(); ++j) {
                if (taken[j]) continue;
                const math::Vector2D& theirs = opFormation->positions[j].point;
                // Turns the opponent's slot round into this side's view, with half a pitch as 0.5.
                // Mine at (0.3, 0.2) becomes (0.3, 0.1), and theirs at (0.7, 0.8) becomes (0.3,
                // 0.1) too, a distance of 0.
                double bx = 1 - theirs.x, by = 0.5 - theirs.y * 0.5;
                double d = std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
                // On equal distances the lower slot wins, which keeps the pairing repeatable.
                if (best < 0 || d < bestDist) {
                    best = static_cast<int>(j);
                    bestDist = d;
                }
            }
            if (best < 0) continue;
            taken[static_cast<size_t>(best)] = true;
            _marking.set(_players[i], opField[static_cast<size_t>(best)]);
        }
    }
    for (Player* p : _allPlayers) p->opponents = &_opponents;
}

// Asks the phase machine about each player, and the keeper last. No answer leaves the player to
// his AI, an empty one claims the frame silently, and a text claims it and is also dispatched as
// an event. One claim is enough for the result to be true, yet the others are still asked.
bool Team::phaseFrame(bool hook) {
    bool scripted = false;
    // A listener may submit new phases mid-loop; later players then see the new phase.
    for (size_t i = 0; i < _players.size(); ++i) {
        FieldPlayer* p = _players[i];
        if (hook) updatePlayer(*p);
        std::optional<std::string_view> answer = _behavior->update(*p);
        if (!answer) continue;
        scripted = true;
        if (!answer->empty()) dispatchEventWith(std::string(*answer));
    }
    if (_keeper) {
        std::optional<std::string_view> answer = _behavior->update(*_keeper);
        if (answer) {
            scripted = true;
            if (!answer->empty()) dispatchEventWith(std::string(*answer));
        }
    }
    return scripted;
}

// Must run before the players' AIs, because it refreshes the last defender and the two orderings
// that prepareAI() hands them.
void Team::keeperFrame() {
    if (ITileMap* map = _ground->map()) map->registerObject(*_keeper);
    if (_keeperAI) _keeperAI->update();
    _lastOpponentDefender = getLastDefender();
    orderTeamates(_ball->position(), _orderedDefenders, false);
    orderTeamates(_ball->position(), _orderedOwnBall, true);
}

void Team::prepareAI(size_t index) {
    if (ITileMap* map = _ground->map()) map->registerObject(*_players[index]);
    // The AI receives pointers to the side's own lists, which are refilled in place by
    // keeperFrame().
    _ais[index]->setDefence(_lastOpponentDefender, &_orderedDefenders, &_orderedOwnBall);
}

void Team::runPlayerAI(size_t index) {
    prepareAI(index);
    _ais[index]->update();
}

void Team::update() {
    if (_disposed || _players.empty()) return;
    // The first player's frost stands for the whole side: neither phases nor AIs run meanwhile.
    if (_players.front()->params().frost) return;
    if (phaseFrame(false)) return;
    keeperFrame();
    for (size_t i = 0; i < _ais.size(); ++i) runPlayerAI(i);
}

// Finds the opposing field player nearest in depth to the goal under attack, ignoring how far
// across he stands. The keeper does not count, and the result is null when no field player is
// left.
FieldPlayer* Team::getLastDefender() const {
    double cy = _oppositeGoalArea.y + _oppositeGoalArea.height / 2;
    FieldPlayer* best = nullptr;
    double bestDist = 0;
    for (Player* p : _opponents) {
        FieldPlayer* fp = p->asFieldPlayer();
        if (!fp || fp->disposed()) continue;
        double d = std::fabs(fp->position().y - cy);
        if (!best || d < bestDist) {
            best = fp;
            bestDist = d;
        }
    }
    return best;
}

// Sorts the side's field players by distance to the point plus a penalty. The normal order
// penalises knocked-down players; the high-priority order uses the map's risk instead and ignores
// knock-downs.
void Team::orderTeamates(const math::Vector2D& position, std::vector<FieldPlayer*>& list, bool highPriority) {
    _weights.clear();
    ITileMap* map = _ground->map();
    for (FieldPlayer* p : _players) {
        double w = p->position().distance(position);
        if (highPriority)
            w += map ? map->risk(*p) : 0;
        else if (p->checkTackled())
            w += KNOCKED_DOWN_WEIGHT * _teamArea.height;
        _weights.emplace_back(w, p);
    }
    // Compares weights alone and is stable, so ties keep the squad's order instead of depending on
    // pointer values.
    std::stable_sort(_weights.begin(), _weights.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    list.clear();
    for (const auto& e : _weights) list.push_back(e.second);
}

// Swaps the side's end and its phase; the players stay where they are until init() is called.
void Team::onHalfTime() {
    if (_field == DOWN_FIELD) {
        initTeam(UP_FIELD);
        _behavior->submit(IPhaseMachine::GOAL);
    } else {
        initTeam(DOWN_FIELD);
        _behavior->submit(IPhaseMachine::FAIL);
    }
}

Player* Team::possessor(bool backward) const {
    Player* c = _ball->ballController();
    // The previous controller is consulted only when the ball is free. If an opponent holds it,
    // the answer is null even with backward set.
    if (!c && backward) c = _ball->previousBallController();
    return c && belongsToTeam(c) ? c : nullptr;
}

bool Team::belongsToTeam(const Player* pl) const {
    if (!pl) return false;
    if (pl == _keeper) return true;
    return std::find(_players.begin(), _players.end(), pl) != _players.end();
}

// A field player of this side who controls the ball wins outright, whatever minDist says.
FieldPlayer* Team::closest(const math::Vector2D& rallyPoint, double minDist) const {
    for (FieldPlayer* p : _players)
        if (_ball->ballController() == p) return p;
    return under(rallyPoint, minDist);
}

FieldPlayer* Team::under(const math::Vector2D& rallyPoint, double minDist, double* found) const {
    FieldPlayer* best = nullptr;
    double bestDist = minDist;
    for (FieldPlayer* p : _players) {
        double d = p->position().distance(rallyPoint);
        // Strictly below the limit, so a limit of 0 finds nobody, and the first in squad order
        // wins a tie.
        if (d < bestDist) {
            best = p;
            bestDist = d;
        }
    }
    // Holds minDist unchanged when nobody was found.
    if (found) *found = bestDist;
    return best;
}

void Team::swapPlayer(Player* pl, double selectPlayerWeight) {
    // The weight is kept for later optPlayer() calls, where a higher one makes this choice harder
    // to replace.
    _selectionWeight = selectPlayerWeight;
    _userPl = pl;
    if (_userShoot && pl && pl->sC()) pl->sC()->clear();
}

bool Team::optPlayer() {
    // Once the selected player has the ball, the automatic weight returns and the selection stays
    // put.
    if (_userPl && _ball->ballController() == _userPl) {
        _selectionWeight = AUTO_SWAP_WEIGHT;
        return true;
    }
    // A rival must be nearer by more than the weight, which stops the selection from flickering.
    // With the current player 300 away and a weight of 100, another has to be under 200. With
    // nobody selected there is no such margin.
    double threshold = _userPl
                           ? std::max(0.0, _userPl->position().distance(_ball->position()) - _selectionWeight)
                           : NO_LIMIT;
    FieldPlayer* c = closest(_ball->position(), threshold);
    if (c && c != _userPl) swapPlayer(c, AUTO_SWAP_WEIGHT);
    return _userPl != nullptr;
}

void Team::setUserShoot(std::unique_ptr<ShootController> sc) {
    _userShoot = std::move(sc);
}

// The destructor calls this again, so the flag makes a second run do nothing.
void Team::dispose() {
    if (_disposed) return;
    _disposed = true;
    for (size_t i = _players.size(); i-- > 0;) {
        FieldPlayer* p = _players[i];
        removeFromClock(*p);
        _checker->removeObject(p);
        p->dispose();
    }
    if (_keeper) {
        // The pitch disposes the keeper, maybe after the side is gone.
        removeFromClock(*_keeper);
        _checker->removeObject(_keeper);
        _keeper->teamates = nullptr;
        _keeper->opponents = nullptr;
    }
    // The AIs go before the player table and marking pairs they were given are emptied.
    for (auto& ai : _ais) ai->dispose();
    _ais.clear();
    if (_keeperAI) _keeperAI->dispose();
    _keeperAI.reset();
    if (_behavior) _behavior->dispose();
    _behavior.reset();
    _playerToAI.clear();
    _marking.clear();
    _players.clear();
    _allPlayers.clear();
    _keeper = nullptr;
    _userPl = nullptr;
    _lastOpponentDefender = nullptr;
    _orderedDefenders.clear();
    _orderedOwnBall.clear();
    if (_userShoot) _userShoot->dispose();
    _userShoot.reset();
    removeAllEventListeners();
}

}  // namespace gameplay

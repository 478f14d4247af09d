/*
 * Builds the pitch from its field data and runs its part of each frame. The constructor lays out
 * goals, walls, the drawing list and the ball's zone; update then tests the ball against the zone,
 * announces a goal once and pushes players off the walls. One list holds the drawing order, and
 * changes to it raise a revision number. Its entries are either views or parts of world objects
 * looked up through their owner. The goal flag stays up until reset, and dispose ends tweens,
 * players and map before the views.
 */
#include "gameplay/Ground.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "gameplay/ArtMetrics.h"
#include "gameplay/Ball.h"
#include "gameplay/Player.h"
#include "model/FieldData.h"
#include "platform/tween/Tweener.h"

namespace gameplay {

namespace {
constexpr double PI = 3.141592653589793;
// Goal size as drawn, after scaling, so that the boxes and the goal pictures are worked out from
// the same measure.
constexpr double GOAL_W = ArtMetrics::GOAL_WIDTH * ArtMetrics::GOAL_ART_SCALE;
constexpr double GOAL_H = ArtMetrics::GOAL_HEIGHT * ArtMetrics::GOAL_ART_SCALE;
constexpr double BOTTOM_GOAL_OVERLAP = 10;  // the bottom goal's picture starts this far above its line
constexpr double TAG_SCALE = 1;
constexpr double ICON_SCALE = 1.5;
}  // namespace

// An entry without an owner shows its own view. Otherwise the part is fetched from the owner on
// each call, and a disposed owner gives null. VIEW and FIGURE both give the owner's main view;
// NAME and ICON exist only for a Player, so for the ball they give null.
View* Ground::Drawn::resolve() const {
    if (!owner) return view;
    if (owner->disposed()) return nullptr;
    switch (part) {
        case Part::VIEW:
        case Part::FIGURE:
            return static_cast<View*>(owner->viewO());
        case Part::SHADOW:
            return static_cast<View*>(owner->shadow());
        case Part::NAME: {
            auto* p = dynamic_cast<Player*>(owner);
            return p ? p->playerName() : nullptr;
        }
        case Part::ICON: {
            auto* p = dynamic_cast<Player*>(owner);
            return p ? p->icon() : nullptr;
        }
    }
    return nullptr;
}

// Read as centres, the y values of the two boxes put the inner edge of the upper one on 0 and that
// of the lower one on desc.height, whatever the post margin is.
Ground::Ground(Ball& ball, std::vector<View*> selectors, const model::FieldData& desc, int playerCount,
               TileMapFactory mapFactory)
    : fieldWidth(desc.width),
      fieldHeight(desc.height),
      fieldOffsetX(desc.fieldOffsetX),
      fieldOffsetY(desc.fieldOffsetY),
      fullWidth(2 * desc.fieldOffsetX + desc.width),
      fullHeight(2 * desc.fieldOffsetY + desc.height),
      ball(ball),
      _upGoalBox(desc.width / 2.0, -GOAL_H / 2 + desc.postMargin / 2, GOAL_W - 2 * desc.postMargin,
                 GOAL_H - desc.postMargin),
      _downGoalBox(desc.width / 2.0, desc.height - desc.postMargin / 2 + GOAL_H / 2,
                   GOAL_W - 2 * desc.postMargin, GOAL_H - desc.postMargin),
      _zone(0, 0, 0, 0, 0, 0),
      _selectors(std::move(selectors)),
      _transformed(0, 0) {
    const double W = fieldWidth, H = fieldHeight;
    _upGoal =
        std::make_unique<View>(View::Kind::IMAGE, "UpGoal", ArtMetrics::GOAL_WIDTH, ArtMetrics::GOAL_HEIGHT);
    _downGoal =
        std::make_unique<View>(View::Kind::IMAGE, "UpGoal", ArtMetrics::GOAL_WIDTH, ArtMetrics::GOAL_HEIGHT);
    for (View* g : {_upGoal.get(), _downGoal.get()}) {
        g->setScale(ArtMetrics::GOAL_ART_SCALE);
        g->setTouchable(false);
    }
    _downGoal->setRotation(PI);

    ball.fieldW = W;
    ball.fieldH = H;
    ball.viewO()->setTouchable(false);

    // The pattern's origin is its bottom-left corner, so a quarter turn clockwise brings it to the
    // top-left of the drawn pitch.
    _pitchArt = std::make_unique<View>(View::Kind::IMAGE, "FieldPattern",
                                       (H + 2 * fieldOffsetY + 2 * desc.top) / ArtMetrics::PITCH_ART_SCALE,
                                       (W + 2 * fieldOffsetX + 2 * desc.left) / ArtMetrics::PITCH_ART_SCALE);
    // The picture's size was divided by this scale, so scaling restores pitch units. Its width was
    // taken from the pitch's height because of the quarter turn.
    _pitchArt->setScale(ArtMetrics::PITCH_ART_SCALE);
    _pitchArt->setRotation(PI / 2);
    _pitchArt->setPosition(-fieldOffsetX - desc.left, -fieldOffsetY - desc.top);
    _pitchArt->setTouchable(false);
    _grassLayer = std::make_unique<View>(View::Kind::LAYER, "");

    // The factory receives the pitch before its walls, drawing list and final zone are set, so it
    // can read the sizes but must not use those yet. A playerCount of 4 asks for room for 11
    // objects.
    if (mapFactory) _map = mapFactory(ball, *this, (playerCount + 1) * 2 + 1);

    // The ends are ordered so that left, bottom, right and top form one closed loop, which keeps
    // the pitch on the same side of each wall. testWall passes the ends on in this order.
    _walls[LEFT][0].set(0, 0);
    _walls[LEFT][1].set(0, H);
    _walls[TOP][0].set(W, 0);
    _walls[TOP][1].set(0, 0);
    _walls[RIGHT][0].set(W, H);
    _walls[RIGHT][1].set(W, 0);
    _walls[BOTTOM][0].set(0, H);
    _walls[BOTTOM][1].set(W, H);

    _downGoalBox.rotate(PI);
    _upGoal->setPosition(W / 2, -GOAL_H / 2);
    _downGoal->setPosition(W / 2, H - BOTTOM_GOAL_OVERLAP + GOAL_H / 2);

    // The order of these calls is the drawing order from the bottom: pitch, grass, markers, ball
    // shadow, goals, ball.
    push({_pitchArt.get()});
    push({_grassLayer.get()});
    for (View* s : _selectors) {
        if (!s) continue;
        s->setPosition(PARKED, PARKED);
        push({s});
    }
    push({nullptr, &ball, Drawn::Part::SHADOW});
    push({_upGoal.get()});
    push({_downGoal.get()});
    push({nullptr, &ball, Drawn::Part::VIEW});

    double boxW = _upGoalBox.bounds.width, boxH = _upGoalBox.bounds.height;
    double x0 = (W - boxW) / 2;
    double r = ball.collisionRadius();
    // The goal opening is narrowed by half the ball's radius on each side. With W 1000, a box 200
    // wide and a radius of 10, it starts at 405 and is 190 wide, ending at 595.
    _zone = physic::Zone(x0 + r / 2, 0, boxW - r, H, x0 + r / 2, boxH);
    _zone.limit = GOAL_HEIGHT * physic::Zone::PERSPECTIVE_Y;
    _zone.registerBall(ball);
}

Ground::~Ground() {
    dispose();
}

void Ground::push(Drawn d) {
    _display.push_back(d);
    ++_displayRevision;
}

int Ground::drawIndex(const View* view) const {
    for (size_t i = 0; i < _display.size(); ++i)
        if (_display[i].resolve() == view) return static_cast<int>(i);
    return -1;
}

// Without a grass entry this gives the list's size, so inserting there still appends.
int Ground::grassIndex() const {
    for (size_t i = 0; i < _display.size(); ++i)
        if (_display[i].view == _grassLayer.get()) return static_cast<int>(i);
    return static_cast<int>(_display.size());
}

// Removes only views the list holds directly; parts found through an owner stay. The view also
// leaves the grass children, because addToGrass counts them to find its place.
void Ground::removeView(View* v) {
    if (!v) return;
    auto it = std::find_if(_display.begin(), _display.end(),
                           [v](const Drawn& d) { return !d.owner && d.view == v; });
    if (it != _display.end()) {
        _display.erase(it);
        ++_displayRevision;
    }
    _grassChildren.erase(std::remove(_grassChildren.begin(), _grassChildren.end(), v), _grassChildren.end());
}

void Ground::addToGrass(View* v) {
    if (!v || _disposed) return;
    removeView(v);
    // Goes above the earlier grass children: with the grass at 1 and two children, the new view
    // lands at 4.
    int at = grassIndex() + 1 + static_cast<int>(_grassChildren.size());
    _display.insert(_display.begin() + std::min(at, static_cast<int>(_display.size())), Drawn{v});
    _grassChildren.push_back(v);
    ++_displayRevision;
}

void Ground::addBelowGrass(View* v) {
    if (!v || _disposed) return;
    removeView(v);
    _display.insert(_display.begin() + grassIndex(), Drawn{v});
    ++_displayRevision;
}

void Ground::addOnTop(View* v) {
    if (!v || _disposed) return;
    removeView(v);
    push({v});
}

void Ground::bringToTop(View* v) {
    addOnTop(v);
}

void Ground::placeAt(View* v, int index) {
    if (!v || _disposed) return;
    removeView(v);
    // The index counts the list after the view was taken out: moving a to 1 in a, b, c gives b, a,
    // c.
    int at = std::clamp(index, 0, static_cast<int>(_display.size()));
    _display.insert(_display.begin() + at, Drawn{v});
    ++_displayRevision;
}

void Ground::moveToTop(physic::WorldObject* owner, Drawn::Part part) {
    auto it = std::find_if(_display.begin(), _display.end(),
                           [&](const Drawn& d) { return d.owner == owner && d.part == part; });
    if (it == _display.end()) return;
    Drawn d = *it;
    _display.erase(it);
    _display.push_back(d);
    ++_displayRevision;
}

void Ground::moveAboveGrass(physic::WorldObject* owner, Drawn::Part part) {
    auto it = std::find_if(_display.begin(), _display.end(),
                           [&](const Drawn& d) { return d.owner == owner && d.part == part; });
    if (it == _display.end()) return;
    Drawn d = *it;
    _display.erase(it);
    // Looked up only after the erase, which shifts the entries and invalidates earlier iterators.
    auto grass = std::find_if(_display.begin(), _display.end(),
                              [&](const Drawn& e) { return e.view == _grassLayer.get(); });
    _display.insert(grass == _display.end() ? _display.end() : grass + 1, d);
    ++_displayRevision;
}

// Takes ownership and returns the raw pointer, or null for null. Name and icon are listed only if
// the player already has them here. Without wall checks a player is also left out of the name
// handling, which walks the same list.
Player* Ground::addPlayer(std::unique_ptr<Player> pl, bool checkCollisionWithWalls) {
    Player* p = pl.get();
    if (!p) return nullptr;
    p->ground = this;
    if (checkCollisionWithWalls) _wallTested.push_back(p);
    push({nullptr, p, Drawn::Part::SHADOW});
    push({nullptr, p, Drawn::Part::FIGURE});
    if (p->playerName()) push({nullptr, p, Drawn::Part::NAME});
    if (p->icon()) push({nullptr, p, Drawn::Part::ICON});
    _allPlayers.push_back(p);
    _owned.push_back(std::move(pl));
    return p;
}

// Only stops drawing and wall tests. The player stays owned and in allPlayers, so pointers to it
// remain valid and dispose still reaches it.
void Ground::removePlayer(Player* p) {
    if (std::find(_allPlayers.begin(), _allPlayers.end(), p) == _allPlayers.end()) return;
    _display.erase(
        std::remove_if(_display.begin(), _display.end(), [p](const Drawn& d) { return d.owner == p; }),
        _display.end());
    ++_displayRevision;
    _wallTested.erase(std::remove(_wallTested.begin(), _wallTested.end(), p), _wallTested.end());
}

bool Ground::testWall(Player& p, int wall) {
    physic::ICollidable* shape = p.standardCObject();
    if (!shape) return false;
    const math::Vector2D& p0 = _walls[wall][0];
    const math::Vector2D& p1 = _walls[wall][1];
    if (math::Vector2D::distanceToPlan(p0, p1, p.position()) < shape->radius()) {
        p.collidedWall(1, p0, p1);
        return true;
    }
    return false;
}

void Ground::update() {
    if (_disposed) return;
    if (ball.inGoal) {
        _zone.testIngoal();
    } else {
        int s = _zone.testCircle();
        if (s != 0) {
            if (!_goalScored) {
                // Raised before the event goes out, so a listener sees the goal and no second one comes.
                _goalScored = true;
                physic::Box* box = s == 1 ? &_upGoalBox : &_downGoalBox;
                dispatchEventWith(GOAL_SCORED_EVENT, box);
                // View first, then shadow: each goes directly above the grass, so the shadow ends
                // up beneath the ball. Moves to the top need the opposite order.
                moveAboveGrass(&ball, Drawn::Part::VIEW);
                moveAboveGrass(&ball, Drawn::Part::SHADOW);
            }
        } else {
            // The zone gets the largest radius among the live wall-tested players before it
            // corrects the ball; with none it is 0.
            double reach = 0;
            for (Player* p : _wallTested)
                if (physic::ICollidable* shape = p->disposed() ? nullptr : p->standardCObject())
                    reach = std::max(reach, shape->radius());
            _zone.cornerReach = reach;
            _zone.fix();
        }
    }
    for (Player* p : _wallTested) {
        if (p->disposed()) continue;
        // A hit on one wall skips the opposite one, but a player in a corner can still hit one
        // wall on each axis.
        if (!testWall(*p, LEFT)) testWall(*p, RIGHT);
        if (!testWall(*p, TOP)) testWall(*p, BOTTOM);
    }
    // Set last, so the frame that scores still runs the goal test and testIngoal takes over from
    // the next one.
    ball.inGoal = _goalScored;
}

void Ground::reset() {
    ball.inGoal = false;
    _goalScored = false;
    moveToTop(&ball, Drawn::Part::SHADOW);
    moveToTop(&ball, Drawn::Part::VIEW);
    disabled = false;
}

void Ground::onReplay(bool tweenNamesActivated) {
    if (tweenNamesActivated) resetNamesVisibility();
    if (ball.inGoal) {
        moveAboveGrass(&ball, Drawn::Part::VIEW);
        moveAboveGrass(&ball, Drawn::Part::SHADOW);
    } else {
        moveToTop(&ball, Drawn::Part::SHADOW);
        moveToTop(&ball, Drawn::Part::VIEW);
    }
}

// The tag must not be null; the icon may be. The tweens hold raw view pointers, so they have to be
// killed before those views go away.
void Ground::tweenName(Player& p, double tagScale, double iconScale) {
    View* tag = p.playerName();
    platform::Tweener::to(
        tag, NAME_TWEEN_SECONDS,
        {platform::TweenProperty(
            "scale", [tag] { return tag->scaleX(); }, [tag](double v) { tag->setScale(v); }, tagScale)});
    if (View* icon = p.icon())
        platform::Tweener::to(icon, NAME_TWEEN_SECONDS,
                              {platform::TweenProperty(
                                  "scale", [icon] { return icon->scaleX(); },
                                  [icon](double v) { icon->setScale(v); }, iconScale)});
}

void Ground::updateNames(double collisionRay) {
    if (!_map || !_map->upToDate()) return;
    for (Player* p : _wallTested) {
        View* tag = p->disposed() ? nullptr : p->playerName();
        if (!tag) continue;
        uint32_t n = _map->surrounding(*p);
        bool tweening = platform::Tweener::isTweening(tag);
        // With the default distance of 100, a tag with something around it shrinks when the ball
        // is 80 away and keeps its size at 120. It grows back only once nothing surrounds the
        // player; a running tween is left to finish.
        if (n > 0 && !tweening && ball.position().distance(p->position()) <= collisionRay)
            tweenName(*p, 0, 0);
        else if (n == 0 && !tweening)
            tweenName(*p, TAG_SCALE, ICON_SCALE);
    }
}

void Ground::resetNamesVisibility() {
    for (Player* p : _wallTested) {
        if (p->disposed()) continue;
        if (View* tag = p->playerName()) {
            // Killed first, or a running tween would overwrite the scale set next.
            platform::Tweener::killTweensOf(tag);
            tag->setScale(TAG_SCALE);
        }
        if (View* icon = p->icon()) {
            platform::Tweener::killTweensOf(icon);
            icon->setScale(ICON_SCALE);
        }
    }
}

bool Ground::emergency() const {
    return ball.body().velocity().Length() > EMERGENCY_SPEED;
}

// Turns the container's x, y by its rotation, leaving out its scale. The sign of y is flipped
// going in and out, as y grows downwards: (3, 0) turned by PI / 2 gives (0, -3). The returned
// reference is overwritten by the next call.
const math::Vector2D& Ground::transformed() {
    double l = std::sqrt(x * x + y * y);
    double a = rotation + std::atan2(-y, x);
    _transformed.set(l * std::cos(a), -l * std::sin(a));
    return _transformed;
}

// Runs once, also when called before the destructor. Tweens on names and icons end before their
// player is disposed. Players and kept items are freed only with the pitch itself.
void Ground::dispose() {
    if (_disposed) return;
    _disposed = true;
    for (Player* p : _allPlayers) {
        if (View* tag = p->playerName()) platform::Tweener::killTweensOf(tag);
        if (View* icon = p->icon()) platform::Tweener::killTweensOf(icon);
        p->dispose();
    }
    if (_map) _map->dispose();
    _map.reset();
    _display.clear();
    _grassChildren.clear();
    ++_displayRevision;
    _wallTested.clear();
    for (View* v : {_pitchArt.get(), _grassLayer.get(), _upGoal.get(), _downGoal.get()}) v->dispose();
    removeAllEventListeners();
}

}  // namespace gameplay

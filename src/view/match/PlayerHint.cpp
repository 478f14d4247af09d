/*
 * Creates an arrow for each player of one team up front and from then on just moves it: update()
 * puts it at the screen edge or parks it far outside, and treats the ring views in this hint's
 * slots much the same way. The ring list is owned elsewhere and has to outlive the hint. Arrows
 * are matched to players by their index in allPlayers().
 */
#include "view/match/PlayerHint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"
#include "gameplay/Ground.h"
#include "gameplay/Player.h"
#include "gameplay/Team.h"
#include "gameplay/View.h"
#include "gameplay/WiredTeam.h"
#include "math/Vector2D.h"
#include "model/BasePlayerData.h"
#include "model/GameData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "view/AssetsManager.h"

namespace view {

namespace {
constexpr double PI = 3.141592653589793;
}

// A team with shoot authority keeps no ring list, which turns off all the ring steps below.
PlayerHint::PlayerHint(platform::DisplayObjectContainer& container, std::vector<gameplay::View*>* selectors,
                       int startIndex, int endIndex, gameplay::Ground& ground, gameplay::Team& team,
                       uint32_t color, double screenWidth, double screenHeight)
    : _container(&container),
      _selectors(team.hasShootAuthority() ? nullptr : selectors),
      _start(startIndex),
      _end(endIndex),
      _ground(&ground),
      _team(&team),
      _color(color),
      _w(screenWidth),
      _h(screenHeight) {
    bool native = platform::NativeStage::exists();
    if (_w < 0) _w = native ? platform::NativeStage::instance().stageWidth() : 960;
    if (_h < 0) _h = native ? platform::NativeStage::instance().stageHeight() : 640;
    auto& assets = AssetsManager::instance();
    const std::string art = "arrow_hint" + std::to_string(color);
    for (gameplay::Player* p : team.allPlayers()) {
        Arrow a;
        auto image = assets.createImage(art);
        image->setTouchable(false);
        a.image = container.addChild(std::move(image));
        const model::BasePlayerData* record = p->data();
        std::vector<const char*> icons;
        if (record && model::GameData::isContractPlayer(*record)) icons.push_back("starIcon");
        if (record && record->isKeeper()) icons.push_back("gkIcon");
        for (const char* name : icons) {
            auto icon = assets.createImage(name);
            icon->setTouchable(false);
            a.icons.push_back(container.addChild(std::move(icon)));
        }
        // The icons stack on the arrow's point, the group's middle on it.
        double grow = 0;
        a.height = a.image->height();
        if (!a.icons.empty()) {
            double below = 0;
            grow = a.icons.back()->height() / 2;
            // With an arrow 40 high, a star 20 and a glove 30, the loop leaves the glove's pivot,
            // lowers the star's by 15 so that it is drawn 15 further down, and ends with grow 40
            // and height 65. Half of grow, 20, is then added to all three pivots, which lifts the
            // group.
            for (size_t j = a.icons.size(); j-- > 0;) {
                platform::Image* icon = a.icons[j];
                icon->setPivotY(icon->pivotY() - below);
                below += icon->height() / 2;
                grow += icon->height() / 2;
                a.height += icon->height() / 2;
            }
            grow /= 2;
            for (platform::Image* icon : a.icons) icon->setPivotY(icon->pivotY() + grow);
            a.image->setPivotY(a.image->pivotY() + grow);
        }
        _arrowH = std::max(_arrowH, a.height);
        stowArrow(a);
        _arrows.push_back(a);
    }
    if (_selectors) resetSelectors();
}

PlayerHint::~PlayerHint() {
    dispose();
}

void PlayerHint::stowArrow(Arrow& a) {
    a.image->setPosition(PARKED, PARKED);
    for (platform::Image* icon : a.icons) icon->setPosition(PARKED, PARKED);
}

// The icons follow the arrow's position but not its rotation, so they stay upright.
void PlayerHint::placeArrow(Arrow& a, double x, double y, double rotation) {
    a.image->setPosition(x, y);
    a.image->setRotation(rotation);
    for (platform::Image* icon : a.icons) icon->setPosition(x, y);
}

// Tolerates a missing list, slot or ring. The scale goes back to 1 because a pulse may have left
// another.
void PlayerHint::stowSlot(int index) {
    if (!_selectors || index < 0 || index >= static_cast<int>(_selectors->size())) return;
    gameplay::View* ring = (*_selectors)[static_cast<size_t>(index)];
    if (!ring) return;
    ring->setPosition(PARKED, PARKED);
    ring->setScale(1);
}

// A negative start means the hint's whole range, and _end itself is included; the slots before
// _start belong to no default reset.
void PlayerHint::resetSelectors(int startIndex) {
    if (!_selectors) return;
    for (int i = startIndex < 0 ? _start : startIndex; i <= _end; ++i) stowSlot(i);
}

void PlayerHint::update(bool realTime, gameplay::Player* realUser, bool showArrows, bool autoPlay, bool) {
    if (!_team || !_ground) return;
    const double rotation = _ground->rotation, k = _ground->scale;
    bool arrows = realTime && showArrows && _team->behavior().current().type() == "phase_play";
    const auto& players = _team->allPlayers();
    gameplay::Player* user = _team->userPl();
    const math::Vector2D& ball = _ground->ball.position();
    for (size_t i = 0; i < _arrows.size(); ++i) {
        Arrow& a = _arrows[i];
        gameplay::Player* p = i < players.size() ? players[i] : nullptr;
        if (!arrows || !p || p->disposed()) {
            stowArrow(a);
            continue;
        }
        const physic::IWorldView* v = p->viewO();
        double px = v->x(), py = v->y();
        // Turns the view's pitch position into a screen position; y is negated because it grows
        // downward while the angle counts upward. With rotation PI / 2 and scale 2, a view at (3,
        // 4) lands 8 left of and 6 below the ground's origin.
        double ang = std::atan2(-py, px) - rotation, r = std::sqrt(px * px + py * py);
        double sx = _ground->x + std::cos(ang) * r * k, sy = _ground->y - std::sin(ang) * r * k;
        if (sx >= 0 && sy >= 0 && sx < _w && sy < _h) {
            stowArrow(a);
            continue;
        }
        double d = p == user ? math::Vector2D::angleBetween(p->position(), ball)
                             : math::Vector2D::angleBetween(ball, p->position());
        // The tallest arrow sets the margin: with a width of 960 and _arrowH 60, an sx of 1200
        // becomes 900 and -50 becomes 60.
        placeArrow(a, std::min(std::max(_arrowH, sx), _w - _arrowH),
                   std::min(std::max(_arrowH, sy), _h - _arrowH), rotation + PI / 2 - d);
    }
    if (!_selectors || autoPlay) return;
    gameplay::Player* marked = realTime ? user : realUser;
    if (!marked || marked->disposed()) {
        resetSelectors();
        _phase = 0;
        return;
    }
    auto place = [this](int slot, const physic::IWorldView* v, double scale) {
        if (slot < 0 || slot >= static_cast<int>(_selectors->size())) return;
        gameplay::View* ring = (*_selectors)[static_cast<size_t>(slot)];
        if (!ring) return;
        ring->setPosition(v->x(), v->y());
        ring->setScale(scale);
    };
    place(_start, marked->viewO(), 1);
    resetSelectors(_start + 1);
    auto* wired = dynamic_cast<gameplay::WiredTeam*>(_team);
    // When a wired team reports a user move, the pressing players start at the slot after the
    // marked ring; otherwise the first of them takes that ring over.
    int next = wired && wired->userMoveUpdated() ? _start + 1 : _start;
    if (realTime && _team->pressure()) {
        for (gameplay::FieldPlayer* fp : _team->players()) {
            if (next > _end) break;
            gameplay::IPlayerAI* ai = _team->aiOf(fp);
            if (!ai || !ai->isPressing()) continue;
            // The flag is used up here, so a player has to be set pressing again to keep his ring
            // in the next frame.
            ai->setPressing(false);
            // The pulse runs between 2/3 and 4/3: at phase 0 the scale is 1, one step later about
            // 1.12.
            place(next, fp->viewO(), 1 + std::sin(_phase) / 3);
            ++next;
        }
        stowSlot(next);
        _phase += PULSE_STEP;
        resetSelectors(next);
    } else {
        _phase = 0;
    }
}

void PlayerHint::dispose() {
    if (!_container) return;
    if (_selectors) {
        // Empties the whole shared list, not just this hint's slots. Another hint on the same list
        // then finds it empty, which the size checks in stowSlot() and update() allow for.
        for (gameplay::View* ring : *_selectors)
            if (ring) ring->dispose();
        _selectors->clear();
    }
    for (Arrow& a : _arrows) {
        for (platform::Image* icon : a.icons) _container->removeChild(icon, true);
        _container->removeChild(a.image, true);
    }
    _arrows.clear();
    _container = nullptr;
    _selectors = nullptr;
    _ground = nullptr;
    _team = nullptr;
}

}  // namespace view

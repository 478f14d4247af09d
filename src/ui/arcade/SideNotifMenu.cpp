/*
 * Stacks up to three buttons in a column, sets each one shaking on a staggered timer and sends
 * taps to the callbacks in the actions. The constructor decides which buttons exist, and the list
 * of shown ones then drives layout, reach and teardown. A tap on the special world's button first
 * counts the user's rubies and opens either the world or a popup made in advance. Timers and
 * tweens hold raw button pointers, so dispose stops them before the sprites go.
 */
#include "ui/arcade/SideNotifMenu.h"

#include <algorithm>

#include <cmath>
#include <memory>
#include <numbers>

#include "kw/i18n/I18n.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/World.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "ui/Button.h"
#include "ui/Screen.h"
#include "ui/UiSounds.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"

namespace ui {

namespace {
constexpr double ICON_SHARE = 0.62;  // of the round background's width, for a badge of any size
constexpr double SKILLS_START_S = 0, TOURNAMENT_START_S = 0.5, SPECIAL_START_S = 1;

// Art is drawn about its own origin: its drawn bounds are centred on (0, y) of the button.
void centre(platform::DisplayObject* o, const platform::DisplayObject& button, double y) {
    // The bounds are read in the button's space, so the object must already be its child. Bounds
    // from x 10 with width 40 have their middle at 30, and the object moves left by 30.
    auto b = o->getBounds(&button);
    o->setX(o->x() - (b.x + b.width / 2));
    o->setY(o->y() + y - (b.y + b.height / 2));
}

// Gives 0 when the cache, user, world or a numeric "ruby" entry is missing, so the world then
// counts as locked.
int rubiesOf(const model::World* world) {
    model::UserSession* u = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    if (!u || !world) return 0;
    const auto* progression = u->getStoryProgressionbyWorld(*world);
    if (!progression || !progression->contains("ruby") || !(*progression)["ruby"].is_number()) return 0;
    return (*progression)["ruby"].get<int>();
}
}  // namespace

SideNotifMenu::SideNotifMenu(std::string teamInitials, const model::World* world, unsigned userLevel,
                             std::string badgeArt, Actions actions)
    : tInitials(std::move(teamInitials)), _world(world), _actions(std::move(actions)) {
    const double s = view::AssetsManager::scale;
    if (userLevel >= SKILLS_LEVEL) skillBtn = addButton("sideSkills", "notifButtonSkill", SKILL_LOWER, false);
    if (userLevel >= TOURNAMENT_LEVEL) wcBtn = addButton("sideCup", badgeArt, ICON_LOWER, true);
    // Every story world has its special world.
    if (world) alternBtn = addButton("sideSpecial", "switchWorldNormal", ICON_LOWER, true);
    // The top edge of the next button. Each is placed by its centre: at scale 1, heights 60 and 40
    // give centres at 30 and 90.
    double y = 0;
    for (Button* b : _shown) {
        const double h = b->height();
        b->setPosition(0, y + h / 2);
        y += h + BUTTON_GAP * s;
    }
    _lockedPopup = Screen::create<GenericPopup>(false);
    if (skillBtn) startShaking(skillBtn, SKILLS_START_S, SHAKE_DEGREES);
    if (wcBtn) startShaking(wcBtn, TOURNAMENT_START_S, -SHAKE_DEGREES);
    if (alternBtn) startShaking(alternBtn, SPECIAL_START_S, SHAKE_DEGREES);
}

SideNotifMenu::~SideNotifMenu() {
    dispose();
}

// A button is drawn about its centre, so that it shakes in place.
Button* SideNotifMenu::addButton(const std::string& name, const std::string& icon, double iconLower,
                                 bool fitIcon) {
    auto& assets = view::AssetsManager::instance();
    auto button = Button::createEmptyButton(0, true);
    button->setName(name);  // scripts tap it by this
    auto bg = assets.createImage("notifButtonBg");
    bg->setScale(ART_SCALE);
    // Read before the background is moved into the button, as the icon is fitted against it below.
    const double bgW = bg->width();
    centre(button->addChild(std::move(bg)), *button, 0);
    auto img = assets.createImage(icon);
    img->setScale(ART_SCALE);
    // A zero width would divide by zero. With a background 100 wide, an icon 80 wide is scaled by
    // 0.775 to 62; without fitIcon a narrower one keeps its size.
    if (img->width() > 0 && (fitIcon || img->width() > ICON_SHARE * bgW))
        img->setScale(img->scaleX() * ICON_SHARE * bgW / img->width());
    img->setTouchable(false);
    centre(button->addChild(std::move(img)), *button, iconLower);
    // Scales the finished button, the icon's offset included: 16 units lower become 8 at UI scale
    // 1.
    button->setScale(BUTTON_SCALE * view::AssetsManager::scale);
    Button* raw = addChild(std::move(button));
    raw->addEventListener(Button::EVENT_CLICK, [this, raw](platform::Event&) { tap(raw); });
    _shown.push_back(raw);
    return raw;
}

// An ignored tap makes no sound. A button whose callback is not set still clicks but does nothing
// more.
void SideNotifMenu::tap(Button* button) {
    if (!button || (_actions.ignoreTaps && _actions.ignoreTaps(*button))) return;
    UiSounds::play("ButtonSelect");
    if (button == skillBtn && _actions.skills)
        _actions.skills();
    else if (button == wcBtn && _actions.tournament)
        _actions.tournament(tInitials);
    else if (button == alternBtn)
        specialWorldTapped();
}

std::string SideNotifMenu::rubiesMissingText(int missing) {
    // Held at 0 before the cast, as a negative count would turn into a huge unsigned one.
    const auto n = static_cast<unsigned long>(std::max(0, missing));
    return kw::PK_("You need %1 more ruby to unlock this special world.",
                   "You need %1 more rubies to unlock this special world.", n, n);
}

void SideNotifMenu::specialWorldTapped() {
    const int rubies = rubiesOf(_world);
    if (rubies >= RUBIES_TO_OPEN) {
        if (_actions.specialWorld) _actions.specialWorld();
        return;
    }
    // With 3 rubies the text asks for 2 more. It is kept in a member so that lockedText can return
    // it.
    _lockedText = rubiesMissingText(RUBIES_TO_OPEN - rubies);
    _lockedPopup->prepare(kw::_("Locked"), _lockedText, {kw::_("ok")},
                          {GenericPopup::call([this] { _lockedPopup->hide(); })}, LOCKED_POPUP_HEIGHT, true);
    _lockedPopup->display();
}

double SideNotifMenu::shakeReach() const {
    const double a = SHAKE_DEGREES * std::numbers::pi / 180;
    double reach = 0;
    for (Button* b : _shown) {
        const double w = b->width() * scaleX(), h = b->height() * scaleY();
        // A box turned by a is w sin a + h cos a high, and half the growth goes upwards. A button
        // of 100 by 100 at 15 degrees reaches about 11.2 higher.
        reach = std::max(reach, (w * std::sin(a) + h * std::cos(a) - h) / 2);
    }
    return reach;
}

void SideNotifMenu::startShaking(Button* button, double afterS, double degrees) {
    if (!platform::NativeStage::exists()) return;
    auto& timers = platform::NativeStage::instance().timers();
    // Two timers in turn: the delay's id goes to _starts, the repeating one's to tweenDic, and
    // dispose must clear both.
    _starts.push_back(timers.setTimeout(static_cast<int64_t>(afterS * 1000), [this, button, degrees] {
        if (isDisposed()) return;
        tweenDic[button] = platform::NativeStage::instance().timers().setInterval(
            SHAKE_PERIOD_MS, [this, button, degrees] { shake(button, degrees); });
    }));
}

// Two swings out and back, one leg after the other.
void SideNotifMenu::shake(Button* button, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    auto leg = std::make_shared<std::function<void(int)>>();
    // The function holds itself only weakly, since a strong pointer would be a cycle that is never
    // freed. The pending tween's callback keeps it alive between legs.
    std::weak_ptr<std::function<void(int)>> self = leg;
    *leg = [button, angle, self](int n) {
        auto me = self.lock();
        // Legs 0 to 3 go to the angle, 0, the angle and 0. They take 0.28 s, well within the shake
        // period.
        if (n >= 4 || !me) return;
        platform::Tweener::to(button, SHAKE_LEG_S, {{"rotation", n % 2 == 0 ? angle : 0.0}},
                              {.onComplete = [me, n] { (*me)(n + 1); }});
    };
    (*leg)(0);
}

void SideNotifMenu::dispose() {
    // The destructor calls this too, so a second run must do nothing.
    if (isDisposed()) return;
    if (platform::NativeStage::exists()) {
        auto& timers = platform::NativeStage::instance().timers();
        for (uint64_t id : _starts) timers.clear(id);
        for (auto& [button, id] : tweenDic) timers.clear(id);
    }
    _starts.clear();
    tweenDic.clear();
    // Has to run before _shown is cleared and the base class disposes of the buttons.
    for (Button* b : _shown) platform::Tweener::killTweensOf(platform::tweenTarget(b));
    if (_lockedPopup) _lockedPopup->dispose();
    _lockedPopup = nullptr;
    _shown.clear();
    skillBtn = wcBtn = alternBtn = nullptr;
    platform::Sprite::dispose();
}

}  // namespace ui

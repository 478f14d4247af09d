/*
 * Shows a level's briefing: title, opponent, two pages of objectives in a horizontal scroller, and
 * a Play plate. init() lays nearly all of it out in reference units inside _content, then scales
 * and centres that as one. The scroller's index is the one record of the page shown, 0 for normal
 * and 1 for hard. After a swipe or an arrow tap, placeArrow() and refreshPlay() bring the arrow,
 * titles and Play in line with it, and play() reads it to choose the match.
 */
#include "ui/ObjectiveScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controller/TeamBuilder.h"
#include "kw/i18n/I18n.h"
#include "model/GameData.h"
#include "model/Mission.h"
#include "model/TeamColor.h"
#include "model/UserTeamData.h"
#include "model/objective/IObjective.h"
#include "model/objective/PerfectObjective.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/ObjectivePanel.h"
#include "ui/ObjectiveStarPanel.h"
#include "ui/TutorialGameScreen.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"

namespace ui {

namespace {
constexpr double TITLE_Y = 30;         // reference units
constexpr double OPPONENT_GAP = 20;    // from the title to the opponent
constexpr double PAGE_TITLE_GAP = 15;  // from the opponent to the page's title
constexpr double PAGES_GAP = 20;       // from the page's title to the rows
constexpr double ROW_HEIGHT = 70;
constexpr double ROW_ROOM = 760;  // units a row may take between the page arrows
// Taken off the frame's size in total; as the bar is centred, 2.5 units are missing at each side
// and 1 at top and bottom.
constexpr double BAR_LESS_W = 5, BAR_LESS_H = 2;
constexpr double BADGE_GAP = 5;
constexpr double ICON_SCALE = 0.7;
constexpr double TEXT_SCALE = 2;
constexpr double TEXT_GAP = 10;
constexpr double PAGE_TITLE_SCALE = 3.25;
constexpr double PLAY_PLATE_SCALE = 1.6;
constexpr double ARROW_ALPHA = 0.5;
constexpr double ARROW_FADE_S = 0.2;

// Built at first use; while it is empty, createMatch() chooses the screen by level.
ObjectiveScreen::MatchMaker& matchMaker() {
    static ObjectiveScreen::MatchMaker maker;
    return maker;
}

// Callers test the result for null, so a missing panel costs its texts and not the whole briefing.
template <class T>
T* skin(const char* name) {
    return view::AssetsManager::instance().getSkinnedObjectAs<T>(name);
}

std::unique_ptr<platform::Image> image(const std::string& name) {
    return view::AssetsManager::instance().createImage(name);
}
}  // namespace

void ObjectiveScreen::setMatchMaker(MatchMaker maker) {
    matchMaker() = std::move(maker);
}

// A match maker, when set, overrides the choice by level. Otherwise levels below MAX_TUTO_LEVEL
// get the tutorial screen, and MAX_TUTO_LEVEL itself is already an arcade level.
Screen* ObjectiveScreen::createMatch(int level, bool hard) {
    if (matchMaker()) return matchMaker()(level, hard);
    if (level < model::GameData::MAX_TUTO_LEVEL)
        return Screen::create<TutorialGameScreen>(level, false, false, ArcadeGameScreen::PlayerRecords{},
                                                  hard);
    return Screen::create<ArcadeGameScreen>(level, false, false, ArcadeGameScreen::PlayerRecords{}, hard);
}

// The screen behind is held twice: the weak handle tells whether it still exists, and play() uses
// the raw pointer only after asking it. A null bgScreen gives an empty handle, which counts as
// expired.
ObjectiveScreen::ObjectiveScreen(const std::string& badgeName, Screen* bgScreen, int level, bool)
    : Screen(false, true),
      _badgeName(badgeName),
      _bgScreen(bgScreen ? bgScreen->handle() : std::weak_ptr<Screen*>()),
      _bgRaw(bgScreen),
      _level(level) {
    _assetsRegistered = true;
    // Either mission may be null: objectivesPage() then returns an empty page and hardUnlocked()
    // is false.
    _mission = model::GameData::getMission(level, false);
    _altMission = model::GameData::getAlternativeMission(level);
}

ObjectiveScreen::~ObjectiveScreen() {
    stopTweens();
}

void ObjectiveScreen::registerAssets() {
    registerBriefingArt({"bgPattern", "teamNameBg", "arrowTop", "buttonClose", "pauseBg"});
}

// Can be called again by other briefings: names already registered are left alone, and symbols the
// library does not have are skipped without an error.
void ObjectiveScreen::registerBriefingArt(std::initializer_list<const char*> symbols) {
    auto& assets = view::AssetsManager::instance();
    // The briefings' "teamBg" is the team-name frame the colour bar shows through.
    if (!assets.isRegistered(TEAM_FRAME) && platform::SymbolLibrary::has(TEAM_FRAME_ART))
        assets.registerDisplayObject(platform::SymbolLibrary::create(TEAM_FRAME_ART), TEAM_FRAME);
    for (const char* name : symbols)
        if (!assets.isRegistered(name) && platform::SymbolLibrary::has(name))
            assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    if (!assets.isRegistered(ObjectivePanel::NAME))
        assets.registerSkinnedObject(std::make_unique<ObjectivePanel>(), ObjectivePanel::NAME);
    if (!assets.isRegistered(ObjectiveStarPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<ObjectiveStarPanel>(), ObjectiveStarPanel::NAME);
}

// Moves o so that its visible bounds, not its origin, land on the target. It shifts by the
// difference: with o at x = 5, bounds starting at 12 and a target of 100, x becomes 5 + 100 - 12 =
// 93. The space should be that of o's parent, because the shift is added to o's own position.
void ObjectiveScreen::placeBounds(platform::DisplayObject* o, const platform::DisplayObject* space, double x,
                                  double y, bool centred) {
    auto b = o->getBounds(space);
    o->setX(o->x() + x - (centred ? b.x + b.width / 2 : b.x));
    o->setY(o->y() + y - (centred ? b.y + b.height / 2 : b.y));
}

// gem is the int value of an ObjectiveStarPanel::Gem. Without the star panel nothing is added to
// the page and a default Row is returned.
ObjectiveStarPanel::Row ObjectiveScreen::objectiveRow(platform::Sprite& page,
                                                      const model::IObjective& objective, int gem, double y) {
    auto* stars = skin<ObjectiveStarPanel>(ObjectiveStarPanel::NAME);
    if (!stars) return {};
    // The row's middle where the rows of a 70-unit pitch have it.
    const ObjectiveStarPanel::RowLook look{
        .iconScale = ICON_SCALE, .textScale = TEXT_SCALE, .textGap = TEXT_GAP, .maxWidth = ROW_ROOM};
    return stars->addRow(page, objective.description(), static_cast<ObjectiveStarPanel::Gem>(gem),
                         objective.isSuccess(), y, look);
}

// Everything is placed against the frame's bounds: the bar centred beneath it, the badge to its
// right and centred in height, then lowered by badgeLower, and the name centred on top.
std::unique_ptr<platform::Sprite> ObjectiveScreen::opponentPlate(const std::string& colourBar,
                                                                 const std::string& badgeName,
                                                                 const std::string& name, double badgeLower) {
    auto group = std::make_unique<platform::Sprite>();
    auto frame = image(TEAM_FRAME);
    // Read now, because frame is empty once it has been moved into the group.
    const double fw = frame->width(), fh = frame->height();
    // The colour bar lies beneath the frame, showing as its rim.
    auto bar = image(colourBar);
    bar->setWidth(fw - BAR_LESS_W);
    bar->setHeight(fh - BAR_LESS_H);
    // Added first, so the bar is child 0; init() relies on that to measure it.
    auto* placedBar = group->addChild(std::move(bar));
    auto* placedFrame = group->addChild(std::move(frame));
    const auto fb = placedFrame->getBounds(group.get());
    placeBounds(placedBar, group.get(), fb.x + fb.width / 2, fb.y + fb.height / 2, true);
    auto* placedBadge = group->addChild(image(badgeName));
    const auto bb = placedBadge->getBounds(group.get());
    placeBounds(placedBadge, group.get(), fb.x + fb.width + BADGE_GAP,
                fb.y + (fb.height - bb.height) / 2 + badgeLower, false);
    auto* panel = skin<ObjectivePanel>(ObjectivePanel::NAME);
    if (panel && panel->_objectiveTitleTf) {
        // The style is shared, so the height is set on a clone. A line height of 0 leaves the
        // field's own height.
        auto field = panel->_objectiveTitleTf->clone();
        if (field->lineHeight() > 0) field->setHeight(field->lineHeight());
        if (auto text = field->flattenCopy(kw::K_("%1", name)))
            placeBounds(group->addChild(std::move(text)), group.get(), fb.x + fb.width / 2,
                        fb.y + fb.height / 2, true);
    }
    return group;
}

// The plate owns the button; play only receives a pointer to it, and height the scaled height for
// the caller's layout. The background is child 0, by which init() centres the plate. onPlay is
// copied into the listener, so the caller's function need not live on.
std::unique_ptr<platform::Sprite> ObjectiveScreen::playPlate(const std::function<void()>& onPlay,
                                                             Button*& play, double& height) {
    auto plate = std::make_unique<platform::Sprite>();
    auto plateBg = image("pauseBg");
    plateBg->setScale(PLAY_PLATE_SCALE);
    const double pw = plateBg->width();
    height = plateBg->height();
    plate->addChild(std::move(plateBg));
    auto button = Button::createButton("buttonGreen");
    button->setText(kw::_("play"));
    button->setPosition((pw - button->width()) / 2, (height - button->height()) / 2);
    button->addEventListener(Button::EVENT_CLICK, [onPlay](platform::Event&) { onPlay(); });
    play = plate->addChild(std::move(button));
    return plate;
}

// True also guarantees that _altMission is not null, which init() uses when it picks the first
// page.
bool ObjectiveScreen::hardUnlocked() const {
    return _mission && _mission->perfectUnlock() && _altMission;
}

// Without a scroller, before init() and after dispose(), the answer is the normal page.
int ObjectiveScreen::shownPage() const {
    return _scrollH ? _scrollH->index : 0;
}

// Stacks the rows from y = 0 down. widest is only ever raised, so passing the same variable for
// both pages leaves the width of the wider one.
std::unique_ptr<platform::Sprite> ObjectiveScreen::objectivesPage(const model::Mission* mission,
                                                                  double& widest) {
    auto page = std::make_unique<platform::Sprite>();
    if (!mission) return page;
    // The first objective alone decides the gem of the whole page. The test for an empty list
    // comes first, because front() needs an element.
    const bool ruby = !mission->achievments().empty() &&
                      dynamic_cast<const model::PerfectObjective*>(mission->achievments().front().get());
    double y = 0;
    for (const auto& objective : mission->achievments()) {
        auto row = objectiveRow(
            *page, *objective,
            static_cast<int>(ruby ? ObjectiveStarPanel::Gem::Ruby : ObjectiveStarPanel::Gem::Diamond), y);
        widest = std::max(widest, row.width);
        // The pitch is 70 units unless a row needs more: a row 40 high moves y by 70, one 85 high
        // by 95.
        y += std::max(ROW_HEIGHT, row.height + TEXT_GAP);
    }
    return page;
}

void ObjectiveScreen::init() {
    const double W = platform::NativeStage::instance().stageWidth();
    const double H = platform::NativeStage::instance().stageHeight();
    const double s = view::AssetsManager::scale;
    displayBg("bgPattern", "MessageBg");
    auto veil = std::make_unique<platform::Quad>(W, H, 0x000000);
    veil->setAlpha(VEIL_ALPHA);
    addChild(std::move(veil));

    _content = addChild(std::make_unique<platform::Sprite>());
    auto* panel = skin<ObjectivePanel>(ObjectivePanel::NAME);
    auto* stars = skin<ObjectiveStarPanel>(ObjectiveStarPanel::NAME);

    // The running bottom edge of what has been placed. A block that cannot be made leaves it
    // unchanged and takes no room.
    double below = TITLE_Y;
    if (panel && panel->_mainObjectiveDescTf)
        if (auto title = panel->_mainObjectiveDescTf->clone()->flattenCopy(kw::K_("Level %1", _level))) {
            auto* placed = _content->addChild(std::move(title));
            auto b = placed->getBounds(_content);
            placeBounds(placed, _content, (REFERENCE_WIDTH - b.width) / 2, TITLE_Y, false);
            below = TITLE_Y + b.height;
        }

    controller::TeamBuilder builder;
    const model::UserTeamData* opponent = builder.generateAITeam(5, _level);
    // Limits the width of the page titles; this value holds only when there is no opponent whose
    // bar can be measured.
    double barWidth = 320;
    if (opponent) {
        auto* block =
            _content->addChild(opponentPlate(opponent->name() + "_teamColor", _badgeName, opponent->id(), 0));
        barWidth = block->getChildAt(0)->width();
        auto b = block->getBounds(_content);
        placeBounds(block, _content, (REFERENCE_WIDTH - b.width) / 2, below + OPPONENT_GAP, false);
        below = below + OPPONENT_GAP + b.height;
    }

    // Both pages are built before either is placed, since their common left edge depends on the
    // widest row of the two.
    double widest = 0;
    auto normal = objectivesPage(_mission, widest);
    auto hard = objectivesPage(_altMission, widest);
    const double pagesX = (REFERENCE_WIDTH - widest) / 2;

    // The page titles, left-aligned over the rows.
    const char* titles[] = {kw::N_("Normal"), kw::N_("Hard")};
    double titlesBottom = below + PAGE_TITLE_GAP;
    // Both titles go to the same spot, and placeArrow() shows one of them by alpha.
    for (int i = 0; i < 2; ++i) {
        view::CachedTextField* style =
            stars ? (i == 0 ? stars->_starObjectiveDescTf : stars->_starObjectiveDescTfRuby) : nullptr;
        if (!style) continue;
        auto field = style->clone();
        field->setHAlign(platform::HAlign::Left);
        if (field->lineHeight() > 0) field->setHeight(field->lineHeight());
        if (auto t = field->flattenCopy(ObjectiveStarPanel::shownText(kw::_(titles[i])))) {
            t->setScale(PAGE_TITLE_SCALE);
            const double inkW = t->getBounds(t.get()).width * PAGE_TITLE_SCALE;
            // Shrinks by the share of the bar's width that the title overshoots. Ink 400 wide over
            // a bar of 320 overshoots by 0.25, so the scale is 3.25 * 0.75 and the title ends up
            // 300 wide.
            if (inkW > barWidth) t->setScale(PAGE_TITLE_SCALE * (1 + (barWidth - inkW) / barWidth));
            auto* placed = _content->addChild(std::move(t));
            placeBounds(placed, _content, pagesX, below + PAGE_TITLE_GAP, false);
            const auto b = placed->getBounds(_content);
            titlesBottom = std::max(titlesBottom, b.y + b.height);
            _difficultTf.push_back(placed);
        }
    }

    // The first callback fades the arrow out; swipeEnded() sets it pulsing again.
    _scrollH = _content->addChild(std::make_unique<HScroller>(
        [this] {
            if (_arrow) platform::Tweener::to(_arrow, ARROW_FADE_S, {{"alpha", 0}});
        },
        [this] { swipeEnded(); }, PAGE_WIDTH));
    _scrollH->addChildTouchable(std::move(normal));
    _scrollH->addChildTouchable(std::move(hard));
    _scrollH->setX(pagesX);
    _scrollH->setLocx(0);
    _scrollH->setY(titlesBottom + PAGES_GAP);

    auto arrow = image("arrowTop");
    // A pivot in the middle keeps the arrow in place when it is turned here and mirrored in
    // placeArrow().
    arrow->setPivotX(arrow->width() / 2);
    arrow->setPivotY(arrow->height() / 2);
    // After this quarter turn the image's own y axis runs across the screen, which is why
    // placeArrow() reverses the arrow through scaleY.
    arrow->setRotation(std::numbers::pi / 2);
    arrow->setScaleX(3 * s);
    arrow->setScaleY(4.4 * s);
    arrow->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
        auto* t = platform::TouchEvent::from(e);
        // Only the start of a touch counts, so one tap flips one page.
        if (t && _arrow && t->getTouch(_arrow, platform::TouchPhase::Began)) flipPage();
    });
    _arrow = addChild(std::move(arrow));
    _arrow->setAlpha(0);
    // This pulse has no end of its own, so its handle is kept for stopTweens().
    _tweens.push_back(
        platform::Tweener::to(_arrow, ARROW_PULSE_S, {{"alpha", ARROW_ALPHA}}, {.repeat = -1, .yoyo = true}));

    double ph = 0;
    auto plate = playPlate([this] { play(); }, _playBtn, ph);
    // Child 0 is the plate's background. The plate ends 10 units above the bottom of the reference
    // area.
    plate->setPosition((REFERENCE_WIDTH - plate->getChildAt(0)->width()) / 2, REFERENCE_HEIGHT - ph - 10);
    _btnsContainer = _content->addChild(std::move(plate));
    // Where Play stands, the Hard page says what opens it while it is locked.
    if (stars && stars->_starObjectiveDescTfRuby) {
        auto field = stars->_starObjectiveDescTfRuby->clone();
        field->setHAlign(platform::HAlign::Center);
        // Divided by the scale applied below: 760 / 2 = 380 units, which show as 760. The height
        // leaves room for two lines.
        field->setWidth(ROW_ROOM / TEXT_SCALE);
        if (field->lineHeight() > 0) field->setHeight(field->lineHeight() * 2);
        if (auto t = field->flattenCopy(ObjectiveStarPanel::shownText(kw::_(HARD_LOCKED_TEXT)))) {
            t->setScale(TEXT_SCALE);
            _hardLocked = _content->addChild(std::move(t));
            // This is the middle of the Play plate; refreshPlay() shows either the plate or this
            // text.
            placeBounds(_hardLocked, _content, REFERENCE_WIDTH / 2, REFERENCE_HEIGHT - ph / 2 - 10, true);
            _hardLocked->setTouchable(false);
        }
    }

    // From here the reference units become stage units. The arrow is a child of the screen and not
    // of _content, so it carries s itself.
    _content->setScale(s);
    _content->setX((W - REFERENCE_WIDTH * s) / 2);

    createBackButton("buttonClose", std::nullopt, false);

    // Opens on Hard only when it is unlocked and not yet won.
    const bool hardFirst = hardUnlocked() && !_altMission->isSuccess();
    _scrollH->index = hardFirst ? 1 : 0;
    // Index and offset are set as a pair: page 0 lies at 0, page 1 at -PAGE_WIDTH.
    _scrollH->setLocx(-PAGE_WIDTH * _scrollH->index);
    _oldIndex = _scrollH->index;
    placeArrow();
    refreshPlay();
}

// The arrow points to the page not shown, and the shown page's title shows.
void ObjectiveScreen::placeArrow() {
    const double W = platform::NativeStage::instance().stageWidth();
    const double H = platform::NativeStage::instance().stageHeight();
    const int page = shownPage();
    if (_arrow) {
        const double s = view::AssetsManager::scale;
        _arrow->setColor(page == 0 ? NORMAL_ARROW_TINT : HARD_ARROW_TINT);
        // The negative scale mirrors the arrow. It stands 60 scaled units from the right edge on
        // page 0, and as far from the left edge on page 1.
        _arrow->setScaleY((page == 0 ? 4.4 : -4.4) * s);
        _arrow->setPosition(page == 0 ? W - 60 * s : 60 * s, H / 2);
    }
    for (size_t i = 0; i < _difficultTf.size(); ++i)
        _difficultTf[i]->setAlpha(static_cast<int>(i) == page ? 1 : 0);
    // Remembered so that swipeEnded() can tell whether the page has changed.
    _oldIndex = page;
}

// The normal page can always be played; the hard one only when hardUnlocked() says so.
void ObjectiveScreen::refreshPlay() {
    const bool playable = shownPage() == 0 || hardUnlocked();
    if (_btnsContainer) _btnsContainer->setVisible(playable);
    if (_hardLocked) _hardLocked->setVisible(!playable);
}

void ObjectiveScreen::swipeEnded() {
    if (shownPage() != _oldIndex) placeArrow();
    if (_arrow) {
        // The fade and the earlier pulse are killed first, or they would go on writing the alpha
        // that is set next.
        platform::Tweener::killTweensOf(_arrow);
        _arrow->setAlpha(0.3);
        _tweens.push_back(
            platform::Tweener::to(_arrow, ARROW_PULSE_S, {{"alpha", 1}}, {.repeat = -1, .yoyo = true}));
    }
    refreshPlay();
}

// Jumps to the other page without a swipe, so it updates the arrow and Play itself.
void ObjectiveScreen::flipPage() {
    if (!_scrollH) return;
    _scrollH->index = shownPage() == 0 ? 1 : 0;
    _scrollH->setLocx(-PAGE_WIDTH * _scrollH->index);
    placeArrow();
    refreshPlay();
}

void ObjectiveScreen::play() {
    // Read before hide(), while the scroller still tells the page. Asking hardUnlocked() again
    // keeps a locked hard page from starting a hard match.
    const bool hard = shownPage() == 1 && hardUnlocked();
    Screen* match = createMatch(_level, hard);
    hide();
    if (!_bgScreen.expired() && _bgRaw) _bgRaw->hide();
    if (match) match->display();
}

void ObjectiveScreen::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    hide();
}

// Called on hiding, disposing and destruction, so it has to cope with null pointers and an emptied
// list. The arrow's tweens are also killed by target, because the fade started by the scroller's
// callback is not kept in _tweens.
void ObjectiveScreen::stopTweens() {
    if (_arrow) platform::Tweener::killTweensOf(_arrow);
    for (auto& t : _tweens) t.kill();
    _tweens.clear();
    if (_scrollH) _scrollH->destroyTweens();
}

void ObjectiveScreen::hide() {
    stopTweens();
    Screen::hide();
}

// A hidden briefing is not kept for another showing: it is disposed of once the base class has
// handled the timeout.
void ObjectiveScreen::hideTimeout() {
    Screen::hideTimeout();
    dispose();
}

void ObjectiveScreen::dispose() {
    if (isDisposed()) return;
    // Must come before the pointers are cleared, since it reaches the arrow and the scroller
    // through them.
    stopTweens();
    _scrollH = nullptr;
    _arrow = nullptr;
    _difficultTf.clear();
    _btnsContainer = nullptr;
    _hardLocked = nullptr;
    _playBtn = nullptr;
    _content = nullptr;
    Screen::dispose();
}

}  // namespace ui

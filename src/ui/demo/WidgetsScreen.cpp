/*
 * Shows one section of widgets at a time between a title band and a row of tabs. init builds the
 * frame that stays; show empties the section view through clearSection and lets one build method
 * fill it again. The pointers to the pager, scrollers, strip, figures and effects therefore hold
 * only while their section is on show. loadAssets registers art under the names the build methods
 * later ask for. Positions inside _content are in layout units, and _content scales them to the
 * stage as a whole.
 */
#include "ui/demo/WidgetsScreen.h"

#include <algorithm>
#include <cmath>

#include "controller/PlayerSkinner.h"
#include "controller/VectorSkinClip.h"
#include "kw/i18n/I18n.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/PageSwapper.h"
#include "ui/SimpleLoadingScreen.h"
#include "ui/Slider.h"
#include "ui/VScroller.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"
#include "view/FrameClip.h"
#include "view/PlayerAsset.h"
#include "view/SkinnedTextfields.h"
#include "view/TextureCache.h"

namespace ui {

namespace {

constexpr const char* TEXT_FIELDS = "textFields";
constexpr const char* SKIN = "PlayerSkin";
// Reference units of the 960 × 640 layout.
constexpr double REF_W = 960, REF_H = 640;
constexpr double TAB_WIDTH = 160, TAB_GAP = 12, TAB_BOTTOM = 12, TAB_TEXT_SCALE = 0.85;
constexpr double TITLE_Y = 8;
// ROWS times LIST_PAGES gives nine numbered rows. STEPS must stay above 1, because the spacing of
// the steps divides by STEPS - 1.
constexpr int WORLDS = 5, CARDS = 3, LIST_PAGES = 3, ROWS = 3, STEPS = 10, TILES = 5;
constexpr double WORLD_W = 400, WORLD_H = 300;
constexpr double CARD_W = 300, CARD_H = 360;
constexpr double LIST_PAGE_H = 270, ROW_PITCH = 85, LIST_X = 510, LIST_Y = 180;
constexpr double TILE_W = 480;
constexpr double FIGURE_SCALE = 1.25;
constexpr double FIGURE_FRAME_S = 1.0 / 15;  // s per frame of the figures' clips

// The tints and the body choice for one figure, passed to setSkinColor as they stand.
struct Kit {
    model::ColorTransform shirt, shorts;
    unsigned body;
};
// Built on first use and then kept. loadAssets and buildPlayers walk it with the same index, which
// ties a kit to its art and its figure.
const std::vector<Kit>& kits() {
    using controller::PlayerSkinner;
    static const std::vector<Kit> k = {
        {PlayerSkinner::createCT(1.5, 0.2, 0.25, 40, 0, 0), PlayerSkinner::createCT(1.9, 1.9, 1.9, 0, 0, 0),
         PlayerSkinner::WHITE_BODY},
        {PlayerSkinner::createCT(0.2, 0.5, 1.5, 0, 20, 60), PlayerSkinner::createCT(0.3, 0.3, 0.6, 0, 0, 20),
         PlayerSkinner::BLACK_BODY},
        {PlayerSkinner::createCT(1.9, 1.6, 0.2, 30, 20, 0), PlayerSkinner::createCT(0.2, 1.0, 0.3, 0, 20, 0),
         PlayerSkinner::WHITE_BODY},
        {PlayerSkinner::createCT(1.0, 0.4, 1.6, 20, 0, 30),
         PlayerSkinner::createCT(0.25, 0.25, 0.25, 0, 0, 0), PlayerSkinner::BLACK_BODY},
    };
    return k;
}
// Loading and building both take the name from here, so they agree: index 2 gives widgets_kit_2.
std::string kitArt(size_t i) {
    return "widgets_kit_" + std::to_string(i);
}
// The order counts: figure i starts on label i, and each tap moves on by one, wrapping from "down"
// back to "idle".
const std::vector<std::string>& figureLabels() {
    static const std::vector<std::string> labels = {"idle",  "running", "tackle", "shoot",
                                                    "glory", "lose",    "crouch", "down"};
    return labels;
}

std::string upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for a negative char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// Each name is both the symbol to create and the key it is registered under.
const std::vector<std::string>& WidgetsScreen::artNames() {
    static const std::vector<std::string> names = {
        "widgetCard", "worldCard",   "listRow",  "scrollArrowUp", "scrollArrowDown",
        "pageDotOn",  "pageDotOff",  "cloud",    "stepMarker",    "stripTile",
        "swapperBg",  "buttonWhite", "buttonRed"};
    return names;
}

// buildPlayers takes the index modulo the size, so this list may be shorter than the kits but must
// not be empty.
const std::vector<std::string>& WidgetsScreen::heads() {
    static const std::vector<std::string> h = {"WhiteStandHead", "TalvoHead", "FostelHead", "MaroviHead"};
    return h;
}

WidgetsScreen::WidgetsScreen() = default;
WidgetsScreen::~WidgetsScreen() = default;

LoadingScreen* WidgetsScreen::createLoadingScreen() {
    return SimpleLoadingScreen::shared();
}

void WidgetsScreen::loadAssets() {
    clearPreviousAtlasses();
    auto& assets = view::AssetsManager::instance();
    for (const auto& name : artNames())
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    // The figures: the skin in each kit and the heads, halved into the atlas as a match does.
    for (size_t i = 0; i < kits().size(); ++i) {
        // Each kit paints its own copy of the clip, since the colours are set on the clip itself
        // before it is registered.
        auto clip = platform::SymbolLibrary::createAs<platform::VClip>(SKIN);
        // A missing skin symbol registers nothing for this kit; buildPlayers makes the same check
        // and leaves the figure out.
        if (!clip) continue;
        controller::VectorSkinClip skin(*clip);
        controller::PlayerSkinner::setSkinColor(skin, kits()[i].shirt, kits()[i].shorts, kits()[i].body);
        assets.registerDisplayObject(std::move(clip), kitArt(i));
    }
    for (const auto& name : heads()) {
        auto head = platform::SymbolLibrary::create(name);
        // The scale has to be set before registration, because the move below gives the head away.
        head->setScale(1 / view::PlayerAsset::ART_SCALE);
        assets.registerDisplayObject(std::move(head), name);
    }
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    launchAssetLoading();
}

void WidgetsScreen::assetsLoaded() {
    view::TextureCache::flushAtlas();
    Screen::assetsLoaded();
}

std::unique_ptr<platform::Image> WidgetsScreen::image(const std::string& name) {
    return view::AssetsManager::instance().createImage(name);
}

// Adds an upper-case text picture whose visible middle lies on x, y in the units of into, which
// takes ownership. The width is that of the field before scaling, so 300 at scale 1.3 spans 390.
// The result is null when the text fields are missing or the text can't be flattened.
platform::DisplayObject* WidgetsScreen::caption(platform::DisplayObjectContainer* into,
                                                const std::string& text, double x, double y, double width,
                                                double scale) {
    auto* fields = view::AssetsManager::instance().getSkinnedObjectAs<view::SkinnedTextfields>(TEXT_FIELDS);
    if (!fields || !fields->_commonTf) return nullptr;
    auto style = fields->_commonTf->clone();
    style->setWidth(width);
    auto sprite = style->flattenCopy(upper(text));
    if (!sprite) return nullptr;
    // Measuring at the origin makes b the offset of the visible text from the sprite's own
    // position. With x = 480, b.x = 4 and b.width = 100, the sprite goes to 480 - 54 = 426 and the
    // text runs from 430 to 530, centred on 480.
    sprite->setPosition(0, 0);
    sprite->setScale(scale);
    platform::Rectangle b = sprite->bounds();
    sprite->setPosition(std::round(x - (b.x + b.width / 2)), std::round(y - (b.y + b.height / 2)));
    return into->addChild(std::move(sprite));
}

void WidgetsScreen::init() {
    auto& native = platform::NativeStage::instance();
    const double W = native.stageWidth(), H = native.stageHeight(), s = view::AssetsManager::scale;

    auto* backdrop = addChild(image("spaceBg"));
    scaleToStageRatio(backdrop);

    _content = addNew<platform::Sprite>();
    _content->setScale(s);
    // Centres the layout with equal margins: a 1136 × 640 stage at s = 1 gives 88 on the left and
    // 0 at the top. A stage smaller than the scaled layout gives negative offsets, which crop both
    // sides evenly.
    _content->setPosition(std::trunc((W - REF_W * s) / 2), std::trunc((H - REF_H * s) / 2));
    // Added first, so the sections lie under the title band and the tabs. clearSection puts its
    // replacement back at index 0 for the same reason.
    _sectionView = _content->addNew<platform::DisplayObjectContainer>();

    auto band = image("pauseTitleBg");
    band->setScale(1.2);
    band->setPosition(std::round((REF_W - band->width()) / 2), TITLE_Y);
    _titleBand = _content->addChild(std::move(band));

    // N_ only marks the names for translation; the lookup happens below, when each tab is made.
    static const char* const NAMES[SECTION_COUNT] = {kw::N_("Pages"), kw::N_("Scrollers"), kw::N_("Strip"),
                                                     kw::N_("Effects"), kw::N_("Players")};
    // Five tabs of 160 and four gaps of 12 take 848 units, so the row starts at (960 - 848) / 2 =
    // 56.
    double x = (REF_W - SECTION_COUNT * TAB_WIDTH - (SECTION_COUNT - 1) * TAB_GAP) / 2;
    for (int i = 0; i < SECTION_COUNT; ++i) {
        auto* tab = _content->addChild(Button::createButton(Button::BTN_COLOR_BLUE));
        tab->setTextScale(TAB_TEXT_SCALE);
        tab->setText(kw::_(NAMES[i]));
        // Brings the tab to TAB_WIDTH whatever its own width. The height is read after this, so
        // the row's bottom edge comes out right.
        tab->setScale(TAB_WIDTH / tab->width());
        tab->setPosition(std::round(x + i * (TAB_WIDTH + TAB_GAP)), REF_H - TAB_BOTTOM - tab->height());
        // The tab's index is cast to a Section, so NAMES and the enum must keep the same order.
        tab->addEventListener(Button::EVENT_CLICK,
                              [this, i](platform::Event&) { show(static_cast<Section>(i)); });
        _tabs.push_back(tab);
    }
    // Waits until the tabs exist, because show also sets their alpha.
    show(Section::Pages);
}

// Out of range gives null, as does any index while there are no tabs.
Button* WidgetsScreen::tab(int index) const {
    return index >= 0 && index < static_cast<int>(_tabs.size()) ? _tabs[index] : nullptr;
}

void WidgetsScreen::setTitle(const std::string& text) {
    // The title is a flattened picture, so new text means a new object, and the old one is
    // disposed of first.
    if (_title) _title->removeFromParent(true);
    _title = nullptr;
    if (!_titleBand) return;
    platform::Rectangle b = _titleBand->bounds();
    // The band's width is divided by the text scale before the margin comes off: a band 520 wide
    // gives 520 / 1.3 - 40 = 360 units, drawn at most 468 wide. The factor 0.42 sets the text a
    // little above the band's middle.
    _title = caption(_content, text, b.x + b.width / 2, b.y + b.height * 0.42, b.width / 1.3 - 40, 1.3);
}

// Effects, the delayed call and the figures' clips all work on objects inside the section view, so
// they are stopped before it goes. The pointers are cleared next, so nothing reads a widget of the
// old section.
void WidgetsScreen::clearSection() {
    Fx::killFx(_effects);
    _effects.clear();
    _paused = false;
    auto& framework = platform::DisplayFramework::instance();
    // A _repeat of 0 means that no call is pending.
    if (_repeat) framework.juggler().removeDelayedCall(_repeat);
    _repeat = 0;
    for (auto* f : _figures) framework.juggler().remove(f->animatable());
    _figures.clear();
    _pager = nullptr;
    _cards = nullptr;
    _list = nullptr;
    _strip = nullptr;
    _listCounter = nullptr;
    _pageDots.clear();
    _cardDots.clear();
    if (_sectionView) {
        // The stage-wide widgets stop listening when disposed; the objects go at the frame's end.
        _sectionView->removeFromParent(true);
        _sectionView = _content->addChildAt(std::make_unique<platform::DisplayObjectContainer>(), 0);
    }
}

// Does nothing while _content is null, as before init or after dispose. Choosing the section
// already on show rebuilds it, so its scroll position and pause state start over.
void WidgetsScreen::show(Section section) {
    if (!_content) return;
    clearSection();
    _section = section;
    for (size_t i = 0; i < _tabs.size(); ++i)
        _tabs[i]->setAlpha(static_cast<int>(i) == static_cast<int>(section) ? 1 : 0.7);
    switch (section) {
        case Section::Pages:
            setTitle(kw::_("Swipe the worlds"));
            buildPages();
            break;
        case Section::Scrollers:
            setTitle(kw::_("Cards and lists"));
            buildScrollers();
            break;
        case Section::Strip:
            setTitle(kw::_("Fling the map"));
            buildStrip();
            break;
        case Section::Effects:
            setTitle(kw::_("Effects"));
            buildEffects();
            break;
        case Section::Players:
            setTitle(kw::_("Tap a player"));
            buildPlayers();
            break;
    }
}

// One picture of each pair is visible at a time. An index outside the row leaves every dot off.
void WidgetsScreen::showDots(std::vector<std::pair<platform::DisplayObject*, platform::DisplayObject*>>& dots,
                             int on) {
    for (size_t i = 0; i < dots.size(); ++i) {
        dots[i].first->setVisible(static_cast<int>(i) == on);
        dots[i].second->setVisible(static_cast<int>(i) != on);
    }
}

namespace {
// A row of page dots centred on x at y: each an "on" and an "off" picture.
std::vector<std::pair<platform::DisplayObject*, platform::DisplayObject*>> dotRow(
    platform::DisplayObjectContainer* into, int count, double x, double y,
    const std::function<std::unique_ptr<platform::Image>(const std::string&)>& make) {
    std::vector<std::pair<platform::DisplayObject*, platform::DisplayObject*>> dots;
    constexpr double PITCH = 30;
    for (int i = 0; i < count; ++i) {
        // Shifts the row back by half its span: five dots sit at x - 60, x - 30, x, x + 30 and x +
        // 60. Dividing by 2.0 keeps the half for even counts, so four dots start at x - 45.
        double dx = x + (i - (count - 1) / 2.0) * PITCH;
        auto* on = into->addChild(make("pageDotOn"));
        auto* off = into->addChild(make("pageDotOff"));
        on->setPosition(dx, y);
        off->setPosition(dx, y);
        dots.emplace_back(on, off);
    }
    return dots;
}
}  // namespace

void WidgetsScreen::buildPages() {
    // The sky and the clouds are added before the pager, so they lie behind it. They are its
    // siblings and move only as its parallax layers, the clouds at twice the sky's factor.
    auto* sky = _sectionView->addChild(image("swapperBg"));
    sky->setPosition(0, 0);
    auto* clouds = _sectionView->addNew<platform::DisplayObjectContainer>();
    for (int i = 0; i < 7; ++i) {
        auto* c = clouds->addChild(image("cloud"));
        // The remainder cycles through three looks: heights 110, 150 and 190 with scales 0.6, 0.75
        // and 0.9.
        c->setPosition(60 + i * 300, 110 + (i % 3) * 40);
        c->setScale(0.6 + 0.15 * (i % 3));
    }
    std::vector<std::unique_ptr<platform::DisplayObject>> pages;
    for (int i = 0; i < WORLDS; ++i) {
        auto page = std::make_unique<platform::Sprite>();
        page->addChild(image("worldCard"));
        caption(page.get(), kw::K_("World %1", i + 1), WORLD_W / 2, 250, 260);
        pages.push_back(std::move(page));
    }
    _pager = _sectionView->addChild(std::make_unique<PageSwapper>(
        std::move(pages), WORLD_W, WORLD_H, REF_W, 470, 0, PageSwapper::ORDER_HORIZONTAL, 0, 70));
    _pager->addParallax(sky, 0.3);
    _pager->addParallax(clouds, 0.6);
    _pageDots =
        dotRow(_sectionView, WORLDS, REF_W / 2, 525, [this](const std::string& n) { return image(n); });
    // Sets the starting dot by hand; from then on the dots follow the pager's focus event.
    showDots(_pageDots, 0);
    _pager->addEventListener(PageSwapper::FOCUS_CHANGED,
                             [this](platform::Event&) { showDots(_pageDots, _pager->focusIndex()); });
}

void WidgetsScreen::buildScrollers() {
    // The card pager, one card shown at a time.
    auto* window = _sectionView->addNew<platform::Sprite>();
    window->setPosition(110, 100);
    // The window is exactly one card wide, the same width the scroller is given, so the
    // neighbouring cards are cut off.
    window->setClipRect(platform::Rectangle{0, 0, CARD_W, CARD_H + 10});
    _cards = window->addChild(std::make_unique<HScroller>(nullptr, nullptr, CARD_W));
    static const char* const ICONS[CARDS] = {"coin", "cash", "stars"};
    for (int i = 0; i < CARDS; ++i) {
        auto card = std::make_unique<platform::Sprite>();
        card->addChild(image("widgetCard"));
        caption(card.get(), kw::K_("Card %1", i + 1), CARD_W / 2, 38, 240);
        auto* icon = card->addChild(image(ICONS[i]));
        // Fits the icon's longer side to 110 units but at most doubles it: a side of 100 gives
        // 1.1, while a side of 40 would give 2.75 and is held at 2.
        icon->setScale(std::min(2.0, 110 / std::max(icon->width(), icon->height())));
        icon->setPosition(std::round(CARD_W / 2 - icon->width() / 2), std::round(200 - icon->height() / 2));
        _cards->addChildTouchable(std::move(card));
    }
    _cardDots =
        dotRow(_sectionView, CARDS, 110 + CARD_W / 2, 495, [this](const std::string& n) { return image(n); });
    showDots(_cardDots, 0);
    // Set before the first move. The index comes from the scroller itself, so the dots keep no
    // state of their own.
    _cards->_callout = [this] { showDots(_cardDots, _cards->index); };
    _cards->to(0);

    // The list, a page of rows at a time, with its arrows.
    auto* listWindow = _sectionView->addNew<platform::Sprite>();
    // At 258 units the window is 12 shorter than a page, yet still covers the three row pitches of
    // 255.
    listWindow->setClipRect(platform::Rectangle{LIST_X - 10, LIST_Y, 400, LIST_PAGE_H - 12});
    // The arrows belong to the section view and not to the clipped window, so the clip can't cut
    // them off.
    auto* up = _sectionView->addChild(image("scrollArrowUp"));
    auto* down = _sectionView->addChild(image("scrollArrowDown"));
    _list = listWindow->addChild(std::make_unique<VScroller>(up, down, LIST_PAGE_H));
    for (int p = 0; p < LIST_PAGES; ++p) {
        auto page = std::make_unique<platform::Sprite>();
        for (int r = 0; r < ROWS; ++r) {
            auto* row = page->addChild(image("listRow"));
            row->setY(r * ROW_PITCH);
            // Numbers run on across the pages: the third row of the second page has p = 1 and r =
            // 2, which gives 1 * 3 + 2 + 1 = 6.
            caption(page.get(), kw::K_("Row %1", p * ROWS + r + 1), 180, r * ROW_PITCH + 32, 200, 0.9);
        }
        auto* added = _list->addChildTouchable(std::move(page), true);
        _list->registerInteractive(added);
        added->addEventListener(VScroller::CLICK_BUTTON, [added](platform::Event&) {
            platform::TweenOptions flash;
            // One repeat with yoyo takes the alpha down to 0.5 and back again.
            flash.repeat = 1;
            flash.yoyo = true;
            platform::Tweener::to(added, 0.12, {{"alpha", 0.5}}, flash);
        });
    }
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    _listCounter = caption(_sectionView, kw::K_("Page %1 of %2", 1, LIST_PAGES), 700, 545, 300, 0.8);
    _list->to(0);
    // Replaces the counter at the same place, since its text is a picture. The scroller's index
    // starts at 0, hence the + 1.
    auto update = [this] {
        if (_listCounter) _listCounter->removeFromParent(true);
        _listCounter =
            caption(_sectionView, kw::K_("Page %1 of %2", _list->index + 1, LIST_PAGES), 700, 545, 300, 0.8);
    };
    // The arrows and the drags both end in a page move.
    _list->addEventListener(platform::TouchEvent::TOUCH, [update](platform::Event&) { update(); });
    up->addEventListener(platform::TouchEvent::TOUCH, [update](platform::Event&) { update(); });
    down->addEventListener(platform::TouchEvent::TOUCH, [update](platform::Event&) { update(); });
}

namespace {
// The map strip with its clouds at half its speed.
class MapStrip : public Slider {
  public:
    platform::DisplayObjectContainer* clouds = nullptr;

  protected:
    // Truncation keeps the clouds on whole steps: a force of -7 moves them by -3. Until buildStrip
    // sets clouds there is nothing to move.
    void applyForce(double force) override {
        if (clouds) clouds->setX(clouds->x() + std::trunc(force / 2));
    }
    // Covers half the distance in the same time, so a delta of 200 over one second moves the
    // clouds by 100 in that second.
    void applyGoToX(double delta, double duration) override {
        if (!clouds) return;
        platform::TweenOptions o;
        o.ease = platform::Ease::Linear;
        o.juggler = &platform::DisplayFramework::instance().juggler();
        platform::Tweener::to(clouds, duration, {{"x", clouds->x() + delta / 2}}, o);
    }
};
}  // namespace

void WidgetsScreen::buildStrip() {
    auto strip = std::make_unique<MapStrip>();
    // Taken before the move, which leaves strip empty. The clouds can only be set through the
    // MapStrip type.
    MapStrip* map = strip.get();
    _strip = _sectionView->addChild(std::move(strip));
    _strip->setY(110);
    for (int i = 0; i < TILES; ++i) _strip->addDisplayObject(image("stripTile"), 0, TILE_W);
    // Steps along the path, each answering a tap that was no fling.
    for (int i = 0; i < STEPS; ++i) {
        // Spreads the steps evenly with 90 units free at both ends. The tiles are 5 * 480 = 2400
        // wide, so the steps are 2220 / 9, about 247, apart and the last one lands on 2310.
        double x = 90 + i * (TILES * TILE_W - 180) / (STEPS - 1);
        // The sine makes the path wave by up to 12 units above and below 278.
        double y = 278 + 12 * std::sin(i * 1.3);
        auto* marker = _strip->strip()->addNew<platform::Sprite>();
        marker->addChild(image("stepMarker"));
        caption(marker, std::to_string(i + 1), 0, 4, 60, 0.9);
        marker->setPosition(std::round(x), std::round(y));
        marker->addEventListener(platform::TouchEvent::TOUCH, [this, marker](platform::Event& e) {
            auto* t = platform::TouchEvent::from(e)->getTouch(marker, platform::TouchPhase::Ended);
            if (!t || !_strip || _strip->isSwapping(*t)) return;
            platform::TweenOptions pop;
            pop.repeat = 1;
            pop.yoyo = true;
            platform::Tweener::to(marker, 0.1, {{"scale", 1.3}}, pop);
        });
    }
    // The clouds belong to the section view and not to the strip, and come after it, so they float
    // over the map at their own speed.
    auto* clouds = _sectionView->addNew<platform::DisplayObjectContainer>();
    for (int i = 0; i < 8; ++i) {
        auto* c = clouds->addChild(image("cloud"));
        c->setPosition(i * 320, 110 + (i % 2) * 70);
        c->setAlpha(0.85);
    }
    map->clouds = clouds;

    auto* start = _sectionView->addChild(Button::createButton(Button::BTN_COLOR_WHITE));
    start->setText(kw::_("First step"));
    start->setScale(0.75);
    start->setPosition(40, 470);
    start->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { _strip->goToX(0); });
    auto* end = _sectionView->addChild(Button::createButton(Button::BTN_COLOR_WHITE));
    end->setText(kw::_("Last step"));
    end->setScale(0.75);
    end->setPosition(REF_W - 40 - end->width(), 470);
    end->addEventListener(Button::EVENT_CLICK,
                          [this](platform::Event&) { _strip->goToX(_strip->bgWidth()); });
}

void WidgetsScreen::buildEffects() {
    struct Cell {
        const char* name;
        const char* art;
        double scale;
    };
    // The effects below pick their targets by position in this table, so reordering the cells
    // means changing those indexes as well. A cell without art gets a text instead of a picture.
    static const Cell CELLS[6] = {{kw::N_("Shake"), "buttonRed", 0.6},     {kw::N_("Bubble"), "coin", 1.6},
                                  {kw::N_("Slide"), "scrollArrowUp", 1.1}, {kw::N_("Fade"), "stars", 1.3},
                                  {kw::N_("Move"), "cash", 1.3},           {kw::N_("Reveal"), nullptr, 1}};
    std::vector<platform::DisplayObject*> targets;
    for (int i = 0; i < 6; ++i) {
        // Three columns by two rows: cell 4 is in column 1 of row 1, centred on 480, 355.
        double cx = 180 + (i % 3) * 300, cy = 170 + (i / 3) * 185;
        caption(_sectionView, kw::_(CELLS[i].name), cx, cy + 62, 240, 0.9);
        if (!CELLS[i].art) {
            auto* text = caption(_sectionView, kw::_("Arcade football"), cx, cy, 280, 1.2);
            targets.push_back(text);
            continue;
        }
        auto* target = _sectionView->addChild(image(CELLS[i].art));
        target->setScale(CELLS[i].scale);
        target->setPosition(std::round(cx - target->width() / 2), std::round(cy - target->height() / 2));
        targets.push_back(target);
    }
    // Effects are filed under their target, so one map is enough to pause, resume or kill them
    // all.
    _effects[targets[0]].push_back(Fx::shakeObject(targets[0], 1));
    _effects[targets[1]].push_back(Fx::bubblingObject(targets[1], 0.6, 0, true, 1.3));
    _effects[targets[2]].push_back(Fx::slideObject(targets[2], 0.3, 0, Fx::SLIDE_VERTICAL, 18));
    _effects[targets[3]].push_back(Fx::fadeObject(targets[3], 0.4, 0, Fx::FADE_OUT, true));
    auto* mover = targets[4];
    // The cast gives null for a caption that failed and for an object that is no container; the
    // reveal is then left out.
    auto* reveal = dynamic_cast<platform::DisplayObjectContainer*>(targets[5]);
    double home = mover->x();
    bool away = false;
    // The move and the reveal are one-offs: the animation clock starts them again and again.
    auto again = [this, mover, reveal, home, away]() mutable {
        if (_paused) return;
        away = !away;
        _effects[mover].push_back(Fx::moveObject(mover, 0, 0, static_cast<int>(home + (away ? 60 : 0)),
                                                 static_cast<int>(mover->y())));
        if (reveal && !away) _effects[reveal].push_back(Fx::revealObject(reveal, Fx::REVEAL_LEFT, 0.2, 1.6));
    };
    again();
    // The lambda is copied here after its first run, so the copy starts with away true and its
    // first repeat, after 1.5 s, sends the mover home. clearSection needs the stored id to stop
    // it.
    _repeat = platform::DisplayFramework::instance().juggler().delayCall(again, 1.5, 0);

    auto* pause = _sectionView->addChild(Button::createButton(Button::BTN_COLOR_WHITE));
    pause->setText(kw::_("Pause"));
    pause->setScale(0.75);
    pause->setPosition(std::round((REF_W - pause->width()) / 2), 470);
    pause->addEventListener(Button::EVENT_CLICK, [this, pause](platform::Event&) {
        toggleEffects();
        // toggleEffects has already flipped _paused, so the caption names what the next click will
        // do.
        pause->setText(_paused ? kw::_("Resume") : kw::_("Pause"));
    });
}

void WidgetsScreen::toggleEffects() {
    _paused = !_paused;
    if (_paused)
        Fx::pauseFx(_effects);
    else
        Fx::resumeFx(_effects);
}

void WidgetsScreen::buildPlayers() {
    auto& juggler = platform::DisplayFramework::instance().juggler();
    for (size_t i = 0; i < kits().size(); ++i) {
        auto skin = platform::SymbolLibrary::createAs<platform::VClip>(SKIN);
        if (!skin) continue;
        // The index wraps, so more kits than heads would reuse the heads from the start.
        const std::string& head = heads()[i % heads().size()];
        auto* figure = _sectionView->addChild(std::make_unique<view::PlayerAsset>(head, kitArt(i), *skin));
        figure->setScale(FIGURE_SCALE);
        // The position depends on the kit's index, so a skipped kit leaves a gap. Four kits stand
        // at 150, 370, 590 and 810.
        double x = 150 + i * 220;
        figure->setPosition(x, 300);
        figure->setFrameRate(FIGURE_FRAME_S);
        const auto& labels = figureLabels();
        size_t first = i % labels.size();
        figure->gotoLabelAndPlay(labels[first]);
        juggler.add(figure->animatable());
        // clearSection takes figures off the juggler by way of this list, so each one added to the
        // juggler must be entered here too.
        _figures.push_back(figure);
        auto* name = caption(_sectionView, upper(labels[first]), x, 440, 200, 0.9);
        // The label index and the name picture change with each tap. The handler's own captures
        // are read-only, so it reaches both through shared pointers, with a pair for each figure.
        auto shown = std::make_shared<size_t>(first);
        auto label = std::make_shared<platform::DisplayObject*>(name);
        figure->addEventListener(
            platform::TouchEvent::TOUCH, [this, figure, shown, label, x](platform::Event& e) {
                // Reacts when a touch on the figure ends, so pressing or dragging alone doesn't
                // change the label.
                if (!platform::TouchEvent::from(e)->getTouch(figure, platform::TouchPhase::Ended)) return;
                const auto& all = figureLabels();
                *shown = (*shown + 1) % all.size();
                figure->gotoLabelAndPlay(all[*shown]);
                if (*label) (*label)->removeFromParent(true);
                *label = caption(_sectionView, upper(all[*shown]), x, 440, 200, 0.9);
            });
    }
}

void WidgetsScreen::dispose() {
    if (isDisposed()) return;
    // clearSection works on the juggler, so it runs only while the framework exists. It must come
    // before the pointers below are nulled, since it still uses _sectionView and _content.
    if (platform::DisplayFramework::exists()) clearSection();
    _tabs.clear();
    _content = nullptr;
    _sectionView = nullptr;
    Screen::dispose();
}

}  // namespace ui

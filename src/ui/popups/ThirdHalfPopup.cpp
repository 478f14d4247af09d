/*
 * Lays out the offer in units of a stage 640 high and as wide as the real one, then scales the
 * whole container to pixels. registerAssets must run first, since init takes its images and text
 * styles from the assets manager; the boss is drawn only if its art was registered. prepare stores
 * the two listeners, which the buttons look up when clicked. The vertical layout depends on order:
 * title plate, goal panel, buttons from the bottom up, and last the boss in the room that is left.
 */
#include "ui/popups/ThirdHalfPopup.h"

#include <algorithm>

#include "kw/ui/builtin/BuiltInGraphics.h"
#include "model/World.h"
#include "model/WorldAltern.h"
#include "model/WorldData.h"
#include "platform/display/Image.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/Button.h"
#include "ui/PauseScreen.h"
#include "ui/popups/ThirdHalfTextFields.h"
#include "view/AssetsManager.h"
#include "view/CachedTextField.h"

namespace ui {

namespace {
constexpr double TITLE_PLATE_X = 1.5, TITLE_PLATE_Y = 1.2;
constexpr double TITLE_SCALE = 2;
constexpr double TITLE_CLEARANCE = 8;  // units between the plate and what it keeps clear of
constexpr double TITLE_FILL = 0.9;     // of the plate's width the title may take
constexpr double GOAL_BG_SCALE = 3.3;
constexpr double GOAL_BG_LEFT = 25, GOAL_BG_DROP = 5;  // units from the "+"
constexpr double PLAY_ON_X = 1.26, PLAY_ON_Y = 1.31;
constexpr double END_GAME_X = 0.88, END_GAME_Y = 0.92;
constexpr double END_GAME_PLATE = 1.4;
constexpr double END_GAME_RISE = 30, PLAY_ON_RISE = 20;  // units above the bottom edge
constexpr double BOSS_ROOM = 10;                         // units

// A name already registered keeps its art, and a symbol the library lacks is passed over, so init
// has to ask whether the boss is there.
void registerSymbol(const std::string& symbol, const std::string& name) {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(name) && platform::SymbolLibrary::has(symbol))
        assets.registerDisplayObject(platform::SymbolLibrary::create(symbol), name);
}

// One string shared by all popups of this kind, created on first use.
std::string& lastBoss() {
    static std::string art;
    return art;
}

// The style's field carries its place on the 960-wide layout; the shift moves the rendered text to
// the same place about the middle of the real width. Null without a style or a sprite.
std::unique_ptr<platform::Sprite> textAt(view::CachedTextField* style, const std::string& text,
                                         double shift) {
    if (!style) return nullptr;
    auto field = style->clone();
    auto sprite = field->flattenCopy(text, true);
    if (sprite) sprite->setX(sprite->x() + shift);
    return sprite;
}
}  // namespace

ThirdHalfPopup::ThirdHalfPopup(bool displayOppacity, double scaleTo)
    : BasePopup(displayOppacity), _scaleTo(scaleTo) {}

ThirdHalfPopup::~ThirdHalfPopup() = default;

void ThirdHalfPopup::registerAssets(int id, bool isAltern) {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(ThirdHalfTextFields::NAME))
        assets.registerSkinnedObject(std::make_unique<ThirdHalfTextFields>(), ThirdHalfTextFields::NAME);
    std::string boss;
    if (isAltern) {
        model::WorldData::build();
        if (const model::WorldAltern* w = model::WorldData::getAlternWorldByRef(id)) boss = w->bossClass;
    } else {
        const auto& worlds = model::WorldData::worlds();
        // An id outside the list leaves the boss name empty. The test for a negative id has to
        // come before the cast, which would turn it into a huge index.
        if (id >= 0 && id < static_cast<int>(worlds.size()))
            boss = worlds[static_cast<size_t>(id)]->bossClass;
    }
    // Stored even when empty, so that bossArt does not go on naming the boss of an earlier world.
    lastBoss() = boss;
    if (!boss.empty()) registerSymbol(boss, BOSS);
    for (const char* name : {"titleBg", "customPopupBg", "goalBg", "goalBgColorWhite", "bgPattern",
                             "MessageBg", "pauseBg", "buttonGreen", "buttonBlue", "cash"})
        registerSymbol(name, name);
}

const std::string& ThirdHalfPopup::bossArt() {
    return lastBoss();
}

// The team is kept as a bare pointer and not owned, so it must live as long as anyone asks for it
// through team().
void ThirdHalfPopup::prepare(const model::UserTeamData* team, Listener success, Listener cancel) {
    _team = team;
    _success = std::move(success);
    _cancel = std::move(cancel);
}

void ThirdHalfPopup::display(bool) {
    BasePopup::display(false);
    // The base class has just centred the container by what it draws. This layout already counts
    // from the stage's left and top edges, so that shift is undone.
    if (_container) _container->setPosition(0, 0);
}

void ThirdHalfPopup::init() {
    BasePopup::init();
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    const double W = platform::NativeStage::instance().stageWidth();
    // With a scale of 2 and a stage 2048 pixels wide, the layout is 1024 units wide and the texts
    // move right by (1024 - 960) / 2 = 32.
    const double w = W / s, H = REFERENCE_HEIGHT;
    const double shift = (w - REFERENCE_WIDTH) / 2;
    _playOn = _endGame = nullptr;

    displayBg("bgPattern", "MessageBg", true);
    // The backdrop was added after the base class made the container, so the container is brought
    // back to the top.
    setChildIndex(_container, numChildren() - 1);
    platform::Sprite& c = *_container;
    auto* fields = assets.getSkinnedObjectAs<ThirdHalfTextFields>(ThirdHalfTextFields::NAME);

    auto* plate = c.addChild(assets.createImage("titleBg"));
    plate->setScaleX(TITLE_PLATE_X);
    plate->setScaleY(TITLE_PLATE_Y);
    // The area is in stage pixels, hence the division by the unit. It matters only if it begins
    // above the plate's lower edge. The plate stays centred, so it may reach equally far both
    // ways: with w 960, unit 1 and the area at x 700, the room is 2 * (700 - 8 - 480) = 424, which
    // spans 268 to 692. An area left of the middle gives a negative room, held at 0.
    if (_keepClear && _keepClear->width > 0) {
        const double unit = s * _scaleTo;
        if (_keepClear->y / unit < plate->height()) {
            const double room = 2 * (_keepClear->x / unit - TITLE_CLEARANCE - w / 2);
            if (room < plate->width()) plate->setWidth(std::max(0.0, room));
        }
    }
    plate->setPosition(kw::BuiltInGraphics::centred(w, plate->width()), 0);
    if (fields && fields->_halfTimeTitleTf) {
        auto field = fields->_halfTimeTitleTf->clone();
        field->setHAlign(platform::HAlign::Left);
        field->setPosition(0, 0);
        if (auto title = field->flattenCopy(kw::_(TITLE), true)) {
            title->setScale(TITLE_SCALE);
            const double fit = plate->width() * TITLE_FILL;
            // The width was measured at scale 2, so the correction multiplies that scale: a title
            // 500 wide with 400 to fit ends at 1.6.
            if (title->width() > fit && title->width() > 0)
                title->setScale(TITLE_SCALE * fit / title->width());
            title->setPosition(plate->x() + (plate->width() - title->width()) / 2,
                               plate->y() + (plate->height() - title->height()) / 2);
            c.addChild(std::move(title));
        }
    }

    // Lower edge of what stands above the boss: the title plate, or the goal panel once that is
    // drawn.
    double goalBottom = plate->y() + plate->height();
    if (fields) {
        if (auto extra = textAt(fields->_halfTimeExtraTf, kw::_(EXTRA), shift)) c.addChild(std::move(extra));
        // Rendered first because the goal panel is placed from its position, but added last so
        // that it lies above both backgrounds.
        auto plus = textAt(fields->_halfTimePlusTf, kw::_("+"), shift);
        if (plus) {
            auto* goal = c.addChild(assets.createImage("goalBg"));
            goal->setScale(GOAL_BG_SCALE);
            goal->setPosition(plus->x() - GOAL_BG_LEFT, plus->y() + GOAL_BG_DROP);
            auto* white = c.addChild(assets.createImage("goalBgColorWhite"));
            white->setScale(GOAL_BG_SCALE);
            white->setPosition(goal->x() + (goal->width() - white->width()) / 2,
                               goal->y() + (goal->height() - white->height()) / 2);
            goalBottom = goal->y() + goal->height();
            c.addChild(std::move(plus));
        }
        if (auto time = textAt(fields->_halfTimeTimeTf, kw::_(TIME), shift)) c.addChild(std::move(time));
    }

    auto playOn = Button::createButton("buttonGreen");
    playOn->setScaleX(PLAY_ON_X);
    playOn->setScaleY(PLAY_ON_Y);
    playOn->setText(kw::_(PLAY_ON));
    _playOn = playOn.get();
    auto playPlate = PauseScreen::createButtonBg(std::move(playOn));
    auto endGame = Button::createButton("buttonBlue");
    endGame->setScaleX(END_GAME_X);
    endGame->setScaleY(END_GAME_Y);
    endGame->setText(kw::_(END_GAME));
    _endGame = endGame.get();
    auto endPlate = PauseScreen::createButtonBg(std::move(endGame), "pauseBg", 0, 0, END_GAME_PLATE);
    // Stacked from the bottom: with plates 80 high, this one goes to 640 - 30 - 80 = 530 and the
    // other to 530 - 20 - 80 = 430.
    endPlate->setPosition(kw::BuiltInGraphics::centred(w, endPlate->width()),
                          H - END_GAME_RISE - endPlate->height());
    playPlate->setPosition(kw::BuiltInGraphics::centred(w, playPlate->width()),
                           endPlate->y() - PLAY_ON_RISE - playPlate->height());
    // The listener is looked up at the click, so one given by a later prepare takes effect without
    // a rebuild. The popup does not hide itself here.
    _playOn->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) {
        if (_success) _success();
    });
    _endGame->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) {
        if (_cancel) _cancel();
    });
    platform::Sprite* playRaw = c.addChild(std::move(playPlate));
    c.addChild(std::move(endPlate));

    if (assets.isRegistered(BOSS)) {
        auto boss = assets.createImage(BOSS);
        // The boss fills the height from 10 units below goalBottom down to the stage's edge: with
        // goalBottom at 240 that is 390, so art 780 high is halved. The lower limits of 1 keep the
        // scale positive and the division off zero.
        const double tall = std::max(1.0, H - (goalBottom + BOSS_ROOM));
        boss->setScale(tall / std::max(1.0, boss->height()));
        const double room = playRaw->x();
        // Centred left of the "play on" plate if it fits. Otherwise it stops 10 units short of the
        // plate and runs off the left edge: 360 wide in a room of 300 gives -70.
        const double bx =
            boss->width() <= room ? (room - boss->width()) / 2 : room - BOSS_ROOM - boss->width();
        // A position places the pivot, so the scaled pivot is added to bring the art's left and
        // top edges where they were computed.
        boss->setPosition(bx + boss->pivotX() * boss->scaleX(),
                          H - boss->height() + boss->pivotY() * boss->scaleY());
        c.addChild(std::move(boss));
    }
    c.setScale(s * _scaleTo);
}

void ThirdHalfPopup::dispose() {
    if (isDisposed()) return;
    _playOn = _endGame = nullptr;
    // Dropping the listeners also releases whatever they captured.
    _success = nullptr;
    _cancel = nullptr;
    BasePopup::dispose();
}

}  // namespace ui

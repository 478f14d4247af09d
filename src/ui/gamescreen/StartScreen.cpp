/*
 * Builds the screen shown before a match: team bars at the top, a pager with objectives, players
 * and pitch pages, and the buttons that start the match or open the team. registerAssets and
 * registerTeamArt put art under the names that the layout code later asks for, so they have to run
 * first. init then works from the top down, placing parts by the sizes of those already built.
 * Many of the builders work from their arguments rather than from members. The user's choices
 * leave through report, and dispose stops the tweens before the base class is disposed.
 */
#include "ui/gamescreen/StartScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "controller/VectorSkinClip.h"
#include "gameplay/Formations.h"
#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "model/objective/PerfectObjective.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/ObjectiveStarPanel.h"
#include "ui/TopMenuBar.h"
#include "ui/UiSounds.h"
#include "ui/gamescreen/PortraitPanel.h"
#include "ui/main/SkinnedDisabledTextFields.h"
#include "ui/manage/TeamSkillPanel.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/FrameClip.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
constexpr double PANEL_OVERLAP = 5;  // units the team bars reach up under the top bar
constexpr double VS_SHIFT = 40;      // units the "vs" piece stands left of the middle
constexpr double BAR_SCALE = 0.8;    // of the bar backgrounds, times the UI scale
constexpr double BAR_INNER_GAP = 5;  // units left free at the bar's inner end
constexpr double BADGE_MARGIN = 10;  // units from the bar's outer end
constexpr double RATING_SCALE = 1.5;
constexpr double PAGE_OBJECTIVES_DROP = 20;  // units
constexpr double ARROW_SCALE_X = 4.4, ARROW_SCALE_Y = 3;
constexpr double ARROW_DROP = 20;        // units below the pager's middle
constexpr double SUBLINE_RAISE = 10;     // units the disabled caption stands above the middle
constexpr double CAPTION_INSET = 18;     // units a caption keeps from its button's ends
constexpr double GATED_CAPTION_TOP = 8;  // units below the frame's top edge, where its outline ends
constexpr double GATED_CAPTION_GAP = 1;  // units between a gated caption and its level line
constexpr double OBJECTIVE_ICON_SCALE = 0.5;
constexpr double OBJECTIVE_ROW_GAP = 2.5;  // units
constexpr double OBJECTIVE_TEXT_GAP = 10;  // units
constexpr double OBJECTIVE_TEXT_SCALE = 2;
constexpr double OBJECTIVES_SIDE_ROOM = 70;  // units kept free at each side for the page arrows
constexpr double PORTRAIT_INSET = 30;        // units from the background's end
constexpr double ROBOT_INSET = 50;           // units, a robot team on the right
constexpr double ROBOT_DROP = 22;            // units
constexpr double ROBOT_PORTRAIT_HEIGHT = 120.2;
constexpr double SECOND_ROW = 0.95;    // portrait heights
constexpr double STAR_CLIP_PAD = 0.5;  // units of the star art left uncut
constexpr double FIELD_EDGE = 960;     // units: where the mirrored pitch half meets
constexpr double LEFT_DRAWING_X = -68, DRAWING_Y = -5;
constexpr double RIGHT_DRAWING_X = 1028;
constexpr double MANAGE_W = 168, MANAGE_H = 79.1;  // the management layout, units
constexpr double PITCH_X = 240, PITCH_Y = 90.4;    // where its middle lands on the pitch
constexpr double KEEPER_X = 125, KEEPER_Y = 22;
constexpr double NAME_HEIGHT = 0.7;  // of the label
constexpr double STAR_ICON_GAP = 2;  // units past the label's end, and up

}  // namespace

StartScreen::StartScreen(const model::UserTeamData* leftT, const model::UserTeamData* rightT, bool arcadeMode,
                         std::string leftSpecificName, std::string rightSpecificName, int level)
    : BaseStartScreen(leftT, rightT, arcadeMode, std::move(leftSpecificName), std::move(rightSpecificName)),
      _level(level) {}

StartScreen::~StartScreen() = default;

// The isRegistered checks keep a second call from building the same text fields, gold plate or
// star panel again. The art names listed here are the ones the layout code passes to createImage,
// so a new image in the layout needs its name added here too.
void StartScreen::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    if (!assets.isRegistered(SkinnedDisabledTextFields::NAME))
        assets.registerSkinnedObject(std::make_unique<SkinnedDisabledTextFields>(),
                                     SkinnedDisabledTextFields::NAME);
    if (!assets.isRegistered(TEXT_FIELDS))
        assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    for (const char* name : {"teamBg", "vs", "teamNameBg", NAME_BG, "arrowTop", "buttonRightBg", "bgPattern",
                             "MessageBg", "buttonGreen", "buttonBlue", "buttonDisabled", "buttonBack",
                             "bgBtnSA", "playersBg", "isoField", "starOff", "starOn", "starIcon"})
        registerSymbol(name);
    // The gold plate is a second copy of the plain name plate with a tint, registered under its
    // own name so that both can stand side by side on the pitch. Each colour byte is shifted out
    // and divided into a 0 to 1 fraction: a byte of 0x80 becomes about 0.502.
    if (!assets.isRegistered(NAME_BG_STAR) && platform::SymbolLibrary::has(NAME_BG)) {
        auto gold = platform::SymbolLibrary::create(NAME_BG);
        gold->setColorTransform(platform::ColorTransform::tint(((NAME_BG_STAR_TINT >> 16) & 0xff) / 255.0,
                                                               ((NAME_BG_STAR_TINT >> 8) & 0xff) / 255.0,
                                                               (NAME_BG_STAR_TINT & 0xff) / 255.0, 0, 0, 0));
        assets.registerDisplayObject(std::move(gold), NAME_BG_STAR);
    }
    if (!assets.isRegistered(ObjectiveStarPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<ObjectiveStarPanel>(), ObjectiveStarPanel::NAME);
    TeamSkillPanel::registerAssets();
    TopMenuBar::registerAssets();
    GenericPopup::registerAssets();
}

// Colours two shapes with the team's home shirt and registers them as team id plus suffix, the
// name teamColorBg builds again when it draws the bar. A name that is already registered is
// skipped, so the art keeps the colour it was first registered with.
void StartScreen::registerTeamArt(const model::UserTeamData& team) {
    auto& assets = view::AssetsManager::instance();
    const auto tint = controller::VectorSkinClip::toPlatform(team.homeShirtColor().toColorTransform());
    for (auto [symbol, suffix] :
         {std::pair{"teamColor", TEAM_COLOR_SUFFIX}, std::pair{"goalBgColor", GOAL_COLOR_SUFFIX}}) {
        std::string name = team.id() + suffix;
        if (assets.isRegistered(name)) continue;
        auto art = platform::SymbolLibrary::create(symbol);
        art->setColorTransform(tint);
        assets.registerDisplayObject(std::move(art), name);
    }
}

// Packs the shirt's colour offsets into one 0xRRGGBB number, dropping fractions. Offsets of 255,
// 128 and 0 give 0xFF8000. teamColorBg compares the result with 0x800000 to pick the text colour,
// and as red sits in the top byte it weighs the most: pure green, 0x00FF00, stays below the limit.
uint32_t StartScreen::shirtValue(const model::UserTeamData& team) {
    const auto ct = team.homeShirtColor().toColorTransform();
    auto part = [](double offset) { return static_cast<int32_t>(std::trunc(offset)); };
    return static_cast<uint32_t>((part(ct.redOffset) << 16) | (part(ct.greenOffset) << 8) |
                                 part(ct.blueOffset));
}

// Works on a clone, so the shared style keeps its own size and alignment, and hands the caller a
// flattened copy to own. Width and height are in the text's own units: a caller that scales the
// result afterwards has to divide its room by that scale first. Without a style the result is
// null, which callers must check.
std::unique_ptr<platform::Sprite> StartScreen::fitText(const view::CachedTextField* style,
                                                       const std::string& text, double width, double height,
                                                       bool left) {
    if (!style) return nullptr;
    auto field = style->clone();
    field->setHAlign(left ? platform::HAlign::Left : platform::HAlign::Center);
    field->setWidth(width);
    field->setHeight(height);
    field->setPosition(0, 0);
    return field->flattenCopy(text, true);
}

void StartScreen::init() {
    auto& native = platform::NativeStage::instance();
    const double s = view::AssetsManager::scale;
    _swidth = native.stageWidth();
    _sheight = native.stageHeight();
    const int level = userLevel();

    displayBg("bgPattern", "MessageBg", false);

    const double barBottom = topBarBottom();

    auto teams = createTeamsPanel();
    // The panel's width is known once its bars and centre piece are in, so it is centred after
    // building. Truncating keeps it on a whole pixel.
    teams->setX(std::trunc((_swidth - teams->width()) / 2));
    teams->setY(barBottom - PANEL_OVERLAP * s);
    const double teamsBottom = teams->y() + teams->height();
    addChild(std::move(teams));

    auto scroller = std::make_unique<HScroller>(nullptr, nullptr, _swidth);
    _dataScroller = addChild(std::move(scroller));
    // The callback is set before the arrows exist, so a page change reported early finds them
    // null, and showArrows then returns at once. A level 1 user gets no arrows and needs no
    // callback.
    if (level != 1) _dataScroller->_callout = [this] { hideArrow(); };
    _dataScroller->setX(0);
    _dataScroller->setLocx(0);
    _dataScroller->setY(teamsBottom);
    const double pageArea = _sheight - teamsBottom;

    // The buttons are built before the pages because their height decides how far up each page is
    // centred. They join the screen further down, after the pager, so that they are drawn over it.
    auto buttons = createBtnsPanel();
    const double buttonsHeight = buttons->height();

    // The scale multiplies whatever scale the page already carries, and it is set before the
    // height is read. With a page area of 500, a page 300 high and buttons 100 high, the page
    // starts at (500 - 400) / 2 = 50, plus the drop.
    auto place = [&](std::unique_ptr<platform::Sprite> page, double scale, double drop) {
        page->setScale(page->scaleX() * scale);
        page->setY(std::trunc((pageArea - (page->height() + buttonsHeight)) / 2) + drop);
        addCentredPage(*_dataScroller, std::move(page));
    };
    // The order of these calls is the order of the pages. A network match has no objectives page,
    // so the players page becomes the first one there.
    if (!isNetwork())
        if (auto objectives = createDataChallenges())
            place(std::move(objectives), s, PAGE_OBJECTIVES_DROP * s);
    auto players = createDataTeamsPanel();
    const double ph = players->height();
    // The page grows by the share of the area it leaves free, and shrinks when it is too tall. In
    // an area of 500, a page 400 high gets 1 + 100 / 500 = 1.2 times the UI scale, and one 600
    // high gets 0.8. The lower limit of 1 keeps the division from meeting zero.
    place(std::move(players), (1 + (pageArea - ph) / std::max(1.0, pageArea)) * s, 0);
    place(createDataFieldsPanel(), s, 0);
    // The hit area spans the whole page row at the page area's height.
    if (auto* hit = _dataScroller->hitArea()) hit->setHeight(pageArea);

    _btnsContainer = addChild(std::move(buttons));
    TopMenuBar::addTo(*this);

    // A user at level 1 gets neither a back button nor page arrows: firstUse hides the buttons
    // just added and waits for a touch anywhere. It needs _btnsContainer to be set, so it cannot
    // move above the addChild of the buttons.
    if (level != 1) {
        createBackButton("buttonBack", std::nullopt, true, 0.85);
    } else {
        firstUse();
    }
    _dataScroller->to(0);
    if (level != 1) createArrows();

    // Both levels must be 3, the user's own and that of the match, so replaying match 3 at a
    // higher user level does not bring the controls popup back.
    if (level == 3 && _level == 3) {
        auto* popup = Screen::create<GenericPopup>();
        popup->prepare(kw::_(CONTROLS_TITLE), kw::_(CONTROLS_TEXT), {kw::_(OK_TEXT)},
                       {GenericPopup::call([popup] { popup->hide(); })});
        popup->display(false);
    }
}

std::unique_ptr<platform::Sprite> StartScreen::createTeamsPanel() {
    return teamsPanel(_swidth, 1, [this](platform::Image& bg, platform::Sprite& panel, bool right) {
        if (const model::UserTeamData* team = right ? _rightT : _leftT)
            createTeamColorBg(bg, panel, *team, TEAM_COLOR_SUFFIX, right);
    });
}

// Lays out both name bars with the "vs" plate between them and leaves their content to the
// callback. The callback runs after all three pieces are placed and added, so it can read the
// bars' final size and position, and what it adds is drawn on top. An empty callback leaves the
// bars blank.
std::unique_ptr<platform::Sprite> StartScreen::teamsPanel(double width, double rightBarWider,
                                                          const BarFill& fill) {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    auto panel = std::make_unique<platform::Sprite>();

    auto left = assets.createImage("teamNameBg");
    left->setScale(BAR_SCALE * s);
    auto right = assets.createImage("teamNameBg");
    right->setScale(BAR_SCALE * s);
    // The negative scale mirrors the right bar, so it is placed by its right end and reaches
    // leftwards from there. teamColorBg counts on this when it works out the bar's left edge.
    right->setScaleX(-right->scaleX() * rightBarWider);

    auto centre = std::make_unique<platform::Sprite>();
    auto* plate = centre->addChild(assets.createImage("teamBg"));
    plate->setScale(2);
    auto* vs = centre->addChild(assets.createImage("vs"));
    // A position refers to the image's pivot, so the pivot is added to bring the visible corner,
    // not the pivot, to the centred spot.
    vs->setPosition((plate->width() - vs->width()) / 2 + vs->pivotX(),
                    (plate->height() - vs->height()) / 2 + vs->pivotY());
    centre->setScale(s);
    // With a width of 1000, a UI scale of 1 and a centre piece 200 wide, this gives 500 - 40 - 100
    // = 360.
    centre->setPosition(std::trunc(width / 2 - VS_SHIFT * s - centre->width() / 2), 0);
    const double rowY = std::trunc(centre->height() * 0.45);

    left->setPosition(0, rowY);
    right->setPosition(width, rowY);
    platform::Image* l = panel->addChild(std::move(left));
    platform::Image* r = panel->addChild(std::move(right));
    panel->addChild(std::move(centre));
    if (fill) {
        fill(*l, *panel, false);
        fill(*r, *panel, true);
    }
    return panel;
}

void StartScreen::createTeamColorBg(platform::Image& bg, platform::Sprite& container,
                                    const model::UserTeamData& team, const std::string& suffix, bool right) {
    teamColorBg(bg, container, team, suffix, right, 1);
}

// Adds the shirt-coloured bar, crest, name and skill stars over one name bar. They go into the
// container as siblings of bg, so the right bar's mirroring does not turn them round. The bar's
// size and position are read here, so bg must be scaled and placed before the call.
void StartScreen::teamColorBg(platform::Image& bg, platform::Sprite& container,
                              const model::UserTeamData& team, const std::string& suffix, bool right,
                              double badgeScale) {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    const double bgW = bg.width(), bgH = bg.height();
    const double bgLeft = right ? bg.x() - bgW : bg.x();

    auto bar = assets.createImage(team.id() + suffix);
    bar->setWidth(std::trunc(bgW - BAR_INNER_GAP));
    bar->setHeight(std::trunc(bgH));
    const double barW = bar->width();
    // The free gap goes to the end nearest the middle of the screen. For bars 400 wide on a screen
    // of 1000, the left colour bar covers 0 to 395 and the right one 605 to 1000.
    const double barX = right ? bgLeft + BAR_INNER_GAP : bgLeft;
    const double barY = bg.y() + bgH - 2 - bar->height();
    bar->setPosition(barX, barY);
    container.addChild(std::move(bar));

    double badgeW = 0;
    if (assets.isRegistered(team.id() + "_badge")) {
        auto badge = assets.createImage(team.id() + "_badge");
        // A crest taller than the bar is fitted to it.
        badge->setScale(badgeScale * s);
        if (badge->height() > bgH) badge->setScale(badge->scaleX() * bgH / badge->height());
        // This name hides the parameter from here on. It holds the scale after fitting, which the
        // pivot offsets below must use or a shrunken crest would land off its place.
        const double badgeScale = badge->scaleX();
        badgeW = badge->width();
        const double bx = right ? barX + barW - BADGE_MARGIN - badgeW : barX + BADGE_MARGIN;
        badge->setPosition(bx + badge->pivotX() * badgeScale,
                           barY + (bgH - badge->height()) / 2 + badge->pivotY() * badgeScale);
        container.addChild(std::move(badge));
    }

    // Any team whose id contains "cpu" shows one translated caption in place of its own name.
    const std::string name =
        team.id().find("cpu") != std::string::npos ? kw::_(CPU_TEXT) : kw::K_("%1", team.name());
    if (auto* fields = textFields()) {
        const view::CachedTextField* style =
            shirtValue(team) > 0x800000u ? fields->_commonBlackTf : fields->_commonTf;
        // Without a crest badgeW is 0 and the name gets that room as well. On a left bar 395 wide
        // with a crest of 50, the room is 395 - 50 - 20 = 325 and the name runs from 70 to 395. On
        // the right bar it runs from 10 to 335, just where the crest begins. Dividing by s makes
        // up for the setScale that follows.
        const double room = barW - badgeW - BADGE_MARGIN * 2;
        if (auto text = fitText(style, name, room / s, bgH / s)) {
            text->setScale(s);
            const double tx = right ? barX + BADGE_MARGIN : barX + BADGE_MARGIN * 2 + badgeW;
            text->setPosition(tx, barY);
            container.addChild(std::move(text));
        }
    }

    // The stars hang just below the bar at its inner end. On the left that needs their width, so
    // they are displayed and scaled before they are placed.
    auto stars = std::make_unique<TeamSkillPanel>(team);
    stars->display();
    stars->setScale(RATING_SCALE * s);
    const double starsY = barY + bgH + 2 * s;
    stars->setPosition(right ? barX : barX + barW - stars->width(), starsY);
    container.addChild(std::move(stars));
}

std::unique_ptr<platform::Sprite> StartScreen::createDataChallenges() {
    // The page gets its own scale here and init multiplies it by the UI scale. objectivesRoom
    // takes the same page scale, so the row limit it returns fits the page as finally shown.
    auto page = objectivesPage(_level, _objectives, nullptr, objectivesRoom(PageLook{}.objectivesScale));
    page->setScale(PageLook{}.objectivesScale);
    return page;
}

std::unique_ptr<platform::Sprite> StartScreen::createDataTeamsPanel() {
    return playersPage(_leftT, _rightT, PageLook{});
}

std::unique_ptr<platform::Sprite> StartScreen::createDataFieldsPanel() {
    return fieldsPage(_leftT, _rightT);
}

// Turns the screen width left between the page arrows into the page's own units. With a width of
// 1000, a UI scale of 1 and a page scale of 2, the room is (1000 - 140) / 2 = 430. The lower
// limits avoid a division by zero and a room of zero or less.
double StartScreen::objectivesRoom(double pageScale) {
    const double s = view::AssetsManager::scale;
    const double W = platform::NativeStage::instance().stageWidth();
    return std::max(1.0, (W - 2 * OBJECTIVES_SIDE_ROOM * s) / std::max(0.01, pageScale * s));
}

// Stacks one row per objective of the chosen mission. A forced mission replaces the level's own
// and also switches the Hard rows off. With no mission to list the page is empty and the width is
// 0. If the star panel is not registered the function returns before it writes to widest, so the
// caller should give that variable a starting value.
std::unique_ptr<platform::Sprite> StartScreen::objectivesPage(int level, const Objectives& objectives,
                                                              double* widest, double maxWidth) {
    auto page = std::make_unique<platform::Sprite>();
    auto* stars =
        view::AssetsManager::instance().getSkinnedObjectAs<ObjectiveStarPanel>(ObjectiveStarPanel::NAME);
    if (!stars) return page;
    const model::Mission* main = objectives.forced ? objectives.forced : model::GameData::getMission(level);
    const model::Mission* hard = model::GameData::getAlternativeMission(level);
    // Under the Hard mission's rule only its objectives count.
    const bool hardRows = hard && objectives.useSpecialRules && !objectives.forced;
    using Gem = ObjectiveStarPanel::Gem;
    const model::Mission* listed = hardRows ? hard : main;
    const Gem gem = hardRows ? Gem::Ruby : objectives.emerald ? Gem::Emerald : Gem::Diamond;
    ObjectiveStarPanel::RowLook look{.iconScale = OBJECTIVE_ICON_SCALE,
                                     .textScale = OBJECTIVE_TEXT_SCALE,
                                     .textGap = OBJECTIVE_TEXT_GAP,
                                     .maxWidth = maxWidth};
    double y = 0, wide = 0;
    if (listed)
        for (const auto& objective : listed->achievments()) {
            auto row = stars->addRow(*page, objective->description(), gem, objective->isSuccess(), y, look);
            // The widest row is kept for the caller, and y moves on by the row's real height. Rows
            // 40 high start at 0, 42.5 and 85.
            wide = std::max(wide, row.width);
            y += row.height + OBJECTIVE_ROW_GAP;
        }
    if (widest) *widest = wide;
    return page;
}

// Gives five slots in a fixed order: the keeper, then roles 2, 4, 4 and 1. Players already picked
// are passed along so that the second search for role 4 can find someone else. A search that finds
// nobody leaves a null in its slot, because createTeam goes by the index to know where the second
// row begins.
std::vector<const model::BasePlayerData*> StartScreen::teamPicks(const model::UserTeamData& team) {
    std::vector<const model::BasePlayerData*> picks{team.keeper()};
    std::vector<const model::BasePlayerData*> taken;
    for (unsigned role : {2u, 4u, 4u, 1u}) {
        const model::BasePlayerData* p = team.getFieldPlayerFromRole(role, taken);
        picks.push_back(p);
        if (p) taken.push_back(p);
    }
    return picks;
}

std::unique_ptr<platform::Sprite> StartScreen::createTeam(const model::UserTeamData& team,
                                                          const std::string& prefix, const PageLook& look) {
    auto& assets = view::AssetsManager::instance();
    auto row = std::make_unique<platform::Sprite>();
    const auto picks = teamPicks(team);
    // The first field player decides the layout for the whole team. playersPage makes the same
    // test for the right team's inset and drop, so the two have to stay in step.
    const model::BasePlayerData* firstField =
        team.fieldPlayers().empty() ? nullptr : team.fieldPlayers().front();
    const bool robot = look.robotLayout && firstField && firstField->robotic();
    double x = 0, y = 0, portraitW = 0, portraitH = 0;
    for (size_t k = 0; k < picks.size(); ++k) {
        const model::BasePlayerData* p = picks[k];
        if (p) {
            auto portrait = std::make_unique<PortraitPanel>(*p, team, prefix);
            // Read before the star is added, because the star hangs over the lower corner and
            // would change the height. The star's place and the robot scale both depend on the
            // bare portrait.
            const double before = portrait->height();
            auto* off = portrait->addChild(assets.createImage("starOff"));
            off->setPosition(portrait->width() - off->width() / 2, before - off->height() / 2);
            auto star = std::make_unique<platform::Sprite>();
            auto* on = star->addChild(assets.createImage("starOn"));
            // The lit star lies over the dark one and is cut to the player's skill. For a star 40
            // wide, a skill of 0.5 shows 20.5 units. A skill of 0 shows nothing, as the extra half
            // unit is then left out. Clamping keeps values outside 0 to 1 from giving a negative
            // or oversized clip.
            const double fill = std::clamp(p->skill(), 0.0, 1.0);
            star->setClipRect(
                platform::Rectangle{0, 0, on->width() * fill + (fill > 0 ? STAR_CLIP_PAD : 0), on->height()});
            star->setPosition(off->x(), off->y());
            portrait->addChild(std::move(star));
            // A robot portrait is enlarged by how far its height is from the reference: one 60.1
            // high gets 1 + 0.5 = 1.5, and one 120.2 high keeps 1.
            const double scale = robot ? 1 + std::abs(1 - before / ROBOT_PORTRAIT_HEIGHT) : PORTRAIT_SCALE;
            portrait->setScale(scale);
            portrait->setTouchable(false);
            portrait->setPosition(x, y);
            portraitW = portrait->width();
            portraitH = portrait->height();
            // The next place moves on when a portrait was really added, so an empty slot leaves no
            // hole in the row.
            x += portraitW + look.portraitGap;
            row->addChild(std::move(portrait));
        }
        // The second row, under the first one's middle, exists only with the first midfielder.
        if (k == 2 && p) {
            // With portraits 100 wide and 150 high, the second row starts at x 50 and y 142.5,
            // plus the extra from the look. If this slot is empty, the remaining players carry on
            // in the first row.
            x = portraitW / 2;
            y = portraitH * SECOND_ROW + (robot ? look.robotSecondRowExtra : look.secondRowExtra);
        }
    }
    return row;
}

std::unique_ptr<platform::Sprite> StartScreen::playersPage(const model::UserTeamData* left,
                                                           const model::UserTeamData* right,
                                                           const PageLook& look) {
    auto page = std::make_unique<platform::Sprite>();
    auto bg = topStrip("playersBg");
    bg->setY(PLAYERS_DROP);
    // Size and position are read before the strip is moved into the page, since bg is null
    // afterwards.
    const double bgW = bg->width(), bgY = bg->y();
    page->addChild(std::move(bg));
    if (left) {
        auto team = createTeam(*left, "", look);
        team->setPosition(PORTRAIT_INSET, bgY + PORTRAIT_INSET / 3);
        page->addChild(std::move(team));
    }
    if (right) {
        auto team = createTeam(*right, PortraitPanel::AWAY, look);
        const model::BasePlayerData* first =
            right->fieldPlayers().empty() ? nullptr : right->fieldPlayers().front();
        const bool robot = look.robotLayout && first && first->robotic();
        const double inset = robot ? ROBOT_INSET : PORTRAIT_INSET;
        // Mirrored, so the right team faces the left one.
        team->setScaleX(-1);
        team->setPosition(bgW - inset, bgY + PORTRAIT_INSET / 3 + (robot ? ROBOT_DROP : 0));
        page->addChild(std::move(team));
    }
    page->setScale(look.playersScale);
    return page;
}

// Turns a spot on the flat management layout, given as fractions of its width and height, into a
// label position on the slanted pitch. The spot is measured from the layout's middle, turned by 2π
// / 11 (about 32.7 degrees) and moved to the pitch's middle. So (0.5, 0.5) gives (240, 90) and (1,
// 0.5) gives (310, 135), the fractions being cut off.
std::pair<int, int> StartScreen::labelCorner(double manageX, double manageY) {
    const double a = 2 * std::numbers::pi / 11;
    const double dx = manageX * MANAGE_W - MANAGE_W / 2, dy = manageY * MANAGE_H - MANAGE_H / 2;
    return {static_cast<int>(PITCH_X + dx * std::cos(a) - dy * std::sin(a)),
            static_cast<int>(PITCH_Y + dx * std::sin(a) + dy * std::cos(a))};
}

// The plain plate is for players whose id contains "amateur". Everyone else gets the gold one, and
// so does an index past the end of the id list.
std::string StartScreen::getBgName(const model::UserTeamData& team, size_t index) {
    const auto& ids = team.playerIds();
    if (index < ids.size() && ids[index].find("amateur") != std::string::npos) return NAME_BG;
    return NAME_BG_STAR;
}

// Adds the name, and a star for a contract player, beside the plate in the container rather than
// inside it, so the plate's scale does not apply to them. The star does not depend on the text
// fields and appears even without them.
void StartScreen::addPlayerNameToBg(platform::DisplayObject& bg, const std::string& name,
                                    platform::Sprite& container, bool invert, bool contractPlayer) {
    auto& assets = view::AssetsManager::instance();
    auto* fields = textFields();
    if (contractPlayer) {
        auto* star = container.addChild(assets.createImage("starIcon"));
        star->setPosition(bg.x() + bg.width() + STAR_ICON_GAP + star->pivotX() * star->scaleX(),
                          bg.y() - STAR_ICON_GAP + star->pivotY() * star->scaleY());
    }
    if (!fields) return;
    const double h = bg.height() * NAME_HEIGHT;
    if (auto text = fitText(fields->_commonBlackTf, kw::K_("%1", name), bg.width(), h)) {
        const double y = bg.y() + (bg.height() - h) / 2;
        if (invert) {
            // The drawing is mirrored: the name is turned back so that it reads normally.
            text->setScaleX(-1);
            // Turned back, the text runs leftwards from its position, so it is placed at the
            // plate's right edge to cover the same span.
            text->setPosition(bg.x() + bg.width(), y);
        } else {
            text->setPosition(bg.x(), y);
        }
        container.addChild(std::move(text));
    }
}

// Draws a name plate for each formation position, then the keeper at a fixed spot. An unknown
// formation leaves out the field players but still draws the keeper. With invert the names are
// written mirrored, so the caller must also flip the whole drawing, as fieldsPage does for the
// right team.
std::unique_ptr<platform::Sprite> StartScreen::displayFormation(const model::UserTeamData& team,
                                                                bool invert) {
    static const gameplay::Formations formations;
    auto& assets = view::AssetsManager::instance();
    auto drawing = std::make_unique<platform::Sprite>();
    const auto& players = team.players();
    if (const gameplay::Formation* f = formations.getFormationByPlayersCount(team.formationId()))
        for (size_t i = 0;
             i < f->positions.size() && i + 1 < team.playerIds().size() && i + 1 < players.size(); ++i) {
            auto* label = drawing->addChild(assets.createImage(getBgName(team, i + 1)));
            label->setScale(LABEL_SCALE);
            auto [x, y] = labelCorner(f->positions[i].manage.x, f->positions[i].manage.y);
            // The plate is scaled and placed before the name is added, because addPlayerNameToBg
            // reads its position and size.
            label->setPosition(x, y);
            addPlayerNameToBg(*label, players[i + 1]->name(), *drawing, invert,
                              model::GameData::isContractPlayer(*players[i + 1]));
        }
    if (!players.empty()) {
        auto* keeper = drawing->addChild(assets.createImage(getBgName(team, 0)));
        keeper->setScale(LABEL_SCALE);
        keeper->setPosition(KEEPER_X, KEEPER_Y);
        addPlayerNameToBg(*keeper, players[0]->name(), *drawing, invert,
                          model::GameData::isContractPlayer(*players[0]));
    }
    return drawing;
}

std::unique_ptr<platform::Sprite> StartScreen::fieldsPage(const model::UserTeamData* left,
                                                          const model::UserTeamData* right) {
    auto& assets = view::AssetsManager::instance();
    auto page = std::make_unique<platform::Sprite>();
    auto* a = page->addChild(assets.createImage("isoField"));
    a->setScale(FIELD_SCALE);
    a->setPosition(a->pivotX() * FIELD_SCALE, a->pivotY() * FIELD_SCALE);
    auto* b = page->addChild(assets.createImage("isoField"));
    b->setScale(FIELD_SCALE);
    b->setScaleX(-FIELD_SCALE);
    // The second half is mirrored, and this position brings the art's own left edge to 960, from
    // where it reaches back to the left. With a pivot of 10 and a scale of 2 it stands at 940, and
    // the edge falls at 940 + 20 = 960.
    b->setPosition(FIELD_EDGE - b->pivotX() * FIELD_SCALE, b->pivotY() * FIELD_SCALE);
    if (left) {
        auto d = displayFormation(*left);
        d->setPosition(std::trunc(a->x() + LEFT_DRAWING_X), std::trunc(a->y() + DRAWING_Y));
        page->addChild(std::move(d));
    }
    if (right) {
        auto d = displayFormation(*right, true);
        d->setScaleX(-1);
        d->setPosition(RIGHT_DRAWING_X, b->y() + DRAWING_Y);
        page->addChild(std::move(d));
    }
    return page;
}

platform::DisplayObject* StartScreen::addCentredPage(HScroller& pager,
                                                     std::unique_ptr<platform::Sprite> page) {
    // The pager puts each page at the start of its slot: centre it from there, by its ink.
    platform::Sprite* raw = pager.addChildTouchable(std::move(page));
    // The bounds are taken in the pager's space, so the page has to be added first. For a slot at
    // 1000 that is 1000 wide, with ink from 1010 and 600 wide, x becomes 1000 + 200 - 10 = 1190
    // and the ink starts at 1200, with 200 free on each side.
    const auto b = raw->getBounds(&pager);
    raw->setX(raw->x() + std::trunc((pager.pageWidth() - b.width) / 2) - (b.x - raw->x()));
    return raw;
}

std::unique_ptr<platform::Sprite> StartScreen::createTopBg(const std::string& assetName) {
    return topStrip(assetName);
}

// Joins two copies of the art at the middle, the left one mirrored. Its negative scale makes it
// reach back from x = width to 0, and the second copy starts at that same x. Art 240 wide gives a
// strip of 960 with its seam at 480.
std::unique_ptr<platform::Sprite> StartScreen::topStrip(const std::string& assetName) {
    auto& assets = view::AssetsManager::instance();
    auto strip = std::make_unique<platform::Sprite>();
    auto* a = strip->addChild(assets.createImage(assetName));
    a->setScale(2);
    a->setScaleX(-2);
    a->setX(a->width());
    auto* b = strip->addChild(assets.createImage(assetName));
    b->setScale(2);
    b->setX(a->width());
    return strip;
}

std::unique_ptr<platform::Sprite> StartScreen::createBtnsPanel() {
    auto panel = makeButtonsPanel(
        _swidth, _sheight, myTeamUnlocked(), [this] { report(START_CLICKED); },
        [this] { report(MY_TEAM_CLICKED); }, &_play, &_myTeam);
    // The buttons inside are laid out against the full screen height, so y 0 is the panel's
    // resting place. Starting one screen height lower, it slides in from below the edge. The tween
    // keeps a raw pointer, and dispose ends it through _btnsContainer.
    panel->setY(_sheight);
    platform::Tweener::to(panel.get(), SLIDE_IN_S, {{"y", 0}}, {.ease = platform::Ease::QuartOut});
    return panel;
}

// A locked button gets the disabled look, a line naming the level it opens at, and no click
// listener, so onClick is dropped. An unlocked one takes onClick over. The disabled button is
// scaled last, so the caller reads its final width when placing it.
Button* StartScreen::makeMyTeamButton(platform::Sprite& panel, bool unlocked, std::function<void()> onClick) {
    Button* team = nullptr;
    if (!unlocked) {
        auto* disabled = view::AssetsManager::instance().getSkinnedObjectAs<SkinnedDisabledTextFields>(
            SkinnedDisabledTextFields::NAME);
        team = panel.addChild(Button::createButton(
            "buttonDisabled", true, disabled ? disabled->_disabledButtontf : nullptr, 0, -SUBLINE_RAISE));
        team->setText(kw::_(MY_TEAM_TEXT));
        const double bw = team->width(), bh = team->height();
        if (disabled)
            if (auto sub =
                    fitText(disabled->_subtitleTf, kw::K_(UNLOCK_TEXT, MY_TEAM_LEVEL), bw * 0.9, bh * 0.3)) {
                // The line takes 90% of the button's width, so a 5% inset on the left centres it.
                // On a button 200 by 100 it covers 10 to 190 across and 52 to 82 down.
                sub->setPosition(bw * 0.05, bh * 0.52);
                sub->setTouchable(false);
                const double subTop = team->addChild(std::move(sub))->getBounds(team).y;
                // As on the main menu's gated buttons: the caption keeps above its level line.
                const double frameTop = team->viewMc() ? team->viewMc()->getBounds(team).y : 0;
                team->keepAbove(team->flattenedTf(), frameTop + GATED_CAPTION_TOP,
                                subTop - GATED_CAPTION_GAP);
            }
        team->setScale(DISABLED_SCALE);
    } else {
        team = panel.addChild(Button::createButton("buttonBlue"));
        team->setText(kw::_(MY_TEAM_TEXT));
        keepCaptionInside(*team);
        team->addEventListener(Button::EVENT_CLICK, [onClick = std::move(onClick)](platform::Event&) {
            if (onClick) onClick();
        });
    }
    return team;
}

// Shrinks a caption that is too wide for its button and leaves one that fits alone. On a frame 200
// wide the room is 200 - 36 = 164, so a caption 205 wide is scaled by 0.8. The caption must
// already be set, since an empty one has no width and is skipped.
void StartScreen::keepCaptionInside(Button& button) {
    platform::DisplayObject* caption = button.flattenedTf();
    view::FrameClip* clip = button.viewMc();
    if (!caption || !clip) return;
    const auto c = caption->getBounds(&button);
    const auto b = clip->getBounds(&button);
    const double room = b.width - 2 * CAPTION_INSET;
    if (c.width <= room || c.width <= 0 || room <= 0) return;
    const double k = room / c.width;
    caption->setScale(caption->scaleX() * k);
    // Scaling can shift the caption, as it works from the caption's own origin. It is measured
    // again and moved so that its middle returns to where it was.
    const auto n = caption->getBounds(&button);
    caption->setPosition(caption->x() + (c.x + c.width / 2) - (n.x + n.width / 2),
                         caption->y() + (c.y + c.height / 2) - (n.y + n.height / 2));
}

// The instance is asked for before the bar is read, though its result is not used here. Without a
// bar or its background the answer is 0, and the layout starts from the top of the screen.
double StartScreen::topBarBottom() {
    TopMenuBar::instance();
    TopBar* top = TopMenuBar::topBar();
    return top && top->hBg ? top->hBg->height() : 0;
}

std::unique_ptr<platform::Sprite> StartScreen::makeButtonsPanel(double width, double height,
                                                                bool myTeamUnlocked,
                                                                std::function<void()> play,
                                                                std::function<void()> myTeam,
                                                                Button** playOut, Button** myTeamOut) {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    // Positions below are in units and the panel itself is scaled by s. A screen 1500 wide at a
    // scale of 1.5 is laid out as 1000 units.
    const double W = width / s, H = height / s;
    auto panel = std::make_unique<platform::Sprite>();
    panel->setScale(s);

    auto* rightBg = panel->addChild(assets.createImage("buttonRightBg"));
    rightBg->setScale(2);
    // The corner art runs 20 units past the side and 10 below the screen. The button positions
    // below take the same 20 and 10 off again, to centre each button in the part that can be seen.
    rightBg->setPosition(W - rightBg->width() + 20, H - rightBg->height() + 10);
    auto* leftBg = panel->addChild(assets.createImage("buttonRightBg"));
    leftBg->setScale(2);
    leftBg->setScaleX(-2);
    leftBg->setPosition(leftBg->width() - 20, H - leftBg->height() + 10);

    Button* playButton = panel->addChild(Button::createButton("buttonGreen"));
    playButton->setText(kw::_(PLAY_TEXT));
    keepCaptionInside(*playButton);
    playButton->setPosition(rightBg->x() + (rightBg->width() - 20 - playButton->width()) / 2,
                            rightBg->y() + (rightBg->height() - 10 - playButton->height()) / 2);
    playButton->addEventListener(Button::EVENT_CLICK, [play = std::move(play)](platform::Event&) {
        if (play) play();
    });
    Button* team = makeMyTeamButton(*panel, myTeamUnlocked, std::move(myTeam));
    // The mirrored art ends at its x, so its left edge is at -20, and adding 20 brings the count
    // back to the screen's edge. With art 300 wide and a button 200 wide, the button stands at
    // (280 - 200) / 2 = 40.
    const double left = leftBg->x() - leftBg->width();
    team->setPosition(left + 20 + (leftBg->width() - 20 - team->width()) / 2,
                      leftBg->y() + (leftBg->height() - 10 - team->height()) / 2);
    if (playOut) *playOut = playButton;
    if (myTeamOut) *myTeamOut = team;
    return panel;
}

bool StartScreen::myTeamUnlocked() const {
    return userLevel() >= MY_TEAM_LEVEL;
}

void StartScreen::createArrows() {
    const double s = view::AssetsManager::scale;
    // Halfway between the pager's top and the screen's bottom, so the pager must be placed
    // already. For a pager at 200 on a screen 800 high that is 500, plus the drop.
    const double midY = _dataScroller->y() + (_sheight - _dataScroller->y()) / 2 + ARROW_DROP * s;
    std::tie(_arrowLeft, _arrowRight) = pageArrows(*this, *_dataScroller, ARROW_SCALE_X, ARROW_SCALE_Y, midY,
                                                   _pulsing, [this] { hideArrow(); });
}

// Makes both arrows hidden; showArrows later decides which of them to show. Each listener holds a
// reference to the pager and its own copy of the moved callback, so the pager has to outlive the
// arrows' listeners. The arrows are added to pulsing so that the owner can stop their endless
// tweens before they go.
std::pair<platform::Image*, platform::Image*> StartScreen::pageArrows(
    platform::Sprite& screen, HScroller& pager, double scaleX, double scaleY, double y,
    std::vector<platform::DisplayObject*>& pulsing, std::function<void()> moved) {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    const double width = platform::NativeStage::instance().stageWidth();
    std::pair<platform::Image*, platform::Image*> arrows{nullptr, nullptr};
    for (bool leftSide : {true, false}) {
        auto arrow = assets.createImage("arrowTop");
        arrow->setScaleX(scaleX * s);
        // After the quarter turn the art's height lies along the screen's width, so flipping Y is
        // what makes the left arrow point the other way.
        arrow->setScaleY((leftSide ? -scaleY : scaleY) * s);
        arrow->setRotation(std::numbers::pi / 2);
        const double half = arrow->height() / 2;
        arrow->setPosition(leftSide ? half : width - half, y);
        arrow->setAlpha(0);
        arrow->setVisible(false);
        platform::Image* raw = screen.addChild(std::move(arrow));
        platform::Tweener::to(raw, ARROW_PULSE_S, {{"alpha", 0.5}}, {.repeat = -1, .yoyo = true});
        pulsing.push_back(raw);
        raw->addEventListener(platform::TouchEvent::TOUCH,
                              [&pager, leftSide, raw, moved](platform::Event& e) {
                                  auto* t = platform::TouchEvent::from(e);
                                  if (!t || !t->getTouch(raw, platform::TouchPhase::Began)) return;
                                  pager.to(pager.index + (leftSide ? -1 : 1));
                                  if (moved) moved();
                              });
        (leftSide ? arrows.first : arrows.second) = raw;
    }
    return arrows;
}

void StartScreen::hideArrow() {
    showArrows(_dataScroller, _arrowLeft, _arrowRight);
}

// Shows the arrows that lead somewhere. With three pages, page 0 has the right arrow, page 1 both
// and page 2 the left one. Arrows that have not been made yet are accepted and nothing happens.
void StartScreen::showArrows(const HScroller* pager, platform::Image* left, platform::Image* right) {
    if (!left || !right || !pager) return;
    const int index = pager->index, last = pager->pagesCount() - 1;
    if (index == 0) {
        left->setVisible(false);
        right->setVisible(true);
    } else if (index >= last) {
        left->setVisible(true);
        right->setVisible(false);
    } else {
        left->setVisible(true);
        right->setVisible(true);
    }
}

// Replaces the buttons with a strip and a blinking prompt, then starts the match at the first
// touch. Without text fields the prompt is missing, but the touch still works.
void StartScreen::firstUse() {
    auto& assets = view::AssetsManager::instance();
    _btnsContainer->setVisible(false);
    auto* strip = addChild(assets.createImage("MessageBg"));
    strip->setWidth(_swidth);
    strip->setHeight(BANNER_HEIGHT);
    strip->setPosition(0, _sheight - BANNER_HEIGHT);
    if (auto* fields = textFields())
        if (auto text = fitText(fields->_buttontf, kw::_(TOUCH_TEXT), _swidth, BANNER_HEIGHT)) {
            text->setPosition(0, _sheight - BANNER_HEIGHT);
            platform::Sprite* raw = addChild(std::move(text));
            raw->setAlpha(0.1);
            platform::Tweener::to(raw, BLINK_S, {{"alpha", 1}}, {.repeat = -1, .yoyo = true});
            _pulsing.push_back(raw);
        }
    auto& stage = platform::DisplayFramework::instance().stage();
    // The listener sits on the stage, not on this screen, so a touch anywhere counts. It captures
    // this screen, so its id is kept and the listener must be removed before the screen goes.
    _stageTouch = stage.addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
        auto* t = platform::TouchEvent::from(e);
        if (!t || !t->getTouch(nullptr, platform::TouchPhase::Began) || !_stageTouch) return;
        platform::DisplayFramework::instance().stage().removeEventListener(_stageTouch);
        // The listener is removed and its id cleared before the choice is reported. If the report
        // leads to dispose, nothing is left there to remove, and a further touch event stops at
        // the check above.
        _stageTouch = 0;
        UiSounds::play(Button::DEFAULT_SOUND);
        report(START_CLICKED);
    });
}

void StartScreen::backClickedHandler(platform::Event& event) {
    BaseStartScreen::backClickedHandler(event);
    report(QUIT_CLICKED);
}

void StartScreen::hide() {
    BaseStartScreen::hide();
}

// Can be called twice, as the second call returns at once. The stage listener and the tweens point
// at this screen or its children, so they are stopped while those still exist. The pointers are
// then cleared, and the base class is disposed last.
void StartScreen::dispose() {
    if (isDisposed()) return;
    // At shutdown the display framework may already be gone, so its stage is asked for only if it
    // still exists.
    if (_stageTouch && platform::DisplayFramework::exists())
        platform::DisplayFramework::instance().stage().removeEventListener(_stageTouch);
    _stageTouch = 0;
    for (auto* p : _pulsing) platform::Tweener::killTweensOf(p);
    _pulsing.clear();
    if (_btnsContainer) platform::Tweener::killTweensOf(_btnsContainer);
    if (_dataScroller) _dataScroller->destroyTweens();
    _dataScroller = nullptr;
    _btnsContainer = nullptr;
    _arrowLeft = _arrowRight = nullptr;
    _play = _myTeam = nullptr;
    BaseStartScreen::dispose();
}

}  // namespace ui

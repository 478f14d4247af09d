/*
 * Lays out a special step's briefing in reference units on one content sprite, then scales and
 * centres that sprite on the stage. The constructor looks up the world and the mission; init
 * stacks title, opponent block, difficulty label and objective rows downwards, using the measured
 * bottom of what is already placed. play asks the installed match maker for a screen, closes the
 * briefing and displays the match. The raw pointers to children stay usable until dispose clears
 * them.
 */
#include "ui/ObjectiveScreenAltern.h"

#include <algorithm>

#include "controller/TeamBuilder.h"
#include "kw/i18n/I18n.h"
#include "model/AlternUserTeamData.h"
#include "model/GameData.h"
#include "model/Mission.h"
#include "model/WorldAltern.h"
#include "model/WorldData.h"
#include "model/objective/SpecialObjective.h"
#include "platform/core/Debug.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/ObjectivePanel.h"
#include "ui/ObjectiveScreen.h"
#include "ui/ObjectiveStarPanel.h"
#include "ui/manage/TeamSkillPanel.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"

namespace ui {

namespace {
constexpr double TITLE_Y = 50;    // reference units
constexpr double GROUP_GAP = 50;  // from the title to the opponent
constexpr double BADGE_LOWER = 5;
constexpr double LABEL_SCALE = 3.25;
constexpr double LABEL_GAP = 10;
constexpr double LIST_GAP = 15;
constexpr double ROW_HEIGHT = 70;
// Counted in plate heights, so the space under the plate is half its height: a plate 80 high
// starts 120 above the bottom and leaves 40 free.
constexpr double PLATE_TOP_IN_HEIGHTS = 1.5;  // from the bottom

// Held in a function-local static, built on first use, so setMatchMaker does not depend on the
// order in which globals are initialised.
ObjectiveScreenAltern::MatchMaker& matchMaker() {
    static ObjectiveScreenAltern::MatchMaker maker;
    return maker;
}
}  // namespace

void ObjectiveScreenAltern::setMatchMaker(MatchMaker maker) {
    matchMaker() = std::move(maker);
}

Screen* ObjectiveScreenAltern::createMatch(int level, const model::WorldAltern& world, int step) {
    // An empty maker tests false; the null returned below then tells play that there is no match
    // to open.
    if (matchMaker()) return matchMaker()(level, world, step);
    platform::Debug::trace("special step " + std::to_string(step) + ": no special-world match to start");
    return nullptr;
}

ObjectiveScreenAltern::ObjectiveScreenAltern(const std::string& badgeName, Screen* bgScreen, int step,
                                             int shift)
    : Screen(true, true),
      _badgeName(badgeName),
      _bgScreen(bgScreen ? bgScreen->handle() : std::weak_ptr<Screen*>()),
      _bgRaw(bgScreen),
      _step(step),
      _shift(shift) {
    _assetsRegistered = true;
    model::WorldData::build();
    // Worlds hold five steps each: shift 5 gives world 2, where global step 7 is shown as step 2.
    _world = model::WorldData::getAlternWorldByRef(shift / 5 + 1);
    _mission = model::GameData::getSpecialMission(step);
}

ObjectiveScreenAltern::~ObjectiveScreenAltern() = default;

void ObjectiveScreenAltern::registerAssets() {
    ObjectiveScreen::registerBriefingArt({"bgPattern", "teamNameBg", "buttonClose", "pauseBg"});
    TeamSkillPanel::registerAssets();
}

// Only the first objective is asked. An empty list, an objective of another type or the
// NO_OPPONENT_LEVEL marker falls through to the world's minimum level, and to 0 when there is no
// world either.
int ObjectiveScreenAltern::opponentLevel() const {
    if (_mission && !_mission->achievments().empty())
        if (auto* o = dynamic_cast<const model::SpecialObjective*>(_mission->achievments().front().get());
            o && o->teamOpponentLevel() != model::SpecialObjective::NO_OPPONENT_LEVEL)
            return o->teamOpponentLevel();
    return _world ? _world->minimumLevel : 0;
}

void ObjectiveScreenAltern::init() {
    const double W = platform::NativeStage::instance().stageWidth();
    const double H = platform::NativeStage::instance().stageHeight();
    const double s = view::AssetsManager::scale;
    displayBg("bgPattern", "MessageBg");
    auto veil = std::make_unique<platform::Quad>(W, H, 0x000000);
    veil->setAlpha(VEIL_ALPHA);
    addChild(std::move(veil));

    auto* content = addChild(std::make_unique<platform::Sprite>());
    auto& assets = view::AssetsManager::instance();
    auto* panel = assets.getSkinnedObjectAs<ObjectivePanel>(ObjectivePanel::NAME);
    auto* stars = assets.getSkinnedObjectAs<ObjectiveStarPanel>(ObjectiveStarPanel::NAME);

    platform::DisplayObject* title = nullptr;
    if (panel && panel->_mainObjectiveDescTf)
        if (auto made = panel->_mainObjectiveDescTf->clone()->flattenCopy(kw::K_("Level %1", shownStep()))) {
            title = content->addChild(std::move(made));
            auto b = title->getBounds(content);
            ObjectiveScreen::placeBounds(title, content, (REFERENCE_WIDTH - b.width) / 2, TITLE_Y, false);
        }
    // Without a title the opponent block is still placed, as if a title of no height stood at
    // TITLE_Y.
    const double titleBottom =
        title ? title->getBounds(content).y + title->getBounds(content).height : TITLE_Y;

    controller::TeamBuilder builder;
    const model::AlternUserTeamData* opponent = builder.generateAlternAITeam(_step);
    double groupLeft = REFERENCE_WIDTH / 3, groupBottom = titleBottom + GROUP_GAP;
    if (opponent) {
        auto group = ObjectiveScreen::opponentPlate(opponent->name() + "_alternteamColor", _badgeName,
                                                    opponent->id(), BADGE_LOWER);
        auto* placed = content->addChild(std::move(group));
        // Measured twice: first for the width needed to centre the block, then again after the
        // move, because the label and the title are aligned to its final bounds.
        auto gb = placed->getBounds(content);
        ObjectiveScreen::placeBounds(placed, content, (REFERENCE_WIDTH - gb.width) / 2,
                                     titleBottom + GROUP_GAP, false);
        gb = placed->getBounds(content);
        groupLeft = gb.x;
        groupBottom = gb.y + gb.height;
        if (title) {
            auto tb = title->getBounds(content);
            // Only the title's horizontal position changes here. Its middle keeps the same height,
            // so titleBottom still holds.
            ObjectiveScreen::placeBounds(title, content, gb.x + gb.width / 2, tb.y + tb.height / 2, true);
        }
    }

    double labelBottom = groupBottom;
    if (stars && stars->_starObjectiveDescTfEmerald) {
        auto field = stars->_starObjectiveDescTfEmerald->clone();
        field->setHAlign(platform::HAlign::Left);
        // Cuts the style's taller box down to one line, so that the label's bounds carry no empty
        // second line.
        if (field->lineHeight() > 0) field->setHeight(field->lineHeight());
        if (auto label = field->flattenCopy(ObjectiveStarPanel::shownText(kw::_("Ultimate")))) {
            label->setScale(LABEL_SCALE);
            _difficultTf = content->addChild(std::move(label));
            ObjectiveScreen::placeBounds(_difficultTf, content, groupLeft, groupBottom + LABEL_GAP, false);
            auto lb = _difficultTf->getBounds(content);
            labelBottom = lb.y + lb.height;
        }
    }

    auto page = std::make_unique<platform::Sprite>();
    double y = 0, widest = 0;
    _gems.clear();
    if (_mission)
        for (const auto& objective : _mission->achievments()) {
            _gems.push_back(objective->isSuccess() ? "emeraldFull" : "emeraldEmpty");
            auto row = ObjectiveScreen::objectiveRow(*page, *objective,
                                                     static_cast<int>(ObjectiveStarPanel::Gem::Emerald), y);
            widest = std::max(widest, row.width);
            // ROW_HEIGHT is a minimum step: a row 50 high advances y by 70, one 90 high by 90, so
            // tall rows never overlap the next.
            y += std::max(ROW_HEIGHT, row.height);
        }
    _scrollH = content->addChild(std::make_unique<HScroller>(nullptr, nullptr, PAGE_WIDTH));
    _scrollH->addChildTouchable(std::move(page));
    // The rows share one left edge, and the widest of them decides where that edge lies.
    _scrollH->setX((REFERENCE_WIDTH - widest) / 2);
    _scrollH->setY(labelBottom + LIST_GAP);
    // It slides in from the right.
    _scrollH->setLocx(PAGE_WIDTH);

    double ph = 0;
    // playPlate fills in both _playBtn and the height that the position below needs.
    auto plate = ObjectiveScreen::playPlate([this] { play(); }, _playBtn, ph);
    plate->setPosition((REFERENCE_WIDTH - plate->getChildAt(0)->width()) / 2,
                       REFERENCE_HEIGHT - PLATE_TOP_IN_HEIGHTS * ph);
    _btnsContainer = content->addChild(std::move(plate));

    // Scaled only now, since everything above was measured in the content's own units. The offsets
    // split the spare room evenly: a layout 100 narrower than the stage starts 50 in.
    content->setScale(s);
    content->setX((W - REFERENCE_WIDTH * s) / 2);
    content->setY((H - REFERENCE_HEIGHT * s) / 2);

    createBackButton("buttonClose", std::nullopt, false);
    _scrollH->to(0);
}

void ObjectiveScreenAltern::play() {
    if (!_world) return;
    // The match is made before the briefing hides, and with no match the map behind stays as it
    // is.
    Screen* match = createMatch(opponentLevel(), *_world, _step);
    hide();
    if (!match) return;
    // The weak handle tells whether the background screen still exists; the raw pointer is used
    // only after that check.
    if (!_bgScreen.expired() && _bgRaw) _bgRaw->hide();
    match->display();
}

void ObjectiveScreenAltern::backClickedHandler(platform::Event& event) {
    Screen::backClickedHandler(event);
    hide();
}

void ObjectiveScreenAltern::hide() {
    // Stops the pager's slide before the screen starts to leave. The pointer is null before init
    // and after dispose.
    if (_scrollH) _scrollH->destroyTweens();
    Screen::hide();
}

void ObjectiveScreenAltern::hideTimeout() {
    Screen::hideTimeout();
    dispose();
}

void ObjectiveScreenAltern::dispose() {
    if (isDisposed()) return;
    // dispose can be reached without hide, so the tweens are stopped here too, while the pager
    // still exists.
    if (_scrollH) _scrollH->destroyTweens();
    _scrollH = nullptr;
    _difficultTf = nullptr;
    _btnsContainer = nullptr;
    _playBtn = nullptr;
    Screen::dispose();
}

}  // namespace ui

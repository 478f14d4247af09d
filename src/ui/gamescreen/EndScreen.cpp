/*
 * Shows the results of a match: the score and team bars on top, a pager with rewards, objectives,
 * goals and statistics, and the buttons below. The method init credits the profile, builds the
 * pages and starts the reveals of slot 0. Their end leads to rewardsArrived, which plays slot 1 if
 * objectives were met, and objectivesArrived or a timer then calls endSequence. The buttons stay
 * hidden until that point, or until a popup message has been answered. The display tree owns what
 * is drawn, while the members are plain pointers that dispose clears.
 */
#include "ui/gamescreen/EndScreen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controller/GameCenterManager.h"
#include "kw/utils/DateHelpers.h"
#include "model/BasePlayerData.h"
#include "model/Cache.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "model/objective/PerfectObjective.h"
#include "platform/display/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/TweenProperty.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "ui/Button.h"
#include "ui/HScroller.h"
#include "ui/ObjectiveStarPanel.h"
#include "ui/TopMenuBar.h"
#include "ui/gamescreen/EndScreenTfPanel.h"
#include "ui/ingame/Message.h"
#include "ui/main/SkinnedDisabledTextFields.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/SkinnedTextfields.h"

namespace ui {

namespace {
constexpr double TV_SCORE_TOP = 10;     // units below the panel's top
constexpr double TV_RAISE = 30;         // units the panel reaches up into the top bar
constexpr double PAGER_GAP = 5;         // px below the television panel
constexpr double CELL_GAP = 20;         // units between the coins and the cash cell
constexpr double AMOUNT_GAP = 20;       // units from an icon to its amount
constexpr double AMOUNT_WIDTH = 160;    // units
constexpr double REVEAL_GROW = 10;      // times the size a reveal starts at
constexpr double BUTTON_PAIR_GAP = 34;  // units between retry and my team
constexpr double DOTS_DROP = 75;        // units below the pager
constexpr double HINT_DROP = 20;        // units the arrow over my team moves
constexpr double HINT_S = 0.5;
constexpr double GOAL_PLATE_INSET = 8;  // units
constexpr double GOAL_ROW_GAP = 4;      // units
constexpr double GOALS_TOP = 60;        // units
constexpr double NARROW_GOALS = 400;    // units
constexpr double GOALS_RAISE = 35;      // units

// Gives null for a missing team as well as for an id the team does not have. The goals list relies
// on this to tell an own goal from a normal one.
const model::BasePlayerData* findPlayer(const model::UserTeamData* team, const std::string& id) {
    if (!team) return nullptr;
    for (const auto& p : team->players())
        if (p && p->id() == id) return p.get();
    return nullptr;
}
}  // namespace

// The side is clamped to 0 or 1 because it indexes the score array in init, and a negative coin
// total becomes 0. The call to createMessageList reaches this class's own version even when a
// subclass is being built, so a subclass has to call its own again.
EndScreen::EndScreen(const model::GameStats* stats, const model::GameSession* session,
                     const model::UserTeamData* leftTeam, const model::UserTeamData* rightTeam,
                     bool showObjective, int level, int totalGp, bool showMyTeam, bool showRetry,
                     bool showContinue, int homeStats, int awayStats, Screen* bgScreen, bool useSpecialRule,
                     int userSide)
    : StartScreen(leftTeam, rightTeam),
      _stats(stats),
      _session(session),
      _showObjective(showObjective),
      _level(level),
      _totalGp(std::max(0, totalGp)),
      _showMyTeam(showMyTeam),
      _showRetry(showRetry),
      _showContinue(showContinue),
      _homeStats(homeStats),
      _awayStats(awayStats),
      _bgScreen(bgScreen),
      _useSpecialRule(useSpecialRule),
      _userSide(std::clamp(userSide, 0, 1)) {
    // The choice goes out a second time once the fade has ended.
    _hiddenListener = addEventListener(HIDDEN_EVENT, [this](platform::Event&) {
        // Without a recorded choice, as when launchHardMission takes the screen down, nothing is
        // sent.
        if (!_currentEvent.empty()) dispatchEventWith(_currentEvent);
    });
    _popupInformation = Screen::create<GenericPopup>();
    createMessageList();
}

EndScreen::~EndScreen() = default;

void EndScreen::registerAssets() {
    StartScreen::registerAssets();
    auto& assets = view::AssetsManager::instance();
    // The check lets this run again, or after another screen has registered the same panel,
    // without a second registration.
    if (!assets.isRegistered(EndScreenTfPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<EndScreenTfPanel>(), EndScreenTfPanel::NAME);
    for (const char* name :
         {"tvBg", "buttonLeftBg", "buttonRed", "arrow", "coin", "cash", "goalBg", "goalNameBg"})
        registerSymbol(name);
    if (!assets.isRegistered(ObjectiveStarPanel::NAME))
        assets.registerSkinnedObject(std::make_unique<ObjectiveStarPanel>(), ObjectiveStarPanel::NAME);
    GenericPopup::registerAssets();
}

// Gives 0 to 3, one for each figure in which index 0 beats index 1; a tie wins nothing. A
// possession that is not finite counts as 0.5, which is 50 percent and so not a win.
int EndScreen::statisticsWon(const StatFigures& f) {
    const double possession = std::isfinite(f.possession) ? f.possession : 0.5;
    int won = 0;
    if (static_cast<int>(std::trunc(possession * 100)) > 50) ++won;
    if (f.shots[0] > f.shots[1]) ++won;
    if (f.onTarget[0] > f.onTarget[1]) ++won;
    return won;
}

// The flags follow the order of the mission's objectives: with true, false, true the rewards of
// index 0 and index 2 are added. If the two lists differ in length, the longer one's tail is
// ignored. The bonus for statistics comes on top, also when there is no mission.
uint32_t EndScreen::endStepCash(int level, const std::vector<bool>& justCompleted, int statsWon) {
    uint32_t cash = 0;
    const model::Mission* m = model::GameData::getMission(level, true);
    // A mission whose first objective is a PerfectObjective pays no cash for objectives here; only
    // the statistics count.
    const bool hardOpen = m && !m->achievments().empty() &&
                          dynamic_cast<const model::PerfectObjective*>(m->achievments().front().get());
    if (m && !hardOpen)
        for (size_t i = 0; i < m->achievments().size() && i < justCompleted.size(); ++i)
            if (justCompleted[i]) cash += model::GameData::getEndStepPPReward(level, static_cast<int>(i));
    // The product is kept from going below zero before the cast, since a negative number would
    // turn into a huge unsigned amount.
    cash += static_cast<uint32_t>(std::max(0, statsWon * model::GameData::getPpStatBonus(level)));
    return cash;
}

// In both pairs index 0 is the home side and index 1 the away side, the order statisticsWon
// compares them in. Without statistics the struct's defaults are returned.
EndScreen::StatFigures EndScreen::statFigures() const {
    StatFigures f;
    if (!_stats) return f;
    f.possession = _stats->getPosession(_homeStats);
    f.shots = {_stats->getShots(_homeStats, false), _stats->getShots(_awayStats, false)};
    f.onTarget = {_stats->getShots(_homeStats, true), _stats->getShots(_awayStats, true)};
    return f;
}

// Every credit of the results happens here, before any animation, and the profile is saved once
// after the last of them, so closing the game on the results loses no coin.
void EndScreen::doReward() {
    // Needs _justCompleted and its count, which init fills in just before the call.
    controller::GameCenterManager::checkDiamondsInAGame(_justCompletedCount);
    _endStepPPReward = endStepCash(_level, _justCompleted, statisticsWon(statFigures()));
    if (model::UserSession* user = profile()) {
        // The amount is capped at INT32_MAX before the cast, so a very large one cannot become
        // negative and take cash away.
        user->incrementPp(static_cast<int32_t>(std::min<uint32_t>(_endStepPPReward, INT32_MAX)), false);
        user->incrementGpWithBonus(_showContinue);
        user->save();
    }
    // The bar is refreshed after the credits, so that it can show the new balances.
    TopMenuBar::updateMenuBar();
}

// Both shares are cut, not rounded: 0.625 gives 62.5 and 37.5, shown as 62 and 37. A fraction that
// is not finite, which createStats passes when there are no statistics, gives 50 and 50.
std::array<int, 2> EndScreen::possession(double homeFraction) {
    if (!std::isfinite(homeFraction)) homeFraction = 0.5;
    const double home = homeFraction * 100;
    return {static_cast<int>(std::trunc(home)), static_cast<int>(std::trunc(100 - home))};
}

// The entries are looked up by key in displayMessage. A subclass can replace a text by writing to
// the same key after calling this.
void EndScreen::createMessageList() {
    _messageList[MESSAGE_SPECIAL_UNLOCK] = kw::_(SPECIAL_UNLOCK_TEXT);
    _messageList[MESSAGE_CONGRATULATIONS] = kw::_(CONGRATULATIONS_TEXT);
}

int EndScreen::pagesCount() const {
    return _swipe ? _swipe->pagesCount() : 0;
}

// The order matters here. Goals and rewards are credited before the pages that print them are
// built, the buttons exist before the pages and dots that must stay clear of them, and the reveals
// start once all their targets are in place.
void EndScreen::init() {
    auto& assets = view::AssetsManager::instance();
    auto& native = platform::NativeStage::instance();
    const double s = view::AssetsManager::scale;
    const double SW = native.stageWidth(), SH = native.stageHeight();
    _swidth = SW;
    _tfs = assets.getSkinnedObjectAs<EndScreenTfPanel>(EndScreenTfPanel::NAME);

    // Without a session the score shows as 0 - 0 and no goals are added.
    const std::array<uint32_t, 2> score = _session ? _session->scores() : std::array<uint32_t, 2>{0, 0};
    if (auto* user = profile())
        user->incGoals(static_cast<int32_t>(std::min<uint32_t>(score[_userSide], INT32_MAX)));
    // The checks come after the goals of this match have been added to the profile.
    controller::GameCenterManager::checkNumberOfGoals();
    controller::GameCenterManager::checkNumberOfDiamond();

    displayBg("bgPattern", "MessageBg", true);

    const double barH = topBarBottom();

    // The television panel with the final score.
    auto tv = std::make_unique<platform::Sprite>();
    auto* tvBg = tv->addChild(assets.createImage("tvBg"));
    tvBg->setScale(2);
    if (_tfs && _tfs->_endScoreTf)
        if (auto text =
                fitText(_tfs->_endScoreTf, std::to_string(score[0]) + " - " + std::to_string(score[1]),
                        tvBg->width(), tvBg->height() - TV_SCORE_TOP)) {
            text->setY(TV_SCORE_TOP);
            text->setAlpha(0.8);
            tv->addChild(std::move(text));
        }
    tv->setScale(s);
    // Centred after scaling, because the width read here must be the one on the stage.
    tv->setPosition(std::trunc((SW - tv->width()) / 2), barH - TV_RAISE);
    platform::Sprite* tvRaw = addChild(std::move(tv));
    const double tvBottom = tvRaw->y() + tvRaw->height();

    // The team bars.
    auto bars = std::make_unique<platform::Sprite>();
    auto* l = bars->addChild(assets.createImage("teamNameBg"));
    // Each bar keeps to its side of the television panel.
    const double room = (SW - tvRaw->width()) / 2;
    // A bar too wide for its side is shrunk to fit. With a stage of 1000 and a panel of 400 the
    // room is 300; a bar 300 wide at a scale of 1.5 would take 450, so its scale becomes 300 / 300
    // = 1.
    const double barScale = l->width() * s > room ? room / l->width() : s;
    l->setScale(barScale);
    auto* r = bars->addChild(assets.createImage("teamNameBg"));
    r->setScale(barScale);
    // The negative scale mirrors the bar about its origin, which is why it is placed at the
    // stage's right edge.
    r->setScaleX(-barScale);
    r->setX(SW);
    if (_leftT) createTeamColorBg(*l, *bars, *_leftT);
    if (_rightT) createTeamColorBg(*r, *bars, *_rightT, TEAM_COLOR_SUFFIX, true);
    bars->setY(barH + l->height() / 2);
    platform::Sprite* barsRaw = addChild(std::move(bars));

    // The panel is scaled by s itself, so it gets the stage size in units. It is built before the
    // pager because the room for the goals and the height of the dots depend on _firstBacking.
    createNavigation(SW / s, SH / s);

    std::unique_ptr<platform::Sprite> objectives;
    if (_showObjective) {
        // Without a mission the flags stay as they were and no objective is counted.
        if (model::Mission* m = model::GameData::getMission(_level))
            _justCompleted = m->objectivesJustCompleted();
        _justCompletedCount =
            static_cast<int>(std::count(_justCompleted.begin(), _justCompleted.end(), true));
        // Comes before createPanelRewards, which prints the cash worked out here. A subclass may
        // override both this and the list that follows.
        doReward();
        objectives = createDiamondsList();
    }

    // The pages.
    auto stats = createStats();
    const double statsW = stats->width();
    std::unique_ptr<platform::Sprite> goals;
    if (_stats && !_stats->goals().empty()) goals = createGoalsList();
    auto rewards = createPanelRewards();

    _swipe = addChild(std::make_unique<HScroller>(nullptr, nullptr, SW));
    // Set before the first page is selected, so each page change keeps the dots and arrows in
    // step.
    _swipe->_callout = [this] {
        updateDots();
        hideArrowOnPage();
    };
    const double pagerTop = std::max(tvBottom, barsRaw->y() + barsRaw->height()) + PAGER_GAP;
    _swipe->setX((SW - statsW) / 2);
    _swipe->setLocx(0);
    _swipe->setY(pagerTop);
    // With objectives and goals there are four pages: rewards, objectives, goals, statistics. With
    // neither, the statistics go under the rewards on a single page, which needs no dots or
    // arrows.
    const bool ownStatsPage = goals != nullptr || _showObjective;

    rewards->setX(std::trunc((statsW - rewards->width()) / 2));
    platform::Sprite* rewardsPage = _swipe->addChildTouchable(std::make_unique<platform::Sprite>());
    rewardsPage->addChild(std::move(rewards));
    if (objectives) {
        // Uses the width noted while the rows were added, which is in units and so has to be
        // multiplied by the list's scale.
        objectives->setX(std::trunc((statsW - _diamondListWidth * objectives->scaleX()) / 2 - 15 * s));
        platform::Sprite* page = _swipe->addChildTouchable(std::make_unique<platform::Sprite>());
        page->addChild(std::move(objectives));
    }
    if (goals) {
        const bool narrow = goals->width() / s < NARROW_GOALS;
        // The list does not scroll: a long one is shrunk to the room above the buttons.
        const double goalsBottom = goals->getBounds(goals.get()).bottom() * goals->scaleY();
        // What is left between the top of the list and the backing of the buttons. A list 500 high
        // with 400 of room is drawn at 0.8 of its scale; the test for room above zero keeps the
        // scale from becoming zero or negative.
        const double room = SH - (_firstBacking ? _firstBacking->height() * s : 0) - pagerTop - goals->y();
        if (goalsBottom > room && room > 0) goals->setScale(goals->scaleX() * room / goalsBottom);
        double gx = (statsW - goals->width()) / 2;
        if (narrow) {
            // A list with one column is placed as if the second were there. With a page of 800, a
            // list of 300 and a scale of 1 this gives (800 - 610) / 2 = 95 instead of 250.
            gx = (statsW - (goals->width() * 2 + 10 * s)) / 2;
            goals->setY(goals->y() - GOALS_RAISE * s);
        }
        goals->setX(std::trunc(gx));
        platform::Sprite* goalsPage = _swipe->addChildTouchable(std::make_unique<platform::Sprite>());
        goalsPage->addChild(std::move(goals));
    }
    stats->setY(stats->y() + STATS_DROP * s);
    if (ownStatsPage) {
        platform::Sprite* statsPage = _swipe->addChildTouchable(std::make_unique<platform::Sprite>());
        statsPage->addChild(std::move(stats));
    } else {
        rewardsPage->addChild(std::move(stats));
    }
    // The swipe area is stretched down to the stage's bottom, so a swipe below a short page also
    // turns it. It stays at least 1 high.
    if (auto* hit = _swipe->hitArea()) hit->setHeight(std::max(1.0, SH - pagerTop));
    _swipe->to(0);

    if (ownStatsPage) createDotsAndArrows();

    // The buttons were added before the pages and would otherwise lie under them and the swipe
    // area.
    setChildIndex(_btns, numChildren() - 1);
    TopMenuBar::addTo(*this);

    // Back stands in for the missing continue button: backClickedHandler ends in the same choice.
    if (!_showContinue) createBackButton("buttonBack", std::nullopt, true, 0.85);

    launchSequence(0);
    // After the reward: a match that meets the last objective is still paid as a normal one.
    if (model::Mission* m = model::GameData::getMission(_level)) m->isPerfectUnlock();
}

// Lists the objectives of the level's mission and of its alternative in one column and queues a
// reveal for each icon that is met. Fills _metIcons, _objectiveTexts, _objectiveRows and
// _diamondListWidth, all reset first.
std::unique_ptr<platform::Sprite> EndScreen::createDiamondsList() {
    auto list = std::make_unique<platform::Sprite>();
    auto* stars =
        view::AssetsManager::instance().getSkinnedObjectAs<ObjectiveStarPanel>(ObjectiveStarPanel::NAME);
    _metIcons.clear();
    _objectiveTexts.clear();
    _objectiveRows = 0;
    _diamondListWidth = 0;
    // Without the panel the list is empty and slot 1 gets nothing, so the sequence ends after the
    // rewards.
    if (!stars) return list;
    double y = 0;
    const ObjectiveStarPanel::RowLook look{.iconScale = ICON_SCALE,
                                           .textScale = 2,
                                           .textGap = OBJECTIVE_TEXT_GAP,
                                           .textDrop = OBJECTIVE_TEXT_DROP,
                                           .maxWidth = objectivesRoom(1),
                                           .litShown = false};
    for (const model::Mission* mission :
         {model::GameData::getMission(_level), model::GameData::getAlternativeMission(_level)}) {
        if (!mission) continue;
        // The first objective decides the gem for all rows of its mission.
        const bool ruby = !mission->achievments().empty() &&
                          dynamic_cast<const model::PerfectObjective*>(mission->achievments().front().get());
        for (const auto& objective : mission->achievments()) {
            auto row = stars->addRow(*list, objective->description(),
                                     ruby ? ObjectiveStarPanel::Gem::Ruby : ObjectiveStarPanel::Gem::Diamond,
                                     objective->isSuccess(), y, look);
            if (row.on) _metIcons.push_back(row.on);
            if (row.text) _objectiveTexts.push_back(row.text);
            _diamondListWidth = std::max(_diamondListWidth, row.width);
            y += row.height + ROW_GAP;
            ++_objectiveRows;
        }
    }
    // The rows are laid out in units, and the whole list is scaled once at the end.
    list->setScale(view::AssetsManager::scale);

    const double SW = platform::NativeStage::instance().stageWidth();
    const double SH = platform::NativeStage::instance().stageHeight();
    std::vector<Reveal> reveals;
    const int n = static_cast<int>(_metIcons.size());
    for (int k = 0; k < n; ++k) {
        Reveal r;
        r.targeto = _metIcons[static_cast<size_t>(k)];
        r.duration = REVEAL_S;
        r.properties = {{"x", SW}, {"y", SH}, {"scale", ICON_SCALE * REVEAL_GROW}};
        r.delay = FIRST_ICON_DELAY_S + (n > 1 ? REVEAL_STAGGER_S * k : 0);
        // The last icon has the longest delay, so its end is taken as the end of the slot. If no
        // objective is met there is no reveal and objectivesArrived is not called.
        if (k == n - 1) r.onComplete = [this, n] { objectivesArrived(n); };
        reveals.push_back(std::move(r));
    }
    // Slot 1 waits until rewardsArrived launches it.
    addToSequence(std::move(reveals), 1);
    return list;
}

// Ends the sequence first and turns the page afterwards, both after a pause. The special message
// needs exactly SPECIAL_UNLOCK_ICONS icons, a match without special rules and a continue button; a
// single icon passes no callback.
void EndScreen::objectivesArrived(int icons) {
    later(NEXT_PAGE_MS, [this, icons] {
        if (icons > 1)
            endSequence([this, icons] {
                if (icons == SPECIAL_UNLOCK_ICONS && !_useSpecialRule && _showContinue)
                    displayMessage(MESSAGE_SPECIAL_UNLOCK);
            });
        else
            endSequence();
        if (_swipe) _swipe->to(_swipe->index + 1);
    });
}

// Holds the buttons back by raising _waitForDisplayMessages, which endSequence reads right after
// its callback. From then on the popup's OK has to call showNavigations, or the player would have
// no buttons.
void EndScreen::displayMessage(const std::string& key) {
    if (!_popupInformation) return;
    _waitForDisplayMessages = true;
    std::vector<std::string> captions{kw::_(OK_TEXT)};
    std::vector<GenericPopup::Callback> calls{GenericPopup::call([this] {
        showNavigations();
        if (_popupInformation) _popupInformation->hide();
    })};
    // Captions and calls are matched by position, so both lists must grow together. Only the
    // special message offers the second button, which starts the hard mission.
    if (key == MESSAGE_SPECIAL_UNLOCK) {
        captions.push_back(kw::_(GO_TEXT));
        calls.push_back(GenericPopup::call([this] { launchHardMission(); }));
    }
    _popupInformation->prepare(kw::_(INFORMATION_TEXT), _messageList[key], captions, calls, MESSAGE_HEIGHT,
                               false, {GenericPopup::GREEN_BTN, GenericPopup::BLUE_BTN});
    _popupInformation->display(false);
}

// The Hard mission at once: the results and the finished match go without a choice event.
void EndScreen::launchHardMission() {
    if (_popupInformation) _popupInformation->hide();
    // Counts as lost without a session, on a draw and when the winner is not side 0.
    const bool fromLostGame = !_session || _session->isDraw() || _session->winner() != 0;
    // The launcher and the level are copied before hide() takes the screen down, so the call at
    // the end does not depend on this screen's fields.
    HardMissionLauncher launch = _launchHard;
    const int level = _level;
    hide();
    // The finished match is optional; the letters of its messages are unregistered only when there
    // is one to hide.
    if (_bgScreen) {
        _bgScreen->hide();
        Message::unregisterLetters();
    }
    if (launch) launch(level, fromLostGame);
}

// Lays out three rows, each with the home value, the label and the away value, in units, and
// scales the page at the end. Without statistics the shots read 0 and possession 50 to 50.
std::unique_ptr<platform::Sprite> EndScreen::createStats() {
    auto page = std::make_unique<platform::Sprite>();
    auto* fields = textFields();
    const view::CachedTextField* label = fields ? fields->_commonTf : nullptr;
    const view::CachedTextField* value = _tfs ? _tfs->_greenTf : nullptr;
    const double s = view::AssetsManager::scale;
    // A fixed height keeps the rows apart when there is no text style to measure.
    const double rowH = label ? label->height() : 30;
    auto p = possession(_stats ? _stats->getPosession(_homeStats) : NAN);
    struct Row {
        const char* text;
        std::string home, away;
    };
    std::vector<Row> rows = {
        {SHOTS_ON_TARGET_TEXT, std::to_string(_stats ? _stats->getShots(_homeStats, true) : 0),
         std::to_string(_stats ? _stats->getShots(_awayStats, true) : 0)},
        {SHOTS_TEXT, std::to_string(_stats ? _stats->getShots(_homeStats, false) : 0),
         std::to_string(_stats ? _stats->getShots(_awayStats, false) : 0)},
        {POSSESSION_TEXT, std::to_string(p[0]) + " %", std::to_string(p[1]) + " %"},
    };
    double y = 0;
    for (const Row& row : rows) {
        if (auto t = fitText(value, row.home, STAT_VALUE_WIDTH, rowH)) {
            t->setPosition(0, y);
            page->addChild(std::move(t));
        }
        if (auto t = fitText(label, kw::_(row.text), STAT_LABEL_WIDTH, rowH)) {
            t->setPosition(STAT_LABEL_X, y);
            page->addChild(std::move(t));
        }
        if (auto t = fitText(value, row.away, STAT_VALUE_WIDTH, rowH)) {
            t->setPosition(STAT_AWAY_X, y);
            page->addChild(std::move(t));
        }
        // Moves on even when a text could not be made, so the rows that follow keep their places.
        y += rowH;
    }
    page->setScale(s);
    return page;
}

// Builds one cell for the coins and one for the cash, and queues their reveals in slot 0. It must
// run after doReward, because _endStepPPReward is read here and not later.
std::unique_ptr<platform::Sprite> EndScreen::createPanelRewards() {
    auto& assets = view::AssetsManager::instance();
    auto list = std::make_unique<platform::Sprite>();
    std::vector<Reveal> reveals;
    double y = 0;
    const double SW = platform::NativeStage::instance().stageWidth();
    const double SH = platform::NativeStage::instance().stageHeight();
    int k = 0;
    for (auto [icon, amount, style] :
         {std::tuple{"coin", _totalGp, _tfs ? _tfs->_goldsTf : nullptr},
          std::tuple{"cash", static_cast<int>(_endStepPPReward), _tfs ? _tfs->_ppTf : nullptr}}) {
        auto cell = std::make_unique<platform::Sprite>();
        auto* img = cell->addChild(assets.createImage(icon));
        img->setScale(2);
        // Offsets the pivot at the image's scale of 2, so that the picture starts at the cell's
        // corner: a pivot at 15 gives a position of 30, and 30 - 15 * 2 = 0.
        img->setPosition(img->pivotX() * 2, img->pivotY() * 2);
        const double ih = img->height();
        if (auto text = fitText(style, "+" + std::to_string(amount), AMOUNT_WIDTH, ih, true)) {
            text->setPosition(img->width() + AMOUNT_GAP, 0);
            cell->addChild(std::move(text));
        }
        cell->setY(y);
        y += cell->height() + CELL_GAP;
        platform::Sprite* raw = list->addChild(std::move(cell));
        Reveal r;
        r.targeto = raw;
        r.duration = REVEAL_S;
        r.properties = {{"x", SW}, {"y", SH}, {"scale", REVEAL_GROW}};
        r.delay = k * REVEAL_STAGGER_S;
        // The second cell starts one stagger after the first and has the same duration, so it is
        // the one to report the end of the slot.
        if (k == 1) r.onComplete = [this] { rewardsArrived(); };
        reveals.push_back(std::move(r));
        ++k;
    }
    list->setScale(view::AssetsManager::scale * 2 / 2);
    addToSequence(std::move(reveals), 0);
    return list;
}

// Turns to the next page after a pause. If objectives were met their reveals take over, and
// objectivesArrived ends the sequence; otherwise it ends here after a second pause.
void EndScreen::rewardsArrived() {
    later(NEXT_PAGE_MS, [this] {
        if (_swipe) _swipe->to(_swipe->index + 1);
        if (_showObjective && !_propSequence[1].empty()) {
            launchSequence(1);
            return;
        }
        later(NAVIGATION_MS, [this] { endSequence(); });
    });
}

// Expects _stats to be set; init calls it only when there is at least one goal. Each goal takes a
// line of its own in the order of the list, home goals in the left column and away goals in the
// right one.
std::unique_ptr<platform::Sprite> EndScreen::createGoalsList() {
    auto& assets = view::AssetsManager::instance();
    auto* fields = textFields();
    const double s = view::AssetsManager::scale;
    auto list = std::make_unique<platform::Sprite>();
    double y = GOALS_TOP;
    for (const model::GoalStat& goal : _stats->goals()) {
        const bool home = goal.side == 0;
        const model::UserTeamData* scorers = home ? _leftT : _rightT;
        const model::UserTeamData* side = home ? _leftT : _rightT;
        std::string name;
        // The scorer is looked up first in the team the goal counts for. If he is found in the
        // other team it is an own goal and the name gets " - OG"; if he is in neither, the bare id
        // is shown.
        if (const model::BasePlayerData* p = findPlayer(scorers, goal.playerId)) {
            name = p->name();
        } else if (const model::BasePlayerData* o = findPlayer(home ? _rightT : _leftT, goal.playerId)) {
            name = o->name() + " - OG";
        } else {
            name = goal.playerId;
        }
        auto row = std::make_unique<platform::Sprite>();
        auto plate = assets.createImage("goalNameBg");
        const double pw = plate->width(), phh = plate->height();
        auto box = std::make_unique<platform::Sprite>();
        auto* boxBg = box->addChild(assets.createImage("goalBg"));
        if (side) {
            auto* colour = box->addChild(assets.createImage(side->id() + GOAL_COLOR_SUFFIX));
            colour->setPosition(4, 1);
            if (_tfs)
                if (auto t =
                        fitText(_tfs->_scoreGoalTf, kw::DateHelpers::timestampToString(goal.goalTs, 1000, 1),
                                colour->width(), colour->height())) {
                    t->setPosition(5, 1);
                    box->addChild(std::move(t));
                }
        }
        const double bw = boxBg->width();
        auto plateHolder = std::make_unique<platform::Sprite>();
        if (home) {
            // The plate is mirrored for the home side and moved by its own width, so it still
            // covers the stretch from 0 to pw.
            plate->setScaleX(-1);
            plate->setX(pw);
        }
        plateHolder->addChild(std::move(plate));
        if (fields)
            if (auto t =
                    fitText(fields->_commonTf, kw::K_("%1", name), pw - GOAL_PLATE_INSET * 2, phh, true)) {
                t->setX(home ? GOAL_PLATE_INSET * 2 : GOAL_PLATE_INSET / 2);
                plateHolder->addChild(std::move(t));
            }
        plateHolder->setY(3);
        // Home rows have the name first and the time box after it, away rows the reverse, so the
        // boxes of both columns face the middle.
        if (home) {
            row->addChild(std::move(plateHolder));
            box->setX(pw);
            row->addChild(std::move(box));
        } else {
            row->addChild(std::move(box));
            plateHolder->setX(bw);
            row->addChild(std::move(plateHolder));
        }
        const double rowW = pw + bw;
        // An away row starts one row width plus 10 units to the right. The line height y is shared
        // by both columns.
        row->setPosition(home ? 0 : rowW + 10 * s / s, y);
        y += boxBg->height() + GOAL_ROW_GAP;
        list->addChild(std::move(row));
    }
    list->setScale(s);
    return list;
}

// Takes the stage size in units, since the panel carries the scale. My team brings retry with it
// on the left, retry alone gets the mirrored backing, and continue goes on the right in either
// case. The first backing made is kept in _firstBacking for measuring the height of the panel.
void EndScreen::createNavigation(double W, double H) {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    auto panel = std::make_unique<platform::Sprite>();
    panel->setScale(s);
    const int level = userLevel();
    if (_showMyTeam) {
        auto* bg = panel->addChild(assets.createImage("buttonLeftBg"));
        bg->setScale(2);
        bg->setPosition(20, H - bg->height() + 10);
        _firstBacking = bg;
        _retry = panel->addChild(Button::createButton("buttonRed"));
        _retry->setText(kw::_(RETRY_TEXT));
        keepCaptionInside(*_retry);
        _retry->setPosition(bg->x() + 10, bg->y() + (bg->height() - 10 - _retry->height()) / 2);
        _retry->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { choose(RETRY_CLICKED); });
        _myTeamBtn = StartScreen::makeMyTeamButton(*panel, level >= StartScreen::MY_TEAM_LEVEL,
                                                   [this] { choose(MY_TEAM_CLICKED); });
        _myTeamBtn->setPosition(_retry->x() + _retry->width() + BUTTON_PAIR_GAP,
                                bg->y() + (bg->height() - 10 - _myTeamBtn->height()) / 2);
        // The arrow points out my team when there is no continue button and the level has opened
        // it. Its tween repeats without end, so dispose has to stop it.
        if (!_showContinue && level >= MY_TEAM_LEVEL) {
            auto* hint = panel->addChild(assets.createImage("arrow"));
            hint->setPosition(_myTeamBtn->x() + _myTeamBtn->width() / 2, _myTeamBtn->y() - HINT_DROP);
            platform::Tweener::to(hint, HINT_S, {{"y", hint->y() + HINT_DROP}}, {.repeat = -1, .yoyo = true});
            _hintArrow = hint;
        }
    } else if (_showRetry) {
        auto* bg = panel->addChild(assets.createImage("buttonRightBg"));
        bg->setScale(2);
        bg->setScaleX(-2);
        // The mirrored backing reaches 20 units past the stage's left edge: at a width of 300 it
        // is placed at 280 and runs back to -20.
        bg->setPosition(bg->width() - 20, H - bg->height() + 10 - 10);
        _firstBacking = bg;
        _retry = panel->addChild(Button::createButton("buttonRed"));
        _retry->setText(kw::_(RETRY_TEXT));
        keepCaptionInside(*_retry);
        _retry->setPosition(20 + (bg->width() - 20 - _retry->width()) / 2,
                            bg->y() + (bg->height() - 10 - _retry->height()) / 2);
        _retry->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { choose(RETRY_CLICKED); });
    }
    if (_showContinue) {
        auto* bg = panel->addChild(assets.createImage("buttonRightBg"));
        bg->setScale(2);
        bg->setPosition(W - bg->width() + 20, H - bg->height() + 10 - 10);
        if (!_firstBacking) _firstBacking = bg;
        _continue = panel->addChild(Button::createButton("buttonGreen"));
        _continue->setText(kw::_(CONTINUE_TEXT));
        keepCaptionInside(*_continue);
        // Centred on the part of the backing that can be seen, which leaves out the 20 units past
        // the stage's right edge.
        _continue->setPosition(bg->x() + (bg->width() - 20 - _continue->width()) / 2,
                               bg->y() + (bg->height() - 10 - _continue->height()) / 2);
        _continue->addEventListener(Button::EVENT_CLICK, [this](platform::Event&) { continueHandler(); });
    }
    // Stays hidden until showNavigations, so no choice can be tapped while the rewards still come
    // in.
    panel->setVisible(false);
    _btns = addChild(std::move(panel));
}

// Needs the pager with all its pages added, since the dots are counted from them once and not
// again later.
void EndScreen::createDotsAndArrows() {
    auto& assets = view::AssetsManager::instance();
    const double s = view::AssetsManager::scale;
    const double SW = platform::NativeStage::instance().stageWidth();
    const int pages = _swipe->pagesCount();
    const double d = DOT_RADIUS * 2 * s;
    // The gaps are as wide as a dot: 4 pages with dots of 10 take 40 + 30 = 70, and the dots start
    // at 0, 20, 40 and 60.
    const double rowW = pages * d + (pages - 1) * d;
    // Below the lowest page's drawing (the pager's swipe area reaches the stage's bottom), and
    // always above the buttons, so that the player sees which page shows.
    double pagesBottom = _swipe->y();
    for (int i = 0; i < _swipe->numChildren(); ++i) {
        platform::DisplayObject* page = _swipe->getChildAt(i);
        // The swipe area reaches down to the stage's bottom and would push the dots off the pages
        // if it were measured.
        if (page == _swipe->hitArea()) continue;
        const auto b = page->getBounds(_swipe);
        if (b.height > 0) pagesBottom = std::max(pagesBottom, _swipe->y() + b.y + b.height);
    }
    double dotsY = pagesBottom + DOTS_DROP * s;
    // Keeps the dots at least two diameters above the backing of the buttons, even when a page is
    // long.
    if (_btns && _firstBacking) dotsY = std::min(dotsY, _btns->y() + _firstBacking->y() * s - d * 2);
    for (int i = 0; i < pages; ++i) {
        auto* dot = addNew<platform::Canvas>();
        dot->beginFill(0xffffff);
        dot->drawCircle(DOT_RADIUS * s, DOT_RADIUS * s, DOT_RADIUS * s);
        dot->endFill();
        dot->setPosition(std::trunc((SW - rowW) / 2 + i * 2 * d), std::trunc(dotsY));
        dot->setTouchable(false);
        _dots.push_back(dot);
    }
    updateDots();
    for (bool leftSide : {true, false}) {
        auto arrow = assets.createImage("arrowTop");
        arrow->setScaleX((leftSide ? -3 : 3) * s);
        arrow->setScaleY((1.4 + 3) * s);
        arrow->setRotation(std::numbers::pi / 2);
        const double half = arrow->width() / 2;
        arrow->setPosition(leftSide ? half : SW - half, _swipe->y() - 30 + arrow->height() / 2 + 60 * s);
        arrow->setAlpha(0);
        // The pulse runs from the start on a hidden arrow; hideArrowOnPage makes it visible once
        // the buttons are there.
        arrow->setVisible(false);
        platform::Image* raw = addChild(std::move(arrow));
        platform::Tweener::to(raw, ARROW_PULSE_S, {{"alpha", 0.5}}, {.repeat = -1, .yoyo = true});
        _tweened.push_back(raw);
        raw->addEventListener(platform::TouchEvent::TOUCH, [this, leftSide, raw](platform::Event& e) {
            auto* t = platform::TouchEvent::from(e);
            // Reacts to the start of a touch only, so one tap turns one page, and does nothing
            // once the pager is gone.
            if (!t || !t->getTouch(raw, platform::TouchPhase::Began) || !_swipe) return;
            _swipe->to(_swipe->index + (leftSide ? -1 : 1));
            hideArrowOnPage();
        });
        (leftSide ? _arrowL : _arrowR) = raw;
    }
}

// Also runs from the pager's callout before any dot exists, and then the loop has nothing to do.
void EndScreen::updateDots() {
    if (!_swipe) return;
    for (size_t i = 0; i < _dots.size(); ++i)
        _dots[i]->setAlpha(static_cast<int>(i) == _swipe->index ? 1 : 0.3);
}

// Does nothing until showNavigations has raised _navigationShowed, so the arrows do not invite a
// swipe during the reveals. A page between the first and the last shows both.
void EndScreen::hideArrowOnPage() {
    if (!_navigationShowed || !_arrowL || !_arrowR || !_swipe) return;
    const int index = _swipe->index, last = _swipe->pagesCount() - 1;
    if (index == 0) {
        _arrowL->setVisible(false);
    } else if (index == last) {
        _arrowR->setVisible(false);
    } else {
        _arrowL->setVisible(true);
        _arrowR->setVisible(true);
    }
}

// Replaces what the slot held instead of adding to it. A slot number outside 0 and 1 is moved to
// the nearer of the two.
void EndScreen::addToSequence(std::vector<Reveal> list, int slot) {
    _propSequence[std::clamp(slot, 0, 1)] = std::move(list);
}

void EndScreen::launchSequence(int slot) {
    // The list is taken out of the slot, so each slot plays once. The clear puts the moved vector
    // into a known empty state, which rewardsArrived tests for slot 1.
    auto list = std::move(_propSequence[std::clamp(slot, 0, 1)]);
    _propSequence[std::clamp(slot, 0, 1)].clear();
    for (Reveal& r : list) {
        // A reveal without a target is dropped together with its onComplete, so whatever waits on
        // that call would not run.
        if (!r.targeto) continue;
        std::vector<platform::TweenProperty> values;
        for (auto& [k, v] : r.properties) values.push_back(platform::tweenProperty(r.targeto, k, v));
        platform::TweenOptions o;
        o.delay = r.delay;
        platform::DisplayObject* target = r.targeto;
        // The target becomes visible when its tween starts, after the delay, and not before. The
        // lambda holds copies because the list is gone when this method returns.
        o.onStart = [this, target, start = r.onStart] {
            showItem(target);
            if (start) start();
        };
        o.onComplete = r.onComplete;
        // Noted so that dispose can stop the tween before the target goes away.
        _tweened.push_back(target);
        if (r.isFrom)
            platform::Tweener::from(platform::tweenTarget(target), r.duration, std::move(values), o);
        else
            platform::Tweener::to(platform::tweenTarget(target), r.duration, std::move(values), o);
    }
}

void EndScreen::showItem(platform::DisplayObject* item) {
    if (item) item->setVisible(true);
}

// A callback that is passed in is kept, and a later call without one runs it again. It runs before
// the flag is tested, so a message it opens can still hold the buttons back.
void EndScreen::endSequence(std::function<void()> callback) {
    if (callback) _endCallback = std::move(callback);
    if (_endCallback) _endCallback();
    if (!_waitForDisplayMessages) showNavigations();
    hideArrowOnPage();
    dispatchEventWith(ALL_REWARDS_DISPLAYED);
}

// Hides both arrows first; hideArrowOnPage decides about them again, now that _navigationShowed is
// set. Without the panel, as after dispose, nothing happens.
void EndScreen::showNavigations() {
    if (!_btns) return;
    if (_arrowL) _arrowL->setVisible(false);
    if (_arrowR) _arrowR->setVisible(false);
    _btns->setVisible(true);
    _navigationShowed = true;
    // The panel slides up from below by the height of its backing: 120 units at a scale of 1.5 are
    // 180 on the stage.
    const double drop = _firstBacking ? _firstBacking->height() * _btns->scaleY() : 0;
    platform::Tweener::from(_btns, NAVIGATION_SLIDE_S, {{"y", _btns->y() + drop}});
}

// Makes the popup again if it is gone and fills it in, but leaves display() to the caller. It does
// not raise _waitForDisplayMessages, so the buttons do not wait for the answer.
GenericPopup& EndScreen::preparedInformation(const std::string& text, std::function<void()> ok) {
    if (!_popupInformation) _popupInformation = Screen::create<GenericPopup>(false);
    _popupInformation->prepare(kw::_(INFORMATION_TEXT), text, {kw::_(OK_TEXT)},
                               {GenericPopup::call([this, ok = std::move(ok)] {
                                   if (ok) ok();
                                   // Tested again because the callback before it may have taken
                                   // the popup away.
                                   if (_popupInformation) _popupInformation->hide();
                               })},
                               MESSAGE_HEIGHT);
    return *_popupInformation;
}

void EndScreen::choose(const char* event) {
    report(event);
}

void EndScreen::continueHandler() {
    choose(CONTINUE_CLICKED);
}

// After the base's own handling, back is reported as continue, so listeners need no separate case
// for it.
void EndScreen::backClickedHandler(platform::Event& event) {
    StartScreen::backClickedHandler(event);
    continueHandler();
}

// The popup is hidden by a call of its own before the base hides the screen.
void EndScreen::hide() {
    if (_popupInformation) _popupInformation->hide();
    StartScreen::hide();
}

// Can be called twice. Listener and tweens go first, while their targets still exist, then the
// pointers are cleared, and the base comes last.
void EndScreen::dispose() {
    if (isDisposed()) return;
    if (_hiddenListener) removeEventListener(_hiddenListener);
    _hiddenListener = 0;
    for (const void* t : _tweened) platform::Tweener::killTweensOf(t);
    _tweened.clear();
    // The button panel and the hint arrow are not in _tweened, so their tweens are stopped one by
    // one.
    if (_btns) platform::Tweener::killTweensOf(_btns);
    if (_hintArrow) platform::Tweener::killTweensOf(_hintArrow);
    if (_swipe) _swipe->destroyTweens();
    // The delayed steps test these pointers before using them, so they must be null once the
    // children are gone.
    _swipe = nullptr;
    _btns = nullptr;
    _firstBacking = nullptr;
    _retry = _myTeamBtn = _continue = nullptr;
    _dots.clear();
    _arrowL = _arrowR = nullptr;
    _hintArrow = nullptr;
    _tfs = nullptr;
    _metIcons.clear();
    _objectiveTexts.clear();
    if (_popupInformation) _popupInformation->dispose();
    _popupInformation = nullptr;
    StartScreen::dispose();
}

}  // namespace ui

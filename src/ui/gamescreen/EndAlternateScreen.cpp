/*
 * Fills in the parts of EndScreen that differ for a step of a special world: the message texts,
 * the reward, the list of emeralds and the closing message. The base's init runs doReward first
 * and then createDiamondsList, which queues the emerald reveals in slot 1 of the sequences. When
 * the last reveal completes, emeraldsArrived ends the sequence, may show a message and turns the
 * page. The world passed to the constructor may be null, and then nothing is credited.
 */
#include "ui/gamescreen/EndAlternateScreen.h"

#include <algorithm>
#include <cmath>

#include "model/Cache.h"
#include "model/GameData.h"
#include "model/GameStats.h"
#include "model/Mission.h"
#include "model/UserSession.h"
#include "model/WorldAltern.h"
#include "model/WorldCupUserTeamData.h"
#include "platform/stage/NativeStage.h"
#include "ui/HScroller.h"
#include "ui/ObjectiveStarPanel.h"
#include "ui/TopMenuBar.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"

namespace ui {

namespace {
constexpr double REVEAL_GROW = 10;  // times the size an emerald comes in at
constexpr double HALF = 50;         // percent of possession
}  // namespace

EndAlternateScreen::EndAlternateScreen(const model::GameStats* stats, const model::GameSession* session,
                                       const model::UserTeamData* leftTeam,
                                       const model::UserTeamData* rightTeam, bool showObjective, int level,
                                       int totalGp, bool showMyTeam, bool showRetry, bool showContinue,
                                       int homeStats, int awayStats, int step,
                                       const model::WorldAltern* world, bool alreadyDone)
    : EndScreen(stats, session, leftTeam, rightTeam, showObjective, level, totalGp, showMyTeam, showRetry,
                showContinue, homeStats, awayStats),
      _step(step),
      _fromWorld(world),
      _alreadyDone(alreadyDone) {
    // The base built its own list before the world was known.
    createMessageList();
}

// An unknown key gives a reference to one shared empty string and adds no entry to the list, so
// callers can simply test the result with empty().
const std::string& EndAlternateScreen::message(const std::string& key) const {
    static const std::string none;
    auto it = _messageList.find(key);
    return it == _messageList.end() ? none : it->second;
}

// Writes both unlock keys on each call, with an empty text for the one that does not apply. The
// team goes first: a reward with a team and 5 gold yields the team text alone, so displayMessage
// has at most one of them to show.
void EndAlternateScreen::createMessageList() {
    EndScreen::createMessageList();
    const model::WorldReward reward = _fromWorld ? _fromWorld->elementsUnlocked : model::WorldReward{};
    _messageList[MESSAGE_SPECIAL_UNLOCK] =
        reward.worldCupTeam ? kw::K_(TEAM_UNLOCKED_TEXT, reward.worldCupTeam->name()) : std::string();
    _messageList[MESSAGE_GOLD_UNLOCK] = !reward.worldCupTeam && reward.gold != 0
                                            ? kw::K_(GOLD_WON_TEXT, std::to_string(reward.gold))
                                            : std::string();
}

// The result runs from 0 to 3, and a tie wins nothing. Possession is cut to whole percent before
// the test, so 0.509 becomes 50 and does not count as above half. A share that is not finite is
// not counted either.
int EndAlternateScreen::wonStatistics(const model::GameStats& stats, int home, int away) {
    int won = 0;
    const double share = stats.getPosession(home);
    if (std::isfinite(share) && std::trunc(share * 100) > HALF) ++won;
    if (stats.getShots(home, false) > stats.getShots(away, false)) ++won;
    if (stats.getShots(home, true) > stats.getShots(away, true)) ++won;
    return won;
}

// A robot step has no story objective: no objective cash, nothing for the diamonds check.
void EndAlternateScreen::doReward() {
    model::UserSession* user = profile();
    // Without a profile or a world _reward and _endStepPPReward keep the values they had.
    if (!user || !_fromWorld) return;
    const int won = _stats ? wonStatistics(*_stats, _homeStats, _awayStats) : 0;
    const int32_t cash = won * model::GameData::getPpStatBonus(_level);
    _reward = SpecialProgression::reward(*user, *_fromWorld, _alreadyDone, cash, _showContinue);
    // The cash cell of the rewards page prints this field, so it takes the cash that the reward
    // call returned and not the amount handed in.
    _endStepPPReward = static_cast<uint32_t>(_reward.cash);
    TopMenuBar::updateMenuBar();
}

std::unique_ptr<platform::Sprite> EndAlternateScreen::createDiamondsList() {
    auto list = std::make_unique<platform::Sprite>();
    _diamondListWidth = 0;
    _objectiveTexts.clear();
    const model::Mission* mission = model::GameData::getSpecialMission(_step);
    auto* stars =
        view::AssetsManager::instance().getSkinnedObjectAs<ObjectiveStarPanel>(ObjectiveStarPanel::NAME);
    // An empty list leaves slot 1 without reveals, and rewardsArrived then ends the sequence by
    // itself.
    if (!mission || !stars || !stars->_emeraldOff) return list;
    const double SW = platform::NativeStage::instance().stageWidth();
    const double SH = platform::NativeStage::instance().stageHeight();
    std::vector<platform::Sprite*> rows;
    std::vector<platform::DisplayObject*> lit;
    double y = 0, lastH = 0;
    const ObjectiveStarPanel::RowLook look{.iconScale = ICON_SCALE,
                                           .textScale = TEXT_SCALE,
                                           .textGap = TEXT_GAP,
                                           .textDrop = TEXT_DROP,
                                           .maxWidth = objectivesRoom(1),
                                           .litShown = false};
    for (const auto& objective : mission->achievments()) {
        auto row = std::make_unique<platform::Sprite>();
        auto made = stars->addRow(*row, objective->description(), ObjectiveStarPanel::Gem::Emerald,
                                  objective->isSuccess(), 0, look);
        // Only objectives that are met have a lit emerald to bring in; the others keep their row
        // and get no reveal.
        if (made.on) lit.push_back(made.on);
        if (made.text) _objectiveTexts.push_back(made.text);
        _diamondListWidth = std::max(_diamondListWidth, made.width);
        row->setY(y);
        lastH = made.height;
        y += made.height + ROW_GAP;
        rows.push_back(list->addChild(std::move(row)));
    }
    // The rows spread over the height of three.
    const double gap = ROWS_ROOM * lastH - list->height();
    for (platform::Sprite* row : rows) row->setY(row->y() + gap / (static_cast<double>(rows.size()) + 1));

    std::vector<Reveal> reveals;
    const int count = static_cast<int>(lit.size());
    for (int k = 0; k < count; ++k) {
        Reveal r;
        r.targeto = lit[static_cast<size_t>(k)];
        r.duration = REVEAL_S;
        // The scale works out at 10 * 0.5 = 5, ten times the size of an icon in its row.
        r.properties = {{"x", SW}, {"y", SH}, {"scale", REVEAL_GROW * ICON_SCALE}};
        r.delay = FIRST_REVEAL_S + (count > 1 ? REVEAL_STAGGER_S * k : 0);
        // Only the last emerald, the one with the longest delay, reports back, so emeraldsArrived
        // runs once. With no objective met nothing is queued and it does not run at all.
        if (k == count - 1) r.onComplete = [this, count] { emeraldsArrived(count); };
        reveals.push_back(std::move(r));
    }
    addToSequence(std::move(reveals), 1);
    list->setScale(view::AssetsManager::scale);
    return list;
}

// The check of the world waits for this callback, long after doReward has run in init. The message
// needs all the steps done, and besides that either a single emerald or a continue button.
void EndAlternateScreen::emeraldsArrived(int revealed) {
    later(NEXT_PAGE_MS, [this, revealed] {
        endSequence([this, revealed] {
            model::UserSession* user = profile();
            const bool done =
                user && _fromWorld &&
                SpecialProgression::doneSteps(*user, *_fromWorld) == SpecialProgression::STEPS_PER_WORLD;
            if (done && (revealed == 1 || _showContinue)) displayMessage();
        });
        if (_swipe) _swipe->to(_swipe->index + 1);
    });
}

// The key is ignored: the first unlock text that is not empty wins. A step done before skips both
// texts and gets the congratulations, which go through the base and hold the buttons back until
// the popup is answered.
void EndAlternateScreen::displayMessage(const std::string&) {
    for (const char* key : {MESSAGE_SPECIAL_UNLOCK, MESSAGE_GOLD_UNLOCK}) {
        if (message(key).empty() || _alreadyDone) continue;
        // The buttons slide in under this one.
        preparedInformation(message(key), nullptr).display();
        return;
    }
    EndScreen::displayMessage(MESSAGE_CONGRATULATIONS);
}

}  // namespace ui

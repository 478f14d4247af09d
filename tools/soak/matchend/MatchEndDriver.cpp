// The driver of tools/soak/match-end-kill: plays the end of a won match on the real match screen
// over the real store, and kills itself with SIGKILL at the K-th step of a profile flush after the
// whistle (a temp file written, or a rename done). A later start with --check reads what the store
// kept and says whether the match's progress stands without what it pays.
//
//   soak_matchend --data-dir DIR --mode MODE [--kill-at K]
//   soak_matchend --data-dir DIR --mode MODE --check
//
// Modes: story (level 1 won 2-0: its objective cash), special (the fifth step of the first robot
// world won 1-0: the world-cup team it unlocks), cup-quarter, cup-semi and cup (a quarter final,
// semi final or final won 5-2: its coins, 1750, 3500 or 7000, and the final's trophy).
// Without --kill-at the run ends normally and prints "steps N", the flush steps after the whistle.
// --check prints "ok ..." and exits 0, or "lost ..." and exits 2.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MatchRun.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/ContentReport.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/SpecialLevelStats.h"
#include "model/UserSession.h"
#include "model/WorldAltern.h"
#include "model/WorldCupRow.h"
#include "model/WorldCupTie.h"
#include "model/WorldData.h"
#include "platform/core/Debug.h"
#include "platform/core/ErrorChannel.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Touch.h"
#include "platform/files/Files.h"
#include "platform/stage/NativeStage.h"
#include "platform/storage/LocalStore.h"
#include "ui/ArcadeAlternGameScreen.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/Button.h"
#include "ui/SpecialProgression.h"
#include "ui/gamescreen/BoosterStartScreen.h"
#include "ui/gamescreen/StartScreen.h"
#include "ui/worldcup/WorldCupGameScreen.h"
#include "ui/worldcup/WorldCupStartScreen.h"

namespace {

constexpr int32_t FORMAT_VERSION = 3;
constexpr int BRAZIL = 9;
constexpr int SPECIAL_STEP = 5;
constexpr int FRAMES_AFTER_END = 600;
constexpr unsigned CUP_GOALS = 5, CUP_GOALS_AGAINST = 2;

// The cup round a mode plays, -1 for the other modes.
int cupRound(const std::string& mode) {
    if (mode == "cup-quarter") return 0;
    if (mode == "cup-semi") return 1;
    if (mode == "cup") return 2;
    return -1;
}

// The coins of a tie won 5-2 in each round: the goals', then the win's.
constexpr int32_t CUP_GOAL_COINS[] = {750, 1500, 3000};
constexpr int32_t CUP_TIE_COINS[] = {1750, 3500, 7000};

void quiet(std::string_view, void*) {}

// The end of a story or robot-world match as its final whistle brings it: the win's coins, the
// count, the results.
template <class Match>
class Ending : public Match {
  public:
    using Match::Match;
    void end(unsigned user, unsigned opponent) {
        this->_session->scores()[this->playerSide()] = user;
        this->_session->scores()[this->opponentSide()] = opponent;
        this->_session->whistle(this->playerSide());
        this->logStats();
        this->displayResultPanel();
    }
};
using StoryEnd = Ending<ui::ArcadeGameScreen>;
using SpecialEnd = Ending<ui::ArcadeAlternGameScreen>;

class CupEnd : public ui::WorldCupGameScreen {
  public:
    using WorldCupGameScreen::WorldCupGameScreen;
    // Each goal as the match scores it (the user at home), each paying as it goes in.
    void score(unsigned home, unsigned away) {
        for (unsigned i = 0; i < home; ++i) _session->addGoal(0, playerSide());
        for (unsigned i = 0; i < away; ++i) _session->addGoal(1, playerSide());
    }
    // The clock moved to just before half time, the break played and left by a touch, then the
    // clock moved to just before full time: the session decides the match as at a real whistle.
    void toTheLastSecond(platform::NativeStage& stage) {
        auto now = [&] { return static_cast<uint32_t>(stage.getTimer()); };
        _session->fakeStartTs(now() - (model::WorldCupTie::HALF_TIME_MS - 50));
        for (int i = 0; i < 1200 && !(_session->halfTimeReached() && !_session->paused()); ++i) {
            if (i % 60 == 59) {
                auto& display = platform::DisplayFramework::instance();
                display.injectTouch(0, platform::TouchPhase::Began, 480, 320);
                display.injectTouch(0, platform::TouchPhase::Ended, 480, 320);
            }
            stage.step();
        }
        _session->fakeStartTs(now() - (model::WorldCupTie::MATCH_MS - 50));
    }
    void leave() { quit(); }
};

model::UserSession& user() {
    return *model::Cache::instance().user();
}

const model::WorldAltern& firstRobotWorld() {
    model::WorldData::build();
    return *model::WorldData::alternWorlds().front();
}

// The profile just before the match: what each mode's end is about to pay for.
void prepare(const std::string& mode) {
    model::UserSession& u = user();
    if (mode == "special") {
        u.setLevel(12);
        const model::WorldAltern& world = firstRobotWorld();
        for (int step = 1; step < SPECIAL_STEP; ++step) {
            model::SpecialLevelStats* s = u.getSpecialLevelStats(step);
            s->setPerfectWin(true);
            s->setPerfectGoals(6);
            s->setPerfectGoalsTotal(6);
            s->setPerfectPossession(60);
            s->addMatch(3);
        }
        u.setStoryProgression(world);
    } else if (const int round = cupRound(mode); round >= 0) {
        u.setLevel(10);
        u.incrementGp(-u.gp());  // the check reads the tie's coins as the whole balance
        u.popuplateWorldCupTeams();
        u.setWorldCupSelectedTeam(BRAZIL);
        auto& rounds = u.currentCupOpponents();
        for (auto& r : rounds) r.clear();
        for (int team : {BRAZIL, 0, 1, 2, 3, 4, 5, 6})
            rounds[0].push_back(model::WorldCupRow::create(team, 0, 0));
        if (round >= 1)
            rounds[1] = {model::WorldCupRow::create(BRAZIL, 1, 0), model::WorldCupRow::create(1, 1, 0),
                         model::WorldCupRow::create(3, 1, 0), model::WorldCupRow::create(5, 1, 0)};
        if (round >= 2)
            rounds[2] = {model::WorldCupRow::create(BRAZIL, 1, 0), model::WorldCupRow::create(3, 1, 0)};
    }
    u.save();
}

// What the store kept, as the next start reads it.
int check(const std::string& mode) {
    auto& back = mobile::MobileClientCache::instance();
    model::Cache::instance().init(&back, FORMAT_VERSION);
    model::UserSession& u = user();
    bool progress = false, paid = false;
    if (const int round = cupRound(mode); round >= 0) {
        // The next start replays a tie the bracket does not hold: coins of its win kept without
        // it would be paid twice.
        const auto& rounds = u.currentCupOpponents();
        const auto& next = rounds[static_cast<size_t>(round + 1)];
        progress = !next.empty() && next[0].teamIndex() == BRAZIL;
        const bool trophy = u.worldCupTeams().size() > BRAZIL && u.worldCupTeams()[BRAZIL]->trophies() == 1;
        paid = u.gp() == CUP_TIE_COINS[round] && (round < 2 || trophy);
        const bool twice = !progress && (u.gp() > CUP_GOAL_COINS[round] || trophy);
        const char* verdict = progress && !paid ? "lost" : twice ? "twice" : "ok";
        std::printf("%s %s progress=%d paid=%d gp=%d\n", verdict, mode.c_str(), progress, paid, u.gp());
        return progress && !paid ? 2 : twice ? 3 : 0;
    }
    if (mode == "story") {
        progress = u.getLevelStats(1)->win();
        paid = u.pp() > 0;  // the level's objective cash
    } else if (mode == "special") {
        progress = ui::SpecialProgression::doneSteps(u, firstRobotWorld()) ==
                   ui::SpecialProgression::STEPS_PER_WORLD;
        const auto* robots = firstRobotWorld().elementsUnlocked.worldCupTeam;
        for (const auto& team : u.worldCupTeams())
            if (robots && team->id() == robots->id()) paid = !team->locked();
    }
    std::printf("%s %s progress=%d paid=%d\n", progress && !paid ? "lost" : "ok", mode.c_str(), progress,
                paid);
    return progress && !paid ? 2 : 0;
}

// Leaves a pre-match screen by its play button, or by a touch on the first-use line-up.
bool handOver(ui::GameScreen& screen) {
    ui::Screen* start = nullptr;
    if (auto* story = dynamic_cast<ui::ArcadeGameScreen*>(&screen)) start = story->startScreen();
    if (auto* cup = dynamic_cast<ui::WorldCupGameScreen*>(&screen)) start = cup->startScreen();
    ui::Button* play = nullptr;
    if (auto* lineUp = dynamic_cast<ui::StartScreen*>(start)) play = lineUp->playButton();
    if (auto* choice = dynamic_cast<ui::BoosterStartScreen*>(start)) play = choice->playButton();
    if (auto* cup = dynamic_cast<ui::WorldCupStartScreen*>(start)) play = cup->playButton();
    if (!play) return false;
    play->dispatchEventWith(ui::Button::EVENT_CLICK);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir;
    std::string mode;
    long killAt = -1;
    bool checkOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data-dir" && i + 1 < argc)
            dir = argv[++i];
        else if (a == "--mode" && i + 1 < argc)
            mode = argv[++i];
        else if (a == "--kill-at" && i + 1 < argc)
            killAt = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--check")
            checkOnly = true;
    }
    if (dir.empty() || (mode != "story" && mode != "special" && cupRound(mode) < 0)) {
        std::fprintf(stderr,
                     "usage: soak_matchend --data-dir DIR --mode story|special|cup-quarter|cup-semi|cup "
                     "[--kill-at K | --check]\n");
        return 1;
    }
    platform::Debug::setSink(&quiet, nullptr);
    platform::Files::setStorageDirectory(dir);
    platform::ErrorChannel::setHandler([](std::exception_ptr) {});
    if (checkOnly) {
        model::ContentReport::prepareContent();
        return check(mode);
    }

    platform::StageOptions o;
    o.headless = true;
    o.render = std::getenv("SOAK_RENDER") != nullptr;
    auto& stage = platform::NativeStage::create(o);
    ui::GameScreen* screen = nullptr;
    {
        const int level = mode == "special" ? firstRobotWorld().minimumLevel : 1;
        auto run =
            std::make_unique<app::MatchRun>(level, "en_EN", FORMAT_VERSION, [&](int l) -> ui::GameScreen* {
                prepare(mode);
                if (mode == "story") return screen = ui::Screen::create<StoryEnd>(l);
                if (mode == "special")
                    return screen = ui::Screen::create<SpecialEnd>(
                               ui::SpecialProgression::matchLevel(SPECIAL_STEP),
                               ui::ArcadeGameScreen::PlayerRecords{}, false,
                               ui::SpecialProgression::worldOfStep(SPECIAL_STEP), SPECIAL_STEP);
                auto tie = model::WorldCupTie::next(user());
                if (!tie) return nullptr;
                return screen = ui::Screen::create<CupEnd>(tie->homeTeam(user()), tie->awayTeam(user()),
                                                           tie->round(), tie->slot(), tie->reverse());
            });
        if (!screen) return 1;
        for (int i = 0; i < 1500 && !screen->canPause(); ++i) {
            handOver(*screen);
            stage.step();
        }
        for (int i = 0; i < 20; ++i) stage.step();

        long steps = 0;
        platform::LocalStore::setFaultHook([&](platform::LocalStore::FlushStep) {
            if (++steps == killAt) std::raise(SIGKILL);
        });
        if (auto* s = dynamic_cast<StoryEnd*>(screen)) s->end(2, 0);
        if (auto* s = dynamic_cast<SpecialEnd*>(screen)) s->end(1, 0);
        if (auto* s = dynamic_cast<CupEnd*>(screen)) {
            platform::LocalStore::setFaultHook(nullptr);
            s->score(CUP_GOALS, CUP_GOALS_AGAINST);
            s->toTheLastSecond(stage);
            platform::LocalStore::setFaultHook([&](platform::LocalStore::FlushStep) {
                if (++steps == killAt) std::raise(SIGKILL);
            });
        }
        for (int i = 0; i < FRAMES_AFTER_END; ++i) stage.step();
        if (auto* s = dynamic_cast<CupEnd*>(screen)) {
            s->leave();
            for (int i = 0; i < 10; ++i) stage.step();
        }
        platform::LocalStore::setFaultHook(nullptr);
        std::printf("steps %ld\n", steps);
    }
    model::Cache::resetForTests();
    platform::NativeStage::destroy();
    return 0;
}

/*
 * Plays whole computer matches one after another and reports their figures as text. run() calls
 * play() once per match with consecutive seeds, prints each result at once and hands the collected
 * figures to summary(). play() creates a stage, lets MatchRun make the screen through a factory,
 * steps until the final whistle or the frame limit, then tears both down. The stage, the random
 * source and the default match length are shared by the process, so matches run strictly one at a
 * time.
 */
#include "app/SimulateRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

#include "app/MatchRun.h"
#include "app/SimulatedMatch.h"
#include "kw/utils/Random.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "model/WorldCupBracket.h"
#include "model/WorldCupTeamData.h"
#include "platform/stage/NativeStage.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/Screen.h"
#include "ui/worldcup/WorldCupGameScreen.h"

namespace app {

namespace {

using StoryMatch = SimulatedMatch<ui::ArcadeGameScreen>;
using CupMatch = SimulatedMatch<ui::WorldCupGameScreen>;

struct Moments {
    double mean = 0, spread = 0;
};
// Mean and sample spread, dividing by n - 1: the values 1 and 3 give mean 2 and spread sqrt(2 /
// 1), about 1.41. An empty list gives zeros, and a single value keeps spread 0, as n - 1 would be
// zero.
Moments moments(const std::vector<double>& v) {
    Moments m;
    if (v.empty()) return m;
    for (double x : v) m.mean += x;
    m.mean /= static_cast<double>(v.size());
    if (v.size() < 2) return m;
    double s = 0;
    for (double x : v) s += (x - m.mean) * (x - m.mean);
    m.spread = std::sqrt(s / static_cast<double>(v.size() - 1));
    return m;
}

}  // namespace

SimulateRun::SimulateRun(const Options& options, int32_t formatVersion)
    : _options(options), _formatVersion(formatVersion) {}

MatchFigures SimulateRun::play(int64_t seed, const std::function<void(bool)>& frame) const {
    const int level = _options.level;
    const auto seed32 = static_cast<int32_t>(seed);
    // A stage of its own: every match starts at frame 0 of the virtual clock, so its whole-millisecond
    // timestamps fall the same way whichever matches ran before it.
    platform::StageOptions stageOptions;
    stageOptions.headless = true;
    stageOptions.render = false;
    stageOptions.rasterizes = false;
    auto& stage = platform::NativeStage::create(stageOptions);
    const int64_t start = stage.clock().frameCount();
    std::function<bool()> finished, handedOver;
    std::function<MatchFigures()> figures;
    // The factory for MatchRun. It fills finished, handedOver and figures, which are empty until
    // then and would throw if called, so the screen has to exist before the loop below starts
    // asking.
    auto make = [&](int l) -> ui::GameScreen* {
        // The draws the match leaves unseeded follow the seed too.
        kw::Random::setSource([engine = std::mt19937_64(static_cast<uint64_t>(seed))]() mutable {
            return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
        });
        if (_options.worldCup) {
            const auto& teams = model::WorldCupTeamData::worldcupTeams();
            const auto n = static_cast<int64_t>(teams.size());
            // Home cycles with the seed, and the visitor's distance from it is 1 to n - 1, so no
            // team meets itself. With 32 teams, seed 33 gives home 1 and visitor (1 + 1 + 1) % 32
            // = 3. This needs a seed of 0 or more and at least two teams.
            const int64_t home = seed % n, visitor = (home + 1 + (seed / n) % (n - 1)) % n;
            // A tie as the cup plays it with the user at home: the profile's own copy of the home
            // team in the even slot of the round, the table's team as the visitor.
            model::UserSession* user = model::Cache::instance().user();
            user->popuplateWorldCupTeams();
            user->setWorldCupSelectedTeam(static_cast<int32_t>(home));
            // Levels count from 1 and rounds from 0: level 1 is round 0, and a level past the last
            // round plays the last one.
            const int round = std::clamp(l, 1, model::WorldCupBracket::ROUNDS) - 1;
            auto* screen = ui::Screen::create<CupMatch>(seed32, user->myWorldCupTeam(),
                                                        teams[static_cast<size_t>(visitor)].get(), round, 0);
            finished = [screen] { return screen->finished(); };
            handedOver = [screen] { return screen->tally() != nullptr; };
            figures = [screen] { return screen->figures(); };
            return screen;
        }
        auto* screen = ui::Screen::create<StoryMatch>(seed32, l);
        finished = [screen] { return screen->finished(); };
        handedOver = [screen] { return screen->tally() != nullptr; };
        figures = [screen] { return screen->figures(); };
        return screen;
    };
    MatchFigures out;
    {
        // The default length is static, shared by the match screens, so the earlier value is kept
        // and put back after the match.
        const int keptLength = ui::GameScreen::defaultLengthMs();
        ui::GameScreen::setDefaultLengthMs(_options.matchLengthMs);
        // The run is confined to this block so that it ends before the stage it plays on is
        // destroyed. The screen pointers held by the three functions are used only in here.
        MatchRun run(level, LOCALE, _formatVersion, make);
        while (!finished() && stage.clock().frameCount() - start < MATCH_FRAME_LIMIT) {
            stage.step();
            if (frame) frame(handedOver());
        }
        if (finished()) out = figures();
        out.frames = stage.clock().frameCount() - start;
        ui::GameScreen::setDefaultLengthMs(keptLength);
    }
    platform::NativeStage::destroy();
    // Filled in after the figures are copied, as that assignment replaces the whole struct.
    out.seed = seed;
    out.level = level;
    out.worldCup = _options.worldCup;
    return out;
}

int SimulateRun::run(std::ostream& out) const {
    std::vector<MatchFigures> all;
    int status = 0;
    for (int k = 0; k < _options.matches; ++k) {
        all.push_back(play(_options.seed + k));
        out << all.back().line() << "\n" << std::flush;
        if (!all.back().finished) status = 1;
    }
    if (all.size() > 1) out << summary(all);
    return status;
}

std::string SimulateRun::summary(const std::vector<MatchFigures>& matches) {
    int wins[2] = {0, 0}, draws = 0, goalless = 0;
    // The first index is the side, 0 for home; the second follows the order of NAMES below, so a
    // new figure has to be added in both places and in the counts of 7.
    std::vector<double> v[2][7], total;
    for (const auto& m : matches) {
        if (m.goals[0] == m.goals[1])
            ++draws;
        else
            ++wins[m.goals[0] > m.goals[1] ? 0 : 1];
        // A 0-0 match counts both as a draw and as goalless, so the four counts can add up to more
        // than the number of matches.
        if (m.goals[0] + m.goals[1] == 0) ++goalless;
        total.push_back(m.goals[0] + m.goals[1]);
        for (size_t s = 0; s < 2; ++s) {
            v[s][0].push_back(m.goals[s]);
            v[s][1].push_back(m.shots[s]);
            v[s][2].push_back(m.onTarget[s]);
            v[s][3].push_back(100 * m.possession[s]);
            v[s][4].push_back(m.passes[s]);
            v[s][5].push_back(m.tackles[s]);
            v[s][6].push_back(m.saves[s]);
        }
    }
    std::string text;
    char buf[256];
    Moments g = moments(total);
    std::snprintf(buf, sizeof buf,
                  "%zu matches: home wins %d, visitor wins %d, draws %d, goalless %d; goals a match %.2f "
                  "(spread %.2f)\n",
                  matches.size(), wins[0], wins[1], draws, goalless, g.mean, g.spread);
    text += buf;
    static const char* const NAMES[] = {"goals",  "shots",   "on target", "possession %",
                                        "passes", "tackles", "saves"};
    for (size_t f = 0; f < 7; ++f) {
        Moments h = moments(v[0][f]), a = moments(v[1][f]);
        std::snprintf(buf, sizeof buf, "  %-13s home %6.2f (spread %5.2f)   visitor %6.2f (spread %5.2f)\n",
                      NAMES[f], h.mean, h.spread, a.mean, a.spread);
        text += buf;
    }
    return text;
}

}  // namespace app

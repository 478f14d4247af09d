// Whole AI-against-AI matches headless (the engine and both sides' AI, no screen), many seeds, and the
// figures a football match should show: who wins, goals, possession, shots on target, saves, players
// stuck against a wall, slow kick-offs.
//
//   soak_aimatch [--seeds N] [--first S] [--batch B] [--halves H] [--lines]
//
// Runs N seeds (200 by default) of four batches: equal sides; equal sides with the home side built
// as the up side (it starts at the top, so the ends are swapped); a strong side against a weak one,
// and the other way round. --batch runs one batch (0 to 3), --halves 1 plays one half without a
// change of ends. Prints one table per batch; --lines adds a line per match.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../../../tests/support/engine/AIMatch.h"
#include "../../../tests/support/engine/FrameDriver.h"
#include "model/GameSession.h"
#include "platform/stage/NativeStage.h"

namespace {

// Plays the same range of seeds for each batch of side setups and prints one table per batch. For
// every seed, main resets the session, builds a match from the batch's ids, runs it to its end and
// adds its figures to a Sum; report then turns the totals into averages and shares. Figures are
// kept in two ways, by side (0 is home) and by end of the pitch, and swapEnds decides how one maps
// to the other. The exit code tells whether every match reached its end.
struct Batch {
    const char* name;
    // True gives the home side the up setup and flips each bottom or top choice made in main.
    bool swapEnds;
    std::vector<std::string> field0, field1;  // side 0 (home, down at the start), side 1
    std::string keeper0, keeper1;
};

// Totals of one batch. Arrays of two are indexed by side unless a note gives another meaning;
// counts stay raw here and are divided by the matches only when printed.
struct Sum {
    int matches = 0, wins[2] = {0, 0}, draws = 0, goalless = 0;
    double goals[2] = {0, 0}, shots[2] = {0, 0}, onTarget[2] = {0, 0}, saves[2] = {0, 0};
    double passes[2] = {0, 0}, tackles[2] = {0, 0};
    // Kept match by match, because the spread needs the single values. Possession is side 0's
    // share in percent.
    std::vector<double> goalsPerMatch, possession0;
    // The highest share either side reached in one match, in percent.
    double maxPossession = 0;
    // In seconds, whereas longestKickOff below is in frames and is divided by 60 for printing.
    double maxPinned = 0;
    int pinnedMatches = 0;
    int slowKickOffs = 0, kickOffs = 0, longestKickOff = 0;
    double goalsAtEnd[2][2] = {{0, 0}, {0, 0}};  // [half][0 the bottom side's, 1 the top side's]
    // Per end, both halves: [0 bottom, 1 top]
    double endShots[2] = {0, 0}, endOnTarget[2] = {0, 0}, endSaves[2] = {0, 0}, endPoss[2] = {0, 0};
    double endTackles[2] = {0, 0}, endPasses[2] = {0, 0};
    int firstKick[2][2] = {{0, 0}, {0, 0}};  // [half][0 the kicker scored next, 1 the other side]
    int kickerGoals = 0, otherGoals = 0, quickKickerGoals = 0;  // quick: within 10 s of the kick-off
};

double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}
// Sample standard deviation, dividing by one less than the count, so fewer than two values give 0.
// Goals of 1 and 3 have mean 2 and squares adding up to 2, which gives 1.41.
double spread(const std::vector<double>& v) {
    double m = mean(v), s = 0;
    for (double x : v) s += (x - m) * (x - m);
    return v.size() < 2 ? 0 : std::sqrt(s / static_cast<double>(v.size() - 1));
}

// Divides by the match count without a check, so it needs at least one match; main keeps the
// number of seeds at 1 or more.
void report(const Batch& b, const Sum& s) {
    const int decided = s.wins[0] + s.wins[1];
    const double n = s.matches;
    std::printf("\n== %s: %d matches\n", b.name, s.matches);
    // Draws are left out of the percentage: 6 wins, 2 losses and 4 draws print 75.0 %. With no
    // decided match it prints 0.
    std::printf("  side 0 wins %d, side 1 wins %d, draws %d; side 0 wins %.1f %% of decided\n", s.wins[0],
                s.wins[1], s.draws, decided ? 100.0 * s.wins[0] / decided : 0.0);
    std::printf("  goals a match %.2f (spread %.2f), goalless %.1f %%; side 0 %.2f, side 1 %.2f\n",
                mean(s.goalsPerMatch), spread(s.goalsPerMatch), 100.0 * s.goalless / n, s.goals[0] / n,
                s.goals[1] / n);
    std::printf(
        "  goals a match by the bottom side, the top side: first half %.2f, %.2f; second half %.2f, "
        "%.2f\n",
        s.goalsAtEnd[0][0] / n, s.goalsAtEnd[0][1] / n, s.goalsAtEnd[1][0] / n, s.goalsAtEnd[1][1] / n);
    for (int e = 0; e < 2; ++e)
        std::printf(
            "  the %s side a match: shots %.2f, on target %.2f, saves %.2f, possession %.0f frames, "
            "tackles %.2f, passes %.2f\n",
            e ? "top" : "bottom", s.endShots[e] / n, s.endOnTarget[e] / n, s.endSaves[e] / n,
            s.endPoss[e] / n, s.endTackles[e] / n, s.endPasses[e] / n);
    std::printf("  goals by the side that kicked off %d (%d within 10 s), by the other %d\n", s.kickerGoals,
                s.quickKickerGoals, s.otherGoals);
    std::printf(
        "  after the first kick-off of a half, the next goal by the kicker, the other: first half %d, "
        "%d; second half %d, %d\n",
        s.firstKick[0][0], s.firstKick[0][1], s.firstKick[1][0], s.firstKick[1][1]);
    std::printf("  possession of side 0 %.1f %% (spread %.1f), highest share of a side %.1f %%\n",
                mean(s.possession0), spread(s.possession0), s.maxPossession);
    // The on-target share is taken from the batch totals, not averaged over matches, and is 0 for
    // a side without a shot.
    for (int k = 0; k < 2; ++k)
        std::printf(
            "  side %d a match: shots %.2f, on target %.2f (%.0f %%), saves %.2f, passes %.1f, "
            "tackles %.1f\n",
            k, s.shots[k] / n, s.onTarget[k] / n, s.shots[k] ? 100.0 * s.onTarget[k] / s.shots[k] : 0.0,
            s.saves[k] / n, s.passes[k] / n, s.tackles[k] / n);
    std::printf("  longest stretch against a wall %.1f s; matches with one over 5 s: %d\n", s.maxPinned,
                s.pinnedMatches);
    std::printf("  kick-offs %d, over 10 s: %d, longest %.1f s\n", s.kickOffs, s.slowKickOffs,
                s.longestKickOff / 60.0);
}

}  // namespace

// Returns 2 for a bad command line, 1 when some match did not end, and 0 otherwise.
int main(int argc, char** argv) {
    int seeds = 200, first = 1;
    bool lines = false;
    // A negative value runs every batch. A number past the last batch matches none, so no table is
    // printed.
    int only = -1, halves = 2;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seeds") && i + 1 < argc)
            seeds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--first") && i + 1 < argc)
            first = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--batch") && i + 1 < argc)
            only = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--halves") && i + 1 < argc)
            halves = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--lines"))
            lines = true;
        else {
            // An option that needs a value but comes last on the line also ends up here, since
            // each test asks for a following argument.
            std::fprintf(stderr,
                         "usage: soak_aimatch [--seeds N] [--first S] [--batch B] [--halves H] [--lines]\n");
            return 2;
        }
    }
    platform::StageOptions options;
    options.headless = true;
    options.render = false;
    platform::NativeStage::create(options);

    const std::vector<std::string> amateurs{"amateur_1", "amateur_2", "amateur_3", "amateur_4"};
    const std::vector<std::string> stars{"star_1", "star_2", "star_3", "star_4"};
    const std::vector<Batch> batches{
        {"equal sides", false, amateurs, amateurs, "amateurk_1", "amateurk_1"},
        {"equal sides, home side at the top", true, amateurs, amateurs, "amateurk_1", "amateurk_1"},
        {"stars (side 0) against amateurs", false, stars, amateurs, "stark_1", "amateurk_1"},
        {"amateurs against stars (side 1)", false, amateurs, stars, "amateurk_1", "stark_1"},
    };
    int failures = 0;
    auto started = std::chrono::steady_clock::now();
    long long allFrames = 0;
    for (size_t bi = 0; bi < batches.size(); ++bi) {
        if (only >= 0 && static_cast<size_t>(only) != bi) continue;
        const Batch& b = batches[bi];
        // Starts empty for each batch, so no figure carries over into the next table.
        Sum s;
        // Every batch uses the same seeds, so the two equal-sides tables differ in the ends and
        // not in the seeds.
        for (int seed = first; seed < first + seeds; ++seed) {
            // The session outlives a single match, so it is reset before anything of the next one
            // is built.
            model::GameSession::resetForTests();
            enginetest::FrameDriver driver(platform::NativeStage::instance());
            enginetest::SideSetup down, up;
            // These are references into the two setups: filling home and visitors fills up and
            // down in the right order. The match still takes up before down, and learns of the
            // swap from its last argument.
            enginetest::SideSetup& home = b.swapEnds ? up : down;
            enginetest::SideSetup& visitors = b.swapEnds ? down : up;
            home.fieldIds = b.field0;
            home.keeperId = b.keeper0;
            visitors.fieldIds = b.field1;
            visitors.keeperId = b.keeper1;
            enginetest::AIMatch m(driver, seed, up, down, enginetest::AIMatch::HALF_FRAMES, halves,
                                  b.swapEnds);
            m.runToEnd();
            allFrames += m.frames;
            const auto& x = m.side;
            const int g0 = x[0].goals, g1 = x[1].goals;
            ++s.matches;
            if (g0 > g1)
                ++s.wins[0];
            else if (g1 > g0)
                ++s.wins[1];
            else
                ++s.draws;
            if (g0 + g1 == 0) ++s.goalless;
            s.goalsPerMatch.push_back(g0 + g1);
            const double poss = x[0].possessionFrames + x[1].possessionFrames;
            // 3000 frames against 1000 give 75. If neither side had the ball, the share is set to
            // 50 to avoid dividing by zero.
            const double p0 = poss > 0 ? 100.0 * x[0].possessionFrames / poss : 50.0;
            s.possession0.push_back(p0);
            // 100 - p0 is side 1's share, so a p0 of 30 counts as 70.
            s.maxPossession = std::max({s.maxPossession, p0, 100.0 - p0});
            for (int k = 0; k < 2; ++k) {
                s.goals[k] += x[k].goals;
                s.shots[k] += x[k].shots;
                s.onTarget[k] += x[k].shotsOnTarget;
                s.saves[k] += x[k].saves;
                s.passes[k] += x[k].passes;
                s.tackles[k] += x[k].tackles;
            }
            // Takes at most one goal per half, the first logged one that followed the half's
            // opening kick-off; a half without such a goal adds nothing.
            for (int h = 1; h <= 2; ++h)
                for (const auto& g : m.goalLog)
                    if (g.half == h && g.firstKickOffOfHalf) {
                        ++s.firstKick[h - 1][g.scorer == g.kickOffSide ? 0 : 1];
                        break;
                    }
            for (const auto& g : m.goalLog) {
                if (g.scorer == g.kickOffSide) {
                    ++s.kickerGoals;
                    // 600 frames are 10 s at 60 a second; a goal on frame 600 itself is no longer
                    // quick.
                    if (g.framesAfterKickOff < 600) ++s.quickKickerGoals;
                } else {
                    ++s.otherGoals;
                }
                // Side 0 starts at the bottom unless the ends were swapped; the ends change at half time.
                const bool bottom = ((g.scorer == 0) != b.swapEnds) != (g.half == 2);
                // Without a swap, side 0 scoring in half 2 gives (true != false) != true, which is
                // false: the goal goes to the top. In half 1 the same side counts as the bottom.
                s.goalsAtEnd[g.half - 1][bottom ? 0 : 1] += 1;
            }
            // Splits each side's totals between the two ends. The match gives figures for the
            // first half and for the whole, so the second half is the difference.
            for (int k = 0; k < 2; ++k) {
                const auto& h1 = m.firstHalf[k];
                const auto& all = x[k];
                const int e1 = (k == 0) != b.swapEnds ? 0 : 1;  // its end in the first half
                // The parameter poss hides the match's possession total of the same name; here it
                // is one side's frames in one half.
                auto add = [&](int e, double shots, double on, double saves, double poss, double tk,
                               double ps) {
                    s.endShots[e] += shots;
                    s.endOnTarget[e] += on;
                    s.endSaves[e] += saves;
                    s.endPoss[e] += poss;
                    s.endTackles[e] += tk;
                    s.endPasses[e] += ps;
                };
                add(e1, h1.shots, h1.shotsOnTarget, h1.saves, h1.possessionFrames, h1.tackles, h1.passes);
                // The other end gets the rest: a side with 7 shots, 4 of them before the break,
                // adds 4 to its first end and 3 to the opposite one.
                add(1 - e1, all.shots - h1.shots, all.shotsOnTarget - h1.shotsOnTarget, all.saves - h1.saves,
                    all.possessionFrames - h1.possessionFrames, all.tackles - h1.tackles,
                    all.passes - h1.passes);
            }
            s.maxPinned = std::max(s.maxPinned, m.secondsPinned());
            if (m.secondsPinned() > 5) ++s.pinnedMatches;
            // Counted per kick-off, not per match, so one match can add several slow ones. Exactly
            // 600 frames is not yet slow.
            for (int f : m.kickOffFrames) {
                ++s.kickOffs;
                if (f > 600) ++s.slowKickOffs;
                s.longestKickOff = std::max(s.longestKickOff, f);
            }
            // Such a match still counts in the batch's table; the failure shows in the closing
            // line and the exit code.
            if (m.period != enginetest::AIMatch::Period::OVER) ++failures;
            if (lines)
                std::printf(
                    "%s seed %d: %d-%d shots %d/%d %d/%d saves %d %d poss %.0f %% passes %d %d "
                    "tackles %d %d pinned %.1fs kick-off %.1fs hash %016llx\n",
                    b.name, seed, g0, g1, x[0].shots, x[0].shotsOnTarget, x[1].shots, x[1].shotsOnTarget,
                    x[0].saves, x[1].saves, p0, x[0].passes, x[1].passes, x[0].tackles, x[1].tackles,
                    m.secondsPinned(), m.longestKickOffFrames() / 60.0,
                    static_cast<unsigned long long>(m.hash()));
        }
        // Runs after the last seed, so with --lines the match lines stand above their batch's
        // table.
        report(b, s);
    }
    // Covers building the matches and printing as well as playing, so the rate is that of the
    // whole run.
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("\n%lld frames in %.1f s: %.0f frames/s\n", allFrames, secs, allFrames / secs);
    if (failures) std::printf("%d matches did not end\n", failures);
    platform::NativeStage::destroy();
    return failures ? 1 : 0;
}

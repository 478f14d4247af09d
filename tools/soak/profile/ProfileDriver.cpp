// The driver of tools/soak/profile-kill: starts the real profile over the real store in a folder,
// checks what it finds, then changes and saves the profile in a loop until it is killed. Every save
// that returned is acknowledged on stdout, so the soak knows what the next start must find.
//
//   soak_profile --data-dir DIR [--expect N] [--check-only] [--steps K]
//
// Step k (from 1) credits one coin, raises the goals total of level 1 + (k - 1) mod 40 to k, scores
// a goal every fifth step and ends with a save of two cash: after n steps the profile holds gp n,
// pp 2n, goals n / 5, and each level's total tells the last step that touched it.
// Exit status: 0 ok, 2 lost (fewer steps than acknowledged), 3 corrupt.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kw/warning.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/ContentReport.h"
#include "model/UserSession.h"
#include "platform/core/Debug.h"
#include "platform/core/ErrorChannel.h"
#include "platform/files/Files.h"

namespace {

constexpr int32_t FORMAT_VERSION = 3;
constexpr int32_t LEVELS = 40;

void quiet(std::string_view, void*) {}

// The goals total that level `level` holds after `n` steps.
int32_t expectedTotal(int32_t level, int32_t n) {
    if (n < level) return 0;
    return level + LEVELS * ((n - level) / LEVELS);
}

// What is wrong with the profile after `n` steps, or an empty text.
std::string inconsistency(model::UserSession& u, int32_t n) {
    if (u.pp() != 2 * n) return "pp " + std::to_string(u.pp()) + " for " + std::to_string(n) + " steps";
    if (u.goals() != n / 5) return "goals " + std::to_string(u.goals());
    for (int32_t level = 1; level <= LEVELS; ++level)
        if (u.getLevelStats(level)->goalsTotal() != expectedTotal(level, n))
            return "level " + std::to_string(level) + " total " +
                   std::to_string(u.getLevelStats(level)->goalsTotal());
    if (!u.team() || u.team()->players().size() < 5) return "team";
    return {};
}

void step(model::UserSession& u, int32_t k) {
    u.incrementGp(1);
    u.getLevelStats(1 + (k - 1) % LEVELS)->setGoalsTotal(k);
    if (k % 5 == 0) u.incGoals(1);
    u.incrementPp(2);  // saves
}

int corrupt(const std::string& why) {
    std::printf("corrupt %s\n", why.c_str());
    std::fflush(stdout);
    return 3;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir;
    long expect = -1, steps = -1;
    bool checkOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data-dir" && i + 1 < argc)
            dir = argv[++i];
        else if (a == "--expect" && i + 1 < argc)
            expect = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--steps" && i + 1 < argc)
            steps = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--check-only")
            checkOnly = true;
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: soak_profile --data-dir DIR [--expect N] [--check-only] [--steps K]\n");
        return 1;
    }
    platform::Debug::setSink(&quiet, nullptr);
    platform::Files::setStorageDirectory(dir);
    std::vector<std::string> warnings;
    kw::warning::warningManagerInstance().addEventListener(
        kw::warning::warningEventType(),
        [&](platform::Event& e) {
            if (const auto* w = e.dataAs<kw::warning>()) warnings.push_back(w->what());
        },
        platform::ListenerOptions{1000, nullptr});
    platform::ErrorChannel::setHandler([](std::exception_ptr) {});
    model::ContentReport::prepareContent();

    auto& back = mobile::MobileClientCache::instance();
    auto status = back.openStatus();
    bool stored = status != platform::LocalStore::OpenStatus::Fresh;
    if (status != platform::LocalStore::OpenStatus::Loaded && expect > 0)
        return corrupt("the store did not open cleanly");
    model::Cache::instance().init(&back, FORMAT_VERSION);
    model::UserSession& u = *model::Cache::instance().user();
    if (!warnings.empty()) return corrupt(warnings.front());
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.find(".rejected-") != std::string::npos || name.find(".corrupt-") != std::string::npos)
            return corrupt("a copy was kept aside: " + name);
    }

    int32_t n = u.gp();
    if (std::string why = inconsistency(u, n); !why.empty()) return corrupt(why);
    if (expect >= 0 && n < expect) {
        std::printf("lost n=%d expected=%ld\n", n, expect);
        std::fflush(stdout);
        return 2;
    }
    if (expect >= 0 && n > expect + 1) return corrupt("more steps than were started: " + std::to_string(n));
    std::printf("start n=%d stored=%d\n", n, stored ? 1 : 0);
    std::fflush(stdout);
    if (checkOnly) return 0;

    for (long done = 0; steps < 0 || done < steps; ++done) {
        ++n;
        step(u, n);
        if (u.dirty()) return corrupt("a save did not reach the disk");
        // Written with write(2): the line is in the pipe before the next save starts.
        char line[32];
        int len = std::snprintf(line, sizeof line, "ack %d\n", n);
        if (::write(STDOUT_FILENO, line, static_cast<size_t>(len)) != len) return 1;
    }
    model::Cache::resetForTests();
    return 0;
}

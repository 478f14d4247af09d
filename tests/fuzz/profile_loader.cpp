// libFuzzer target: the stored profile entry as the game starts with it: load, checks, format
// steps, the compatibility pass, the save, and the next start from what was saved.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "mobile/cache/CacheSerizalizer.h"
#include "mobile/cache/MobileCachable.h"
#include "model/Cache.h"
#include "model/ContentReport.h"
#include "model/FormationRoles.h"
#include "model/UserSession.h"
#include "platform/core/Debug.h"
#include "platform/core/ErrorChannel.h"

namespace {

// The store in memory: one entry per record key.
class MemoryStore : public mobile::CacheSerizalizer {
  public:
    nlohmann::json entry;
    void saveCache(mobile::MobileCachable* c) override {
        entry = c->toObject();
        dispatchEventWith(SAVED_EVENT);
    }
    void loadCache(mobile::MobileCachable* c) override {
        c->fromObject(entry);
        dispatchEventWith(LOADED_EVENT);
    }
    void clearCache(mobile::MobileCachable* c) override {
        entry = nlohmann::json::object();
        dispatchEventWith(CLEARED_EVENT, c);
    }
    std::string keepAside(const std::string&, const nlohmann::json&) override { return {}; }
};

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "profile invariant broken: %s\n", what);
    std::abort();
}

// What the screens and the match rely on, whatever was stored.
void checkProfile(model::UserSession& u) {
    check(u.level() >= 1 && u.level() <= 40, "level");
    check(u.camera() == 1 || u.camera() == 2, "camera");
    check(u.audio() == "loud" || u.audio() == "mute", "audio");
    check(u.handControl() == "left" || u.handControl() == "right", "hand");
    check(u.lives() >= 0, "lives");
    check(u.worldCupSelectedTeam() >= -1 &&
              u.worldCupSelectedTeam() < static_cast<int32_t>(u.worldCupTeams().size()),
          "world-cup team");
    check(u.currentCupOpponents().size() == model::UserSession::CUP_ROUNDS, "rounds");
    const auto* team = u.team();
    check(team != nullptr, "team");
    auto slots = model::FormationRoles::positions(team->formationId());
    check(slots && slots->size() == 4, "formation");
    check(team->players().size() >= 5 && team->player(0)->isKeeper(), "keeper");
    for (size_t i = 1; i <= 4; ++i) check(!team->player(i)->isKeeper(), "field players");
    for (int32_t l = 1; l <= 40; ++l) check(u.getLevelStats(l) != nullptr, "statistics");
    for (int32_t s = 1; s <= 20; ++s) check(u.getSpecialLevelStats(s) != nullptr, "special statistics");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        model::ContentReport::prepareContent();
        // Warnings and traces of refused values are expected here.
        platform::ErrorChannel::setHandler([](std::exception_ptr) {});
        platform::Debug::setSink([](std::string_view, void*) {}, nullptr);
        return true;
    }();
    (void)ready;
    auto entry = nlohmann::json::parse(data, data + size, nullptr, false);
    if (entry.is_discarded()) return 0;

    MemoryStore store;
    store.entry = entry;
    model::Cache::resetForTests();
    model::Cache::instance().init(&store, 3);
    checkProfile(*model::Cache::instance().user());
    nlohmann::json saved = store.entry;
    check(saved.is_object(), "saved entry");

    // What was saved reads back whole: a new profile's team takes its club's name once, at the
    // second start; after that a start changes nothing.
    for (int start = 2; start <= 3; ++start) {
        saved = store.entry;
        model::Cache::resetForTests();
        model::Cache::instance().init(&store, 3);
        checkProfile(*model::Cache::instance().user());
    }
    check(store.entry == saved, "a start changes what the one before saved");
    model::Cache::resetForTests();
    return 0;
}

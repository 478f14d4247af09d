/*
 * Drives a small saved record through the client cache and its store file: first run, save, clear,
 * failed write, restart and misuse. Wallet logs the events and loaded objects that reach it, so a
 * test can compare a whole sequence instead of a final state. The cache instance is shared by the
 * process; SaveData resets it to play a restart and again after each test, and the next instance()
 * call then reads the file. Write failures are produced by a hook in the local store, which has to
 * be cleared before saving can succeed again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "mobile/cache/MobileCachable.h"
#include "mobile/cache/MobileClientCache.h"
#include "support/HeadlessApp.h"

using mobile::CacheSerizalizer;
using mobile::MobileCachable;
using mobile::MobileClientCache;
using nlohmann::json;

namespace {

// A small saved record: coins and a team name, listening to its own events.
class Wallet : public MobileCachable {
  public:
    explicit Wallet(CacheSerizalizer* s, std::string key = "user")
        : MobileCachable(this, s), _key(std::move(key)) {
        // Listening has to begin before start(), which already relays "init"; a listener added
        // afterwards would miss it.
        for (const char* e : {INIT_EVENT, CHANGE_EVENT, CLEAR_EVENT, SAVE_FAILED_EVENT})
            addEventListener(e, [this](platform::Event& ev) { events.push_back(ev.type()); });
        // Called from this constructor body, not from the base class, because start() reaches the
        // init() and fromObject() overrides, which are not in effect while the base is being
        // constructed.
        start();
    }
    // Logs "defaults" in the same list as the events, so tests can check where the reset falls
    // among them.
    void init() override {
        gp = 100;
        team = "Reds";
        events.push_back("defaults");
    }
    std::string key() const override { return _key; }
    // A field that is absent keeps its current value, so loading an empty object after init()
    // leaves 100 and "Reds" in place.
    void fromObject(const json& o) override {
        seen.push_back(o);
        if (o.contains("gp")) gp = o["gp"].get<int>();
        if (o.contains("team")) team = o["team"].get<std::string>();
    }
    json toObject() const override { return {{"gp", gp}, {"team", team}}; }

    int gp = 0;
    std::string team;
    std::vector<std::string> events;
    std::vector<json> seen;

  private:
    std::string _key;
};

// Gives null when the file cannot be opened and a discarded value when its text is not JSON, since
// the last argument turns parse exceptions off.
json readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    if (!in) return nullptr;
    return json::parse(in, nullptr, false);
}

class SaveData : public testsupport::LogicApp {
  protected:
    // The hook and the cache instance outlive a test, so both are put back here, even when a
    // failed ASSERT ends the test early. A hook left in place would make later tests' writes fail.
    void TearDown() override {
        platform::LocalStore::setFaultHook(nullptr);
        MobileClientCache::resetInstance();
        LogicApp::TearDown();
    }
    std::filesystem::path storeFile() const { return dataDir() / "user.json"; }
    // A restart: the next instance() reads the store from disk.
    void restart() { MobileClientCache::resetInstance(); }
    // Throws once the flush reports TempWritten, at which point the store file still has its
    // earlier content. The hook stays until it is set to nullptr.
    static void failFlushes() {
        platform::LocalStore::setFaultHook([](platform::LocalStore::FlushStep step) {
            if (step == platform::LocalStore::FlushStep::TempWritten) throw std::runtime_error("disk full");
        });
    }
};

}  // namespace

TEST_F(SaveData, FirstRunKeepsDefaultsAndWritesNothingUntilSaved) {
    Wallet w(&MobileClientCache::instance());
    EXPECT_EQ(w.gp, 100);
    ASSERT_EQ(w.seen.size(), 1u);
    // A key with no entry is loaded as an empty object, not as null, so fromObject() runs but
    // changes nothing.
    EXPECT_EQ(w.seen[0], json::object());
    // Defaults first, then the load is relayed as "init", all inside the constructor.
    EXPECT_EQ(w.events, (std::vector<std::string>{"defaults", "init"}));
    EXPECT_EQ(MobileClientCache::instance().cache()["user"], json::object());
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

TEST_F(SaveData, SaveThenReloadAfterRestart) {
    {
        // The inner scope destroys this record before restart() drops the cache it was given.
        Wallet w(&MobileClientCache::instance());
        w.gp = 250;
        w.team = "Blues";
        w.save();
        // The second save must replace the first: the file ends with 260, not 250.
        w.gp = 260;
        w.save();
        EXPECT_EQ(w.events.back(), "change");
    }
    EXPECT_EQ(readFile(storeFile()), json({{"user", {{"gp", 260}, {"team", "Blues"}}}}));
    restart();
    Wallet again(&MobileClientCache::instance());
    EXPECT_EQ(again.gp, 260);
    EXPECT_EQ(again.team, "Blues");
}

TEST_F(SaveData, ClearResetsToDefaultsAndStoresAnEmptyEntry) {
    Wallet w(&MobileClientCache::instance());
    w.gp = 999;
    w.save();
    w.events.clear();
    w.clear();
    EXPECT_EQ(w.gp, 100);
    // Here the relayed load comes before the defaults, the reverse of construction, and "clear"
    // closes the sequence. gp therefore ends at 100, not 999.
    EXPECT_EQ(w.events, (std::vector<std::string>{"init", "defaults", "clear"}));
    // The entry stays in the file as an empty object; after the restart it loads like a first run
    // and gives 100 again.
    EXPECT_EQ(readFile(storeFile())["user"], json::object());
    restart();
    Wallet again(&MobileClientCache::instance());
    EXPECT_EQ(again.gp, 100);
}

TEST_F(SaveData, FailedWriteIsReportedKeptAndRetriedAtTheNextSave) {
    Wallet w(&MobileClientCache::instance());
    w.gp = 300;
    // This save succeeds and puts 300 in the file, the value the failed write below must leave
    // there.
    w.save();
    w.events.clear();
    int failures = 0;
    std::string error;
    // Listens on the cache itself, beside the record's own relayed event. The event carries a
    // string that includes the text of the exception.
    MobileClientCache::instance().addEventListener(CacheSerizalizer::SAVE_FAILED_EVENT,
                                                   [&](platform::Event& e) {
                                                       ++failures;
                                                       error = *e.dataAs<std::string>();
                                                   });
    {
        testsupport::TraceCapture trace;
        failFlushes();
        w.gp = 400;
        w.save();
        EXPECT_EQ(failures, 1);
        EXPECT_NE(error.find("disk full"), std::string::npos);
        EXPECT_TRUE(trace.contains("write failed"));
        // A failure is not a save: no "change".
        EXPECT_EQ(w.events, (std::vector<std::string>{"save_failed"}));
        // Memory moves on to 400 while the file keeps 300; that difference is what the next save
        // has to write.
        EXPECT_EQ(MobileClientCache::instance().cache()["user"]["gp"], 400);
        EXPECT_EQ(readFile(storeFile())["user"]["gp"], 300);
    }
    platform::LocalStore::setFaultHook(nullptr);
    // Another record's data changed in memory goes with the retry too.
    MobileClientCache::instance().setInfo("settings", {{"audio", "mute"}}, false);
    // gp is still 400, equal to what the cache already holds, yet this save must reach the disk
    // because the last write failed.
    w.save();
    EXPECT_EQ(w.events.back(), "change");
    restart();
    Wallet again(&MobileClientCache::instance());
    EXPECT_EQ(again.gp, 400);
    EXPECT_EQ(MobileClientCache::instance().getInfo("settings")["audio"], "mute");
}

TEST_F(SaveData, GetInfoReplacesEmptyishEntriesWithoutWriting) {
    auto& cache = MobileClientCache::instance();
    // Null, false, both zeros, empty text and NaN all count as no entry. getInfo() returns an
    // empty object for them and also stores it in the cache, while 7 below passes through
    // unchanged.
    const json emptyish[] = {nullptr, false, 0, 0.0, "", std::nan("")};
    for (const auto& v : emptyish) {
        cache.setInfo("k", v, false);
        EXPECT_EQ(cache.getInfo("k"), json::object()) << v.dump();
        EXPECT_EQ(cache.cache()["k"], json::object());
    }
    cache.setInfo("k", 7, false);
    EXPECT_EQ(cache.getInfo("k"), 7);
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

TEST_F(SaveData, EveryRecordRelaysSavesButOnlyTheClearedOneResets) {
    auto& cache = MobileClientCache::instance();
    Wallet a(&cache, "a"), b(&cache, "b");
    a.gp = 1;
    b.gp = 2;
    b.save();
    a.events.clear();
    b.events.clear();
    a.save();
    // A save is announced to both records registered with the cache, not just to the one that
    // asked for it.
    EXPECT_EQ(a.events, (std::vector<std::string>{"change"}));
    EXPECT_EQ(b.events, (std::vector<std::string>{"change"}));
    a.events.clear();
    b.events.clear();
    a.clear();
    EXPECT_EQ(a.gp, 100);
    // b keeps its fields; it only hears the relayed load.
    EXPECT_EQ(b.gp, 2);
    EXPECT_EQ(b.events, (std::vector<std::string>{"init"}));
    EXPECT_EQ(cache.getInfo("b")["gp"], 2);
}

TEST_F(SaveData, RecordWithoutSerializer) {
    Wallet w(nullptr);
    // With no serializer the record still goes through the same sequence of events by itself;
    // nothing reaches the disk.
    EXPECT_EQ(w.events, (std::vector<std::string>{"defaults", "init"}));
    w.gp = 5;
    w.save();
    EXPECT_EQ(w.events.back(), "change");
    w.clear();
    EXPECT_EQ(w.gp, 100);
    EXPECT_EQ(w.events.back(), "clear");
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

namespace {
// Passes on whatever pointer it is given, so that a self which is not the object under
// construction can be tried.
struct WrongSelf : MobileCachable {
    explicit WrongSelf(MobileCachable* self) : MobileCachable(self) {}
};
// Overrides nothing.
struct Unfinished : MobileCachable {
    Unfinished() : MobileCachable(this) {}
    // Starting is kept out of the constructor so that a bare object can exist and its missing
    // overrides be called one at a time.
    void begin() { start(); }
};
struct Keyed : MobileCachable {
    Keyed() : MobileCachable(this) {}
    void init() override {}
    std::string key() const override { return "keyed"; }
    void fromObject(const json&) override {}
    json toObject() const override { return {}; }
};
}  // namespace

TEST_F(SaveData, MisuseIsRefused) {
    // Returns the text of a logic_error, or "no error" if nothing is thrown; an exception of
    // another kind escapes and fails the test.
    auto message = [](auto&& fn) -> std::string {
        try {
            fn();
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([] { MobileCachable direct(nullptr); }), "MobileCachable is abstract");
    EXPECT_EQ(message([] { WrongSelf b(nullptr); }), "MobileCachable is abstract");
    Unfinished bare;
    EXPECT_EQ(message([&] { bare.begin(); }), "init must be overriden");
    EXPECT_EQ(message([&] { (void)bare.key(); }), "get key must be overriden");
    EXPECT_EQ(message([&] { bare.fromObject({}); }), "fromObject must be overriden");
    EXPECT_EQ(message([&] { (void)bare.toObject(); }), "toObject must be overriden");

    CacheSerizalizer base;
    Keyed stranger;
    EXPECT_EQ(message([&] { base.saveCache(&stranger); }),
              "can't save cache, it doesn't belongs to serizalizer");
    EXPECT_EQ(message([&] { base.loadCache(&stranger); }),
              "can't load cache, it doesn't belongs to serizalizer");
    EXPECT_EQ(message([&] { base.clearCache(&stranger); }),
              "can't clear cache, it doesn't belongs to serizalizer");
    base.registerCache(&stranger);
    base.registerCache(&stranger);
    // Registrations wait until finishCachesRegistration(), so the count is 0 here. The same record
    // registered twice then counts once.
    EXPECT_EQ(base.cacheCount(), 0u);
    base.finishCachesRegistration();
    EXPECT_EQ(base.cacheCount(), 1u);
    EXPECT_NO_THROW(base.saveCache(&stranger));
    base.unregisterCache(&stranger);
}

TEST_F(SaveData, UnreadableStoreIsTracedAndKeptAside) {
    { std::ofstream(storeFile()) << "{not json"; }
    // The bad file is written and closed, and the capture started, before instance() reads the
    // store; a later capture would miss the message.
    testsupport::TraceCapture trace;
    Wallet w(&MobileClientCache::instance());
    EXPECT_EQ(w.gp, 100);
    EXPECT_TRUE(trace.contains("unreadable"));
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "user.json.corrupt-1"));
}

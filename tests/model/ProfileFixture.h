/*
 * Runs the profile over a real store file in a test's own folder, with a clock the test moves by
 * hand. A test places a stored file first, calls startGame() to open the store and build the
 * profile, and then compares memory, disk, warnings and recorded reports. Calling startGame()
 * again acts as a restart on the same folder. Tear-down drops the profile before the clock,
 * because the clock takes the time source away with it.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kw/Time.h"
#include "kw/warning.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/ContentReport.h"
#include "model/IProfileReports.h"
#include "model/UserSession.h"
#include "platform/stage/NativeStage.h"
#include "platform/storage/LocalStore.h"
#include "support/HeadlessApp.h"

namespace testsupport {

// What the profile told the services above it, in order.
struct RecordingReports : model::IProfileReports {
    std::vector<std::string> calls;
    void checkLevelPlayer() override { calls.push_back("level"); }
    void checkNumberOfGameWon() override { calls.push_back("won"); }
    void checkNumberOfGamePlayed() override { calls.push_back("played"); }
    void checkPlayersHired() override { calls.push_back("hired"); }
    // Any wallet type other than WALLET_COIN is recorded as "cash".
    void checkWallet(unsigned type) override { calls.push_back(type == WALLET_COIN ? "coins" : "cash"); }
    void logEvent(const std::string& name) override { calls.push_back("event " + name); }
};

// The wall clock of the profile, moved by the test: whole seconds since 1970.
class VirtualClock {
  public:
    explicit VirtualClock(int64_t startSeconds) : _wallAtStart(startSeconds * 1000) {
        // The callbacks hold a pointer to this object, so it must stay at one address and outlive
        // their use; the destructor resets the time source for that reason.
        kw::Time::init(
            _frames, [this] { return _elapsedMs; }, [this] { return _wallAtStart + _elapsedMs; });
    }
    ~VirtualClock() { kw::Time::resetForTests(); }
    void advance(int64_t seconds) {
        // The time moves before the frame event goes out, so listeners to that frame already read
        // the new time. One call gives one frame, however many seconds pass.
        _elapsedMs += seconds * 1000;
        _frames.dispatchEventWith(platform::NativeStage::ENTER_FRAME);
    }
    double now() const { return kw::Time::universal(); }

  private:
    platform::EventDispatcher _frames;
    int64_t _wallAtStart;
    int64_t _elapsedMs = 0;
};

// The profile over the real store in a fresh storage folder, started as the game starts it.
class ProfileStoreTest : public LogicApp {
  protected:
    static constexpr int32_t FORMAT_VERSION = 3;
    static constexpr int64_t START_TIME = 1800000000;  // seconds since 1970

    void SetUp() override {
        LogicApp::SetUp();
        model::ContentReport::prepareContent();
        model::Cache::resetForTests();
        mobile::MobileClientCache::resetInstance();
        clock = std::make_unique<VirtualClock>(START_TIME);
        // The owner given here lets TearDown remove the listener, whose callback writes into this
        // fixture.
        platform::ListenerOptions first{1000, this};
        kw::warning::warningManagerInstance().addEventListener(
            kw::warning::warningEventType(),
            [this](platform::Event& e) {
                if (const auto* w = e.dataAs<kw::warning>()) warnings.push_back(w->what());
            },
            first);
    }
    void TearDown() override {
        // A fault hook left by a test would otherwise reach the stores of later tests.
        platform::LocalStore::setFaultHook(nullptr);
        kw::warning::warningManagerInstance().removeListenersOf(this);
        model::Cache::resetForTests();
        mobile::MobileClientCache::resetInstance();
        clock.reset();
        LogicApp::TearDown();
    }

    std::filesystem::path storeFile() const { return dataDir() / "user.json"; }
    static std::filesystem::path fixture(const std::string& name) {
        return std::filesystem::path(TARVOLO_TEST_DIR) / "model" / "profiles" / name;
    }
    void useFixture(const std::string& name) {
        // Copy the file before startGame(), which is where the store is opened and read.
        std::filesystem::copy_file(fixture(name), storeFile(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void storeEntry(const nlohmann::json& entry) {
        // The entry goes under "user", the key that stored() reads back. The temporary stream
        // closes at the end of the statement, so the file is complete when this returns.
        std::ofstream(storeFile()) << nlohmann::json{{"user", entry}}.dump();
    }
    // The game's start: the store opened afresh, the profile built, loaded, saved and migrated.
    model::UserSession& startGame() {
        // Both singletons are dropped so that nothing kept in memory hides what is on disk.
        model::Cache::resetForTests();
        mobile::MobileClientCache::resetInstance();
        auto& back = mobile::MobileClientCache::instance();
        // The listener is attached before init(), so saves made while the profile loads and
        // migrates are counted too.
        back.addEventListener(
            mobile::CacheSerizalizer::SAVED_EVENT, [this](platform::Event&) { ++saves; },
            platform::ListenerOptions{0, this});
        saves = 0;
        model::Cache::instance().init(&back, FORMAT_VERSION, &reports);
        // The session belongs to the cache, so take the reference anew after each start.
        return *model::Cache::instance().user();
    }
    // What is on disk now, read as the next start would read it.
    nlohmann::json stored() const {
        // Opens a second store on the same folder, so the answer comes from the file and not from
        // the running profile.
        auto opened = platform::LocalStore::open("user", dataDir());
        return opened.store->get("user");
    }
    // Files kept aside next to the store whose names hold `tag` ("rejected", "corrupt").
    std::vector<std::filesystem::path> keptAside(const std::string& tag) const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(dataDir())) {
            std::string name = e.path().filename().string();
            if (name.find("user.json") == 0 && name.find("." + tag + "-") != std::string::npos)
                out.push_back(e.path());
        }
        // A directory is listed in no fixed order, so the paths are sorted to make comparisons
        // repeatable.
        std::sort(out.begin(), out.end());
        return out;
    }
    static nlohmann::json readJson(const std::filesystem::path& file) {
        std::ifstream in(file);
        // Exceptions are turned off, so a missing or malformed file gives a discarded value, which
        // the caller can test with is_discarded().
        return nlohmann::json::parse(in, nullptr, false);
    }

    // Held by pointer so that TearDown can end it at a chosen point, after the profile and before
    // the base fixture.
    std::unique_ptr<VirtualClock> clock;
    RecordingReports reports;
    std::vector<std::string> warnings;
    // Counts the saves since the last startGame(), which sets it back to 0.
    int saves = 0;
};

}  // namespace testsupport

#include <sys/stat.h>

#include <functional>

#include "ProfileFixture.h"
#include "kw/errors/ErrorsManager.h"
#include "kw/errors/MobileErrorsManager.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The profile's start as the game makes it, with the game's errors manager installed and its
// panel off (as shipped): what the player's console shows is what the trace captured.
class ProfileWarnings : public testsupport::ProfileStoreTest {
  protected:
    void SetUp() override {
        ProfileStoreTest::SetUp();
        kw::ErrorsManager::uninstall();
        kw::ErrorsManager::initialize(
            std::make_unique<kw::MobileErrorsManager>([] { return false; }, nullptr,
                                                      [] {
                                                          return std::pair<int, int>{960, 640};
                                                      }));
        kw::ErrorsManager::instance().trapAllErrors();
        console = std::make_unique<testsupport::TraceCapture>();
    }
    void TearDown() override {
        console.reset();
        kw::ErrorsManager::uninstall();
        ProfileStoreTest::TearDown();
    }
    void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    // The console line that names all of `parts`, or empty.
    std::string consoleLine(const std::vector<std::string>& parts) const {
        for (const auto& line : console->lines()) {
            bool all = true;
            for (const auto& p : parts) all = all && line.find(p) != std::string::npos;
            if (all) return line;
        }
        return {};
    }
    std::unique_ptr<testsupport::TraceCapture> console;
};

// Whatever the start could not read is kept beside the profile and named on the console: the
// README promises it for every one of these, and a profile replaced whole was said nowhere.
TEST_F(ProfileWarnings, EveryFileKeptAsideIsNamedOnTheConsole) {
    const std::string good = R"({"user": {"level": 12, "gp": 300}})";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::vector<std::string> named;  // files a console line names
        unsigned level;                  // the profile's level after the start
        bool startedOver;
    };
    const std::vector<Case> cases = {
        {"a damaged file beside a good backup",
         [&] {
             write(storeFile(), "{\"user\": {\"level\": 3");
             write(dataDir() / "user.json.bak", good);
         },
         {"user.json.corrupt-1"},
         12,
         false},
        {"a damaged file and a damaged backup",
         [&] {
             write(storeFile(), "{\"user\": {\"level\": 3");
             write(dataDir() / "user.json.bak", "not json");
         },
         {"user.json.corrupt-1", "user.json.bak.corrupt-1"},
         1,
         true},
        {"a FIFO in place of the file",
         [&] {
             ASSERT_EQ(::mkfifo(storeFile().c_str(), 0644), 0);
             write(dataDir() / "user.json.bak", good);
         },
         {"user.json.corrupt-1"},
         12,
         false},
        {"a damaged backup beside a good file",
         [&] {
             write(storeFile(), good);
             write(dataDir() / "user.json.bak", "{\"user\": ");
         },
         {"user.json.bak.corrupt-1"},
         12,
         false},
        {"values that cannot be read",
         [&] { write(storeFile(), R"({"user": {"level": 12, "camera": "wide"}})"); },
         {"user.json.rejected-1"},
         12,
         false},
        {"an entry that is not a profile",
         [&] { write(storeFile(), R"({"user": [1, 2]})"); },
         {"user.json.rejected-1"},
         1,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(dataDir())) fs::remove_all(e.path());
        c.make();
        console.reset();
        console = std::make_unique<testsupport::TraceCapture>();
        model::UserSession* user = nullptr;
        if (fs::is_fifo(storeFile()))
            EXPECT_FALSE(testsupport::blockedOnFifo(storeFile(), [&] { user = &startGame(); }))
                << "the start waited on the FIFO";
        else
            user = &startGame();
        EXPECT_EQ(user->level(), c.level);
        EXPECT_EQ(user->startedOver(), c.startedOver);
        for (const auto& name : c.named) {
            EXPECT_TRUE(fs::exists(fs::symlink_status(dataDir() / name))) << name;
            EXPECT_FALSE(consoleLine({name}).empty()) << name << " is named on the console";
        }
    }
}

// A value the file holds in a form this build refuses, where the previous save holds a good one,
// is taken from the previous save instead of falling back to the default.
TEST_F(ProfileWarnings, ARefusedValueIsTakenFromThePreviousSave) {
    write(storeFile(), R"({"user": {"level": "twelve", "gp": 300, "camera": 9, "lives": 2}})");
    write(dataDir() / "user.json.bak", R"({"user": {"level": 12, "gp": 250, "camera": "x"}})");
    auto& user = startGame();
    EXPECT_EQ(user.level(), 12u) << "from the previous save";
    EXPECT_EQ(user.gp(), 300) << "the file's own good value";
    EXPECT_EQ(stored()["camera"], 1) << "neither save has a good one: the default";
    EXPECT_EQ(stored()["level"], 12);
    std::string line = consoleLine({"user.json.rejected-1"});
    EXPECT_NE(line.find("(camera, level)"), std::string::npos) << line;
    EXPECT_NE(line.find("level taken from the previous save"), std::string::npos) << line;
    json kept = readJson(dataDir() / "user.json.rejected-1");
    EXPECT_EQ(kept["value"]["values"]["level"], "twelve") << "the refused value is kept as it was";
}

// Keys this build does not know are kept for a newer one, within bounds: one too large to keep
// is dropped from the profile (kept aside once, and said), where it was rewritten at every save.
TEST_F(ProfileWarnings, AKeyThisVersionDoesNotKnowIsKeptWithinBounds) {
    const std::string huge(300 << 10, 'x');
    json entry = {{"level", 4}, {"newer_small", {{"a", 1}}}, {"newer_huge", huge}};
    entry["story_progression"] = {{"normal", json::object()}, {"later_group", {{"blob", huge}}}};
    storeEntry(entry);
    auto& user = startGame();
    EXPECT_EQ(user.level(), 4u);
    json now = stored();
    EXPECT_EQ(now["newer_small"], (json{{"a", 1}})) << "a small one is still kept";
    EXPECT_FALSE(now.contains("newer_huge"));
    EXPECT_FALSE(now["story_progression"].contains("later_group"));
    EXPECT_LT(fs::file_size(storeFile()), 100u << 10);
    std::string line = consoleLine({"newer_huge", "user.json.rejected-1"});
    EXPECT_NE(line.find("story_progression.later_group"), std::string::npos) << line;
    EXPECT_NE(line.find("user.json.rejected-1"), std::string::npos) << line;
    EXPECT_EQ(readJson(dataDir() / "user.json.rejected-1")["value"]["values"]["newer_huge"], huge);
}

}  // namespace

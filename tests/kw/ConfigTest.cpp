/*
 * Pins down how settings are read from a JSON config text and what is said when a reading fails.
 * The first tests feed text straight to the config source and compare values and exact messages,
 * so a changed wording breaks them. The fixture tests point the application directory at a
 * mobile.config, mostly one they write themselves, and start the app's shared config from it. The
 * last test drives the base class alone, to show that a config is initialised once and cannot be
 * read before or while that happens.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "app/MobileConfig.h"
#include "app/MobileFileConfigSource.h"
#include "kw/config/ConfigError.h"
#include "support/HeadlessApp.h"

using app::MobileFileConfigSource;

namespace {

// Gives the message of the ConfigError that f throws, or a fixed text if it throws nothing, so a
// missing error shows up as a plain mismatch. Any other exception passes through and fails the
// test.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const kw::ConfigError& e) {
        return e.message();
    }
    return "(no error)";
}

TEST(ConfigSource, BooleanReadings) {
    auto src = MobileFileConfigSource::fromText(
        R"({"t": "true", "one": 1, "bareTrue": true, "padded": "  true\t", "f": "false", "zero": "0", "empty": "",
            "undef": "undefined", "null": null, "upper": "TRUE", "yes": "yes", "bareFalse": false})");
    // Every key is read twice. An optional read does not throw and turns a malformed or absent
    // value into false; a mandatory one throws for those two. Null, empty and "undefined" are
    // plain false in both.
    struct Case {
        std::string key;
        bool optional;
        std::string mandatory;  // value or error text under a mandatory read
    };
    const std::vector<Case> cases = {
        {"t", true, "true"},
        {"one", true, "true"},
        {"bareTrue", true, "true"},
        {"padded", true, "true"},
        {"f", false, "false"},
        {"zero", false, "false"},
        {"empty", false, "false"},
        {"undef", false, "false"},
        {"null", false, "false"},
        {"bareFalse", false, "false"},
        {"upper", false, "malformed boolean in config file 'upper', got: TRUE"},
        {"yes", false, "malformed boolean in config file 'yes', got: yes"},
        {"absent", false, "missing key 'absent' in config file 'mobile.config'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(src.getBoolean(c.key, false), c.optional) << c.key;
        std::string got;
        try {
            got = src.getBoolean(c.key, true) ? "true" : "false";
        } catch (const kw::ConfigError& e) {
            got = e.message();
        }
        EXPECT_EQ(got, c.mandatory) << c.key;
    }
}

TEST(ConfigSource, UnsignedReadings) {
    auto src = MobileFileConfigSource::fromText(
        R"({"n": "12", "bare": 12, "tail": "12abc", "abc": "abc", "big": "4294967296", "max": "4294967295",
            "neg": "-1", "hex": "0x1F", "blank": "  7", "plus": "+5", "huge": "99999999999999999999999",
            "frac": "3.5"})");
    // The number may have leading blanks, a plus sign or a hex prefix, and a fraction is cut off,
    // but letters behind it make it malformed. Values outside 0 to 4294967295 get a message of
    // their own: 4294967296 is the first too large.
    struct Case {
        std::string key;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"n", "12"},
        {"bare", "12"},
        {"hex", "31"},
        {"blank", "7"},
        {"plus", "5"},
        {"max", "4294967295"},
        {"abc", "malformed unsigned int in config file 'abc', got: abc"},
        {"tail", "malformed unsigned int in config file 'tail', got: 12abc"},
        {"frac", "3"},
        {"big", "expected *unsigned* int in config file 'big', got: 4294967296"},
        {"huge", "expected *unsigned* int in config file 'huge', got: 99999999999999999999999"},
        {"neg", "expected *unsigned* int in config file 'neg', got: -1"},
        {"absent", "missing key 'absent' in config file 'mobile.config'"},
    };
    for (const auto& c : cases) {
        std::string got;
        try {
            got = std::to_string(src.getUnsigned(c.key));
        } catch (const kw::ConfigError& e) {
            got = e.message();
        }
        EXPECT_EQ(got, c.expected) << c.key;
    }
}

TEST(ConfigSource, TextsJsonAndIds) {
    auto src = MobileFileConfigSource::fromText(
        R"({"s": "x", "n": 3, "r": 2.5, "b": false, "nul": null, "j": "{\"a\": [1, 2]}", "bad": "{oops",
            "ids": "123, 456,,  789", "badIds": "123, abc"})");
    EXPECT_EQ(src.getString("s"), "x");
    EXPECT_EQ(src.getString("n"), "3");
    EXPECT_EQ(src.getString("r"), "2.5");
    EXPECT_EQ(src.getString("b"), "false");
    // A key that holds null exists, so even a mandatory read gives no value instead of an error;
    // an absent key throws.
    EXPECT_EQ(src.getString("nul"), std::nullopt);
    EXPECT_EQ(src.getString("absent", false), std::nullopt);
    EXPECT_EQ(errorOf([&] { src.getString("absent"); }),
              "missing key 'absent' in config file 'mobile.config'");
    EXPECT_EQ(src.getJsonObject("j")["a"][1], 2);
    // Only the start is compared, as the parser's own details follow it; rfind() from position 0
    // finds the text at the very beginning or not at all.
    EXPECT_EQ(
        errorOf([&] { src.getJsonObject("bad"); }).rfind("malformed JSON in config file 'bad'. Details:", 0),
        0u);
    // Blanks around an id are trimmed and the empty entry between the two commas is dropped.
    EXPECT_EQ(src.getFacebookIds("ids"), (std::vector<std::string>{"123", "456", "789"}));
    EXPECT_EQ(errorOf([&] { src.getFacebookIds("badIds"); }),
              "malformed facebook id: 'abc' in file config badIds");
    EXPECT_EQ(src.getAllKeys().size(), 9u);
    EXPECT_THROW(MobileFileConfigSource::fromText("{nope"), kw::ConfigError);
    EXPECT_THROW(MobileFileConfigSource::fromText("[1, 2]"), kw::ConfigError);
}

TEST(ConfigSource, NestingBeyondTheBoundIsAConfigurationFault) {
    const std::string deep = std::string(70000, '[') + std::string(70000, ']');
    EXPECT_EQ(errorOf([&] { MobileFileConfigSource::fromText(R"({"appId": )" + deep + "}"); }),
              "config file 'mobile.config' is nested deeper than 256 levels");
    // Here the brackets sit inside a string, so the outer text is one level deep and loads; the
    // bound is met only when getJsonObject() parses the string.
    nlohmann::json text = {{"j", deep}};
    auto src = MobileFileConfigSource::fromText(text.dump());
    EXPECT_EQ(errorOf([&] { src.getJsonObject("j"); }),
              "malformed JSON in config file 'j'. Details:nested deeper than 256 levels");
}

class Config : public ::testing::Test {
  protected:
    void SetUp() override {
        // The config instance is shared by the whole process, so one left by an earlier test must
        // go first.
        app::MobileConfig::resetForTests();
        platform::Files::setApplicationDirectory(_dir.path());
    }
    void TearDown() override {
        app::MobileConfig::resetForTests();
        platform::Files::reset();
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // config reads it.
    void write(const std::string& text) { std::ofstream(_dir.path() / "mobile.config") << text; }
    testsupport::TempDir _dir;
};

TEST_F(Config, ShippedFileGivesItsValues) {
    platform::Files::setApplicationDirectory(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets");
    auto& c = app::MobileConfig::initInstance();
    EXPECT_EQ(c.appId().size(), 15u);
    EXPECT_EQ(c.appId().find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(c.version(), 3);
    EXPECT_EQ(c.revision(), "1488");
    EXPECT_FALSE(c.showErrorsPanel());
    EXPECT_FALSE(c.showAdminPanel());
    EXPECT_FALSE(c.multiplayer());
    EXPECT_EQ(c.jsonConfig()["version"], "3");
    EXPECT_EQ(c.viralityImagesUrl(), "");
    EXPECT_EQ(c.logUrl(), std::nullopt);
    EXPECT_EQ(&app::MobileConfig::instance(), &c);
    EXPECT_EQ(errorOf([&] { c.updateConfig(); }), "init() already called");
}

TEST_F(Config, VersionReadings) {
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {R"("3")", 3}, {"3", 3}, {R"("3.9")", 3}, {R"(" 4 ")", 4}, {"0", 0}, {"2147483647", 2147483647}};
    // Each turn calls initInstance() again without a reset, and gets a config made from the file
    // just written.
    for (auto& [v, expected] : cases) {
        write(R"({"appId": "1", "revision": "1", "version": )" + v + "}");
        EXPECT_EQ(app::MobileConfig::initInstance().version(), expected) << v;
    }
    // The profile stamps the version into every save: a wrapped or guessed one would stay for good.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {"99999999999", "99999999999"},
        {R"("abc")", "abc"},
        {"-5", "-5"},
        {R"("  12abc")", "  12abc"},
        {"1e300", "1e+300"},
        {R"("0x7fffffff")", "0x7fffffff"},
        {"18446744073709551615", "18446744073709551615"},
    };
    // Unlike an unsigned read, the version takes no hex. The message shows a string without its
    // quotes but with its blanks, and a bare number as the JSON library prints it, so 1e300 comes
    // back as 1e+300.
    for (auto& [v, shown] : faults) {
        write(R"({"appId": "1", "revision": "1", "version": )" + v + "}");
        EXPECT_EQ(errorOf([] { app::MobileConfig::initInstance(); }),
                  "malformed whole number for key 'version' in config file 'mobile.config', got: " + shown)
            << v;
    }
}

TEST_F(Config, FaultsStopAtTheFirstBadKey) {
    write(R"({"appId": "1", "version": "3", "showAdminPanel": "yes"})");
    EXPECT_EQ(errorOf([] { app::MobileConfig::initInstance(); }),
              "missing key 'revision' in config file 'mobile.config'");
    // A failed start leaves no instance behind, so the next initInstance() begins afresh.
    EXPECT_FALSE(app::MobileConfig::exists());
    write(
        R"({"appId": "1", "version": "3", "revision": "2", "showAdminPanel": " true ", "multiplayer": "TRUE"})");
    auto& c = app::MobileConfig::initInstance();
    EXPECT_TRUE(c.showAdminPanel());
    EXPECT_FALSE(c.multiplayer()) << "a malformed optional switch is off";
    std::filesystem::remove(_dir.path() / "mobile.config");
    app::MobileConfig::resetForTests();
    EXPECT_THROW(app::MobileConfig::instance(), kw::ConfigError);
    auto err = kw::ConfigError("x");
    EXPECT_EQ(err.userMessage(), "failed to load map");
    EXPECT_EQ(err.ErrorLog(), "kw::ConfigError : x");
}

// A FIFO in place of the file held the start for ever: anything but a regular file cannot be read.
TEST_F(Config, AFileThatIsNoRegularFileCannotBeRead) {
    auto file = _dir.path() / "mobile.config";
    // Opening a FIFO for reading normally waits until someone opens it for writing, so a start
    // that opened the file unchecked would hang here.
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    std::string error;
    EXPECT_FALSE(testsupport::blockedOnFifo(file, [&] {
        error = errorOf([] { app::MobileConfig::initInstance(); });
    })) << "the start waited for a writer";
    EXPECT_EQ(error, "cannot read config file '" + file.string() + "'");
    EXPECT_FALSE(app::MobileConfig::exists());
}

// A configuration over a source of its own, to reach the guards.
struct Probe : kw::BaseConfig {
    std::string seen;
    bool readInside = false;
    void readConfig(const kw::IConfigSource& s) override {
        seen = s.getString("k").value_or("");
        // Runs inside init(), where a plain checkInit() must throw; the exact text is compared, as
        // a read before init() has another message.
        try {
            checkInit();
        } catch (const kw::ConfigError& e) {
            readInside = std::string(e.what()) ==
                         "tried to access a property of config while in the call to its init() method";
        }
        // With true the check allows access while init() is still running; a throw here would
        // escape and fail the init.
        checkInit(true);
    }
    void access() const { checkInit(); }
};
struct Plain : kw::BaseConfig {};

TEST(BaseConfig, InitGuards) {
    auto a = MobileFileConfigSource::fromText(R"({"k": "a"})");
    auto b = MobileFileConfigSource::fromText(R"({"k": "b"})");
    Probe p;
    EXPECT_EQ(errorOf([&] { p.access(); }),
              "tried to access a property of config, but its init() method has not been called yet");
    p.init(a);
    EXPECT_TRUE(p.readInside);
    EXPECT_NO_THROW(p.access());
    EXPECT_EQ(errorOf([&] { p.init(b); }), "init() already called");

    Probe o;
    // A config filled by overridingInit() takes the init() after it without an error and ignores
    // its source: seen stays "a", not "b".
    o.overridingInit(a);
    EXPECT_NO_THROW(o.init(b));
    EXPECT_EQ(o.seen, "a");

    Plain plain;
    // Plain has no readConfig() of its own, so reading throws. The config is marked as initialised
    // all the same, and a second try is refused.
    EXPECT_THROW(plain.init(a), std::logic_error);
    EXPECT_TRUE(plain.inited()) << "a failed read still counts as the one init";
    EXPECT_EQ(errorOf([&] { plain.init(a); }), "init() already called");
}

}  // namespace

/*
 * Checks where the storage folder ends up for given environment variables, and that fonts, art and
 * build settings follow a change of application folder. Files keeps its folders as process-wide
 * state, so the tests call reset() to return to the defaults.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/services/BuildSettings.h"
#include "platform/text/FontSet.h"
#include "platform/vector/SymbolLibrary.h"
#include "support/HeadlessApp.h"

namespace {
// Sets or clears an environment variable for the life of the object.
class EnvVar {
  public:
    // Copies the old value into a string, because the pointer from getenv may not survive the
    // setenv below. The name is kept as a bare pointer and must outlive the object; string
    // literals do.
    EnvVar(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that was unset before is unset again, not left as an empty string.
    ~EnvVar() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

  private:
    const char* _name;
    std::optional<std::string> _old;
};
}  // namespace

TEST(Files, StorageFolderFromTheEnvironment) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;  // empty: the current folder's "tarvolo-data"
    };
    const std::vector<Case> cases = {
        {"/data/x", "/home/u", "/data/x/tarvolo"},
        {"", "/home/u", "/home/u/.local/share/tarvolo"},  // set but empty: never "/tarvolo"
        {"relative", "/home/u", "/home/u/.local/share/tarvolo"},
        {nullptr, "/home/u", "/home/u/.local/share/tarvolo"},
        {"", "", ""},
        {nullptr, "/", ""},
    };
    for (const auto& c : cases) {
        // Both live for one pass of the loop, so each case starts from the real environment.
        EnvVar xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        platform::Files::reset();
        auto dir = platform::Files::defaultStorageDirectory();
        if (c.expected.empty())
            EXPECT_EQ(dir, std::filesystem::current_path() / "tarvolo-data");
        else
            EXPECT_EQ(dir, std::filesystem::path(c.expected));
        // A home of "/" must not put the folder directly under the root. For the fallback the
        // parent is the current folder, so the test has to run from somewhere other than "/".
        EXPECT_NE(dir.parent_path(), std::filesystem::path("/"));
    }
}

TEST(Files, DataDirMovesStorageAndDocuments) {
    platform::Files::setStorageDirectory("/tmp/tarvolo-elsewhere");
    EXPECT_EQ(platform::Files::storageDirectory(), std::filesystem::path("/tmp/tarvolo-elsewhere"));
    EXPECT_EQ(platform::Files::documentsDirectory(),
              std::filesystem::path("/tmp/tarvolo-elsewhere/documents"));
    platform::Files::reset();
    EXPECT_TRUE(std::filesystem::exists(platform::Files::applicationDirectory() / "fonts"));
}

// Fonts, art and build settings are read from the application folder once; a new folder is read again.
TEST(Files, WhatWasReadFromTheApplicationFolderFollowsIt) {
    using platform::BuildSettings;
    using platform::Files;
    using platform::FontSet;
    using platform::SymbolLibrary;
    // The name becomes both the symbol's file name and the salt, so either one tells which folder
    // was read. No fonts folder is made, which is why FontSet reports not loaded.
    auto makeFolder = [](const testsupport::TempDir& dir, const std::string& name) {
        std::filesystem::create_directories(dir.path() / "art");
        std::ofstream(dir.path() / "art" / (name + ".svg")) << "<svg xmlns='http://www.w3.org/2000/svg'/>";
        std::ofstream(dir.path() / "build-settings.json") << R"({"deviceIdSalt": ")" << name << R"("})";
    };
    testsupport::TempDir a, b;
    makeFolder(a, "onlyInA");
    makeFolder(b, "onlyInB");

    Files::setApplicationDirectory(a.path());
    // Held across the folder switch on purpose: the settings must be reread into the same object,
    // or this reference would still give "onlyInA".
    const BuildSettings& settings = BuildSettings::instance();
    EXPECT_EQ(settings.deviceIdSalt(), "onlyInA");
    EXPECT_TRUE(SymbolLibrary::has("onlyInA"));
    EXPECT_FALSE(FontSet::instance().loaded()) << "this folder has no fonts";

    Files::setApplicationDirectory(b.path());
    EXPECT_EQ(BuildSettings::instance().deviceIdSalt(), "onlyInB");
    EXPECT_EQ(settings.deviceIdSalt(), "onlyInB") << "a reference taken before reads the new file";
    EXPECT_TRUE(SymbolLibrary::has("onlyInB"));
    EXPECT_FALSE(SymbolLibrary::has("onlyInA"));

    // Back to the default folder, which has fonts, before the temporary folders go out of scope.
    Files::reset();
    EXPECT_TRUE(FontSet::instance().loaded());
    EXPECT_FALSE(SymbolLibrary::has("onlyInB"));
    EXPECT_NE(BuildSettings::instance().deviceIdSalt(), "onlyInB");
}

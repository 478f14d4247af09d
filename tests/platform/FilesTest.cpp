#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/Files.h"

namespace {
// Sets or clears an environment variable for the life of the object.
class EnvVar {
  public:
    EnvVar(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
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
        EnvVar xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        platform::Files::reset();
        auto dir = platform::Files::defaultStorageDirectory();
        if (c.expected.empty())
            EXPECT_EQ(dir, std::filesystem::current_path() / "tarvolo-data");
        else
            EXPECT_EQ(dir, std::filesystem::path(c.expected));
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

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "platform/files/Files.h"
#include "support/HeadlessApp.h"
#include "view/DiskCache.h"

namespace {

namespace fs = std::filesystem;
using view::DiskCache;

void put(const fs::path& file, size_t bytes, int ageSeconds = 0) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(bytes, 'x');
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
}

std::set<std::string> left(const fs::path& root) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) names.insert(fs::relative(e.path(), root).string());
    return names;
}

// A cache folder after several builds: the old builds' entries go whatever their age, this build's
// newest stay within the cap, and files beside the cache's own folders are not the cache's.
TEST(DiskCache, TidyingKeepsOnlyThisBuildsNewestEntriesUnderTheCap) {
    testsupport::TempDir root;
    const auto& r = root.path();
    const std::string mine = "1111222233334444-", other = "9999888877776666-";
    put(r / "art" / (other + "a.art"), 10, 0);
    put(r / "art" / "0123456789abcdef.art", 10, 0);  // named before entries carried their build
    put(r / "art" / (mine + "old.art"), 100, 300);
    put(r / "art" / (mine + "older.art"), 100, 400);
    put(r / "art" / (mine + "new.art"), 100, 10);
    put(r / "art" / (mine + "x.art.7-1.part"), 5, 7200);  // a crashed writer's
    put(r / "art" / (mine + "y.art.8-1.part"), 5, 1);     // a writer at work
    put(r / "glyphs" / (mine + "newest.glyphs"), 100, 0);
    put(r / "glyphs" / (other + "b.glyphs"), 10, 0);
    put(r / "notes.txt", 10, 0);

    DiskCache::tidy(r, DiskCache::kinds(), mine, 250);
    EXPECT_EQ(left(r), (std::set<std::string>{"art/" + mine + "new.art", "art/" + mine + "y.art.8-1.part",
                                              "glyphs/" + mine + "newest.glyphs", "notes.txt"}));

    // Under the cap, nothing of this build goes.
    DiskCache::tidy(r, DiskCache::kinds(), mine, 1000);
    EXPECT_EQ(left(r).size(), 4u);
}

// The first look at a cache folder in a run tidies it with this build's own stamp: its entries
// are read again, another build's are gone.
TEST(DiskCache, TheFirstLookAtACacheFolderRemovesOtherBuildsEntries) {
    testsupport::TempDir root;
    const fs::path cache = root.path() / "tarvolo";
    const std::string key = "a key";
    const fs::path mine = DiskCache::fileOf(cache / "art", key, ".art");
    const fs::path theirs = cache / "art" / "9999888877776666-0000000000000001.art";
    ASSERT_TRUE(DiskCache::write(mine, 7, key, "pixels"));
    put(theirs, 64);
    platform::Files::setCacheDirectory(cache);
    EXPECT_EQ(DiskCache::folder("art"), cache / "art");
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    platform::Files::setCacheDirectory(xdg ? fs::path(xdg) / "tarvolo" : fs::path());
    EXPECT_FALSE(fs::exists(theirs));
    EXPECT_EQ(DiskCache::read(mine, 7, key), std::optional<std::string>("pixels"));
}

// An entry that is damaged, or is not the one asked for, is refused and removed, so the next
// start writes it anew instead of refusing it again; a whole one stays.
TEST(DiskCache, ADamagedEntryIsRefusedAndRemoved) {
    testsupport::TempDir root;
    struct Case {
        const char* name;
        void (*spoil)(std::string& bytes);
        uint32_t magic;
        const char* key;
        bool kept;
    };
    const Case cases[] = {
        {"whole", [](std::string&) {}, 7, "key", true},
        {"a flipped pixel", [](std::string& b) { b[b.size() - 12] ^= 1; }, 7, "key", false},
        {"cut short", [](std::string& b) { b.resize(b.size() - 3); }, 7, "key", false},
        {"nearly empty", [](std::string& b) { b.resize(5); }, 7, "key", false},
        {"another kind", [](std::string&) {}, 8, "key", false},
        {"another key", [](std::string&) {}, 7, "kez", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = root.path() / "entry.art";
        ASSERT_TRUE(DiskCache::write(file, 7, "key", std::string(64, 'p')));
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        c.spoil(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(DiskCache::read(file, c.magic, c.key).has_value(), c.kept);
        EXPECT_EQ(fs::exists(file), c.kept);
    }
}

}  // namespace

/*
 * Tests a JSON key-value store kept in one file, with real files in temporary folders. Values are
 * set in memory and reach the disk at flush, which writes a temporary file, keeps the former file
 * as the .bak backup and renames the new one into place. Opening clears leftovers, puts an
 * unreadable file aside as .corrupt-1 and falls back to the backup, and the status tells which of
 * these paths was taken. Fault hook, sync observer and hard link switch are static settings shared
 * by all stores, so each test that changes one sets it back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/storage/LocalStore.h"
#include "support/HeadlessApp.h"

using platform::LocalStore;
namespace fs = std::filesystem;

namespace {
void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}
}  // namespace

TEST(LocalStore, RoundTripAndBackup) {
    testsupport::TempDir dir;
    auto first = LocalStore::open("user", dir.path());
    EXPECT_EQ(first.status, LocalStore::OpenStatus::Fresh);
    first.store->set("user", {{"gp", 120}, {"name", "Reds"}});
    ASSERT_TRUE(first.store->flush());
    // The second flush is what creates a backup: the first one had no earlier file to keep.
    first.store->set("user", {{"gp", 130}});
    ASSERT_TRUE(first.store->flush());

    auto again = LocalStore::open("user", dir.path());
    EXPECT_EQ(again.status, LocalStore::OpenStatus::Loaded);
    EXPECT_EQ(again.store->get("user")["gp"], 130);
    EXPECT_TRUE(again.store->get("missing").is_null());
    // The previous good copy is the backup.
    std::ifstream in(dir.path() / "user.json.bak");
    // The backup must hold the gp value of the first flush, 120, while the main file already has
    // 130.
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("120"), std::string::npos);
}

TEST(LocalStore, CrashBeforeRenameKeepsOldData) {
    testsupport::TempDir dir;
    auto s = LocalStore::open("user", dir.path());
    s.store->set("k", 1);
    ASSERT_TRUE(s.store->flush());
    s.store->set("k", 2);
    // Throwing once the temporary file is written stands in for a crash before the rename. The
    // flush catches the exception and hands its text back in the result.
    LocalStore::setFaultHook([](LocalStore::FlushStep step) {
        if (step == LocalStore::FlushStep::TempWritten) throw std::runtime_error("power cut");
    });
    auto r = s.store->flush();
    // Reset before the checks, since the hook is shared and a failed check must not leave it in
    // place for later tests.
    LocalStore::setFaultHook(nullptr);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("power cut"), std::string::npos);
    // The change stays marked as unsaved, so a later flush can still write it.
    EXPECT_TRUE(s.store->dirty());

    auto reopened = LocalStore::open("user", dir.path());
    EXPECT_EQ(reopened.status, LocalStore::OpenStatus::Loaded);
    EXPECT_EQ(reopened.store->get("k"), 1);
    // Opening reads the main file, still holding 1, and removes the temporary file with the
    // unsaved 2.
    EXPECT_FALSE(fs::exists(dir.path() / "user.json.tmp"));
}

TEST(LocalStore, CorruptFileIsKeptAsideAndBackupRead) {
    struct Case {
        const char* name;
        std::string mainText;
        std::string backupText;  // empty: no backup
        LocalStore::OpenStatus status;
        nlohmann::json expected;
    };
    // The expected value is that of key k after opening: 1 where the backup could be read, null
    // where both copies were lost. The array is valid JSON but refused, because the store needs an
    // object at the top.
    const std::vector<Case> cases = {
        {"truncated", "{\"k\": 2", "{\"k\": 1}", LocalStore::OpenStatus::RecoveredFromBackup, 1},
        {"not an object", "[1,2]", "{\"k\": 1}", LocalStore::OpenStatus::RecoveredFromBackup, 1},
        {"both bad", "garbage", "also garbage", LocalStore::OpenStatus::Lost, nullptr},
        {"bad, no backup", "\x01\x02", "", LocalStore::OpenStatus::Lost, nullptr},
        // Valid JSON, but writing it back would recurse 70,000 deep at every later save.
        {"nested too deep", "{\"k\": " + std::string(70000, '[') + std::string(70000, ']') + "}",
         "{\"k\": 1}", LocalStore::OpenStatus::RecoveredFromBackup, 1},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the numbering of files put aside at 1.
        testsupport::TempDir dir;
        writeFile(dir.path() / "user.json", c.mainText);
        if (!c.backupText.empty()) writeFile(dir.path() / "user.json.bak", c.backupText);
        auto r = LocalStore::open("user", dir.path());
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.store->get("k"), c.expected) << c.name;
        EXPECT_FALSE(r.message.empty()) << c.name;
        // The unreadable file is never overwritten: it waits under another name.
        std::ifstream aside(dir.path() / "user.json.corrupt-1", std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(aside)), {});
        EXPECT_EQ(kept, c.mainText) << c.name;
        // Even a store whose data was lost must accept and save new values.
        r.store->set("k", 3);
        EXPECT_TRUE(r.store->flush()) << c.name;
    }
}

TEST(LocalStore, FailedFlushIsReported) {
    if (::geteuid() == 0) {
        // Root writes through permissions; a path under a regular file fails for everyone.
        testsupport::TempDir dir;
        // A folder cannot exist below a regular file, so the store can neither create its
        // directory nor write into it. The open itself still returns a usable store; the error
        // shows at flush.
        writeFile(dir.path() / "blocker", "x");
        auto s = LocalStore::open("user", dir.path() / "blocker");
        s.store->set("k", 1);
        auto r = s.store->flush();
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        return;
    }
    testsupport::TempDir dir;
    auto s = LocalStore::open("user", dir.path());
    s.store->set("k", 1);
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    auto r = s.store->flush();
    // The rights are restored before the check, so that the temporary folder can be emptied
    // whatever the outcome.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_FALSE(r.ok);
}

TEST(LocalStore, WhatAnUnfinishedFlushLeftIsRemovedAtOpen) {
    testsupport::TempDir dir;
    writeFile(dir.path() / "user.json", "{\"k\": 2}");
    writeFile(dir.path() / "user.json.bak", "{\"k\": 1}");
    // Killed between the link and the rename, or while writing the new file.
    writeFile(dir.path() / "user.json.bak.new", "{\"k\": 2}");
    writeFile(dir.path() / "user.json.tmp", "{\"k\": 3");
    // The main file is whole, so it wins with 2 although the half-written temporary file holds a
    // newer 3. Both leftovers are deleted, and the real backup stays.
    auto r = LocalStore::open("user", dir.path());
    EXPECT_EQ(r.status, LocalStore::OpenStatus::Loaded);
    EXPECT_EQ(r.store->get("k"), 2);
    EXPECT_FALSE(fs::exists(dir.path() / "user.json.bak.new"));
    EXPECT_FALSE(fs::exists(dir.path() / "user.json.tmp"));
    EXPECT_TRUE(fs::exists(dir.path() / "user.json.bak"));
}

TEST(LocalStore, EveryNameChangeReachesTheDisk) {
    testsupport::TempDir dir;
    std::vector<fs::path> synced;
    LocalStore::setSyncObserver([&](const fs::path& p) { synced.push_back(p); });
    auto folder = dir.path() / "a" / "b";

    // A new store folder is recorded in its parent, and that one in its own.
    auto s = LocalStore::open("user", folder);
    s.store->set("k", 1);
    ASSERT_TRUE(s.store->flush());
    // Two folders were created, so their parents are synced from the outside in; the store folder
    // follows, because the file was renamed inside it. No backup step appears, as there was no
    // earlier file.
    EXPECT_EQ(synced, (std::vector<fs::path>{dir.path(), dir.path() / "a", folder}));

    // Without hard links the backup is a copy, synced before it is renamed.
    synced.clear();
    LocalStore::setHardLinks(false);
    s.store->set("k", 2);
    auto flushed = s.store->flush();
    // Switched back before the assertion, which would leave the test at once on failure.
    LocalStore::setHardLinks(true);
    ASSERT_TRUE(flushed);
    EXPECT_EQ(synced, (std::vector<fs::path>{folder / "user.json.bak.new", folder}));
    std::ifstream bak(folder / "user.json.bak");
    // The copy holds the state before this flush, where k was 1.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(bak)), {}), "{\"k\":1}");

    // A file put aside is renamed for good.
    synced.clear();
    writeFile(folder / "user.json", "garbage");
    // Putting the damaged file aside is a rename, so opening alone already has to sync the folder.
    // The backup from the step above supplies the data.
    auto damaged = LocalStore::open("user", folder);
    LocalStore::setSyncObserver(nullptr);
    EXPECT_EQ(damaged.status, LocalStore::OpenStatus::RecoveredFromBackup);
    EXPECT_TRUE(fs::exists(folder / "user.json.corrupt-1"));
    EXPECT_EQ(synced, std::vector<fs::path>{folder});
}

TEST(LocalStore, RefusedValuesAreKeptBesideItAndNeverOverwritten) {
    testsupport::TempDir dir;
    auto s = LocalStore::open("user", dir.path());
    // Each call takes the next free number, so the second value does not replace the first.
    // Nothing is set or flushed here.
    fs::path first = s.store->keepRefused({{"level", 55}});
    fs::path second = s.store->keepRefused({{"level", 56}});
    EXPECT_EQ(first.filename(), "user.json.rejected-1");
    EXPECT_EQ(second.filename(), "user.json.rejected-2");
    std::ifstream in(first);
    EXPECT_EQ(nlohmann::json::parse(in)["level"], 55);
    // Kept copies do not count as the store: the next open still starts fresh.
    EXPECT_EQ(LocalStore::open("user", dir.path()).status, LocalStore::OpenStatus::Fresh);
}

TEST(LocalStore, ATextThatIsNotUtf8StillReachesTheDisk) {
    testsupport::TempDir dir;
    auto s = LocalStore::open("user", dir.path());
    // A lone 0xe9 byte is not valid UTF-8, and the JSON library throws on it when writing with its
    // default settings. The flush must get past that, or one bad name would block every later
    // save. What the byte turns into is left open: the check below asks just for a string.
    s.store->set("name", std::string("Caf\xe9"));
    EXPECT_TRUE(s.store->flush());
    auto again = LocalStore::open("user", dir.path());
    EXPECT_EQ(again.status, LocalStore::OpenStatus::Loaded);
    EXPECT_TRUE(again.store->get("name").is_string());
}

// A FIFO, a folder or a device where the file should be is unreadable like a damaged file: kept
// aside, never read (a FIFO held the start for ever), and the backup read instead.
TEST(LocalStore, AnythingButARegularFileIsKeptAsideUnread) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a link to a FIFO",
         [](const fs::path& p) {
             fs::path target = p;
             target += ".target";
             ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
             fs::create_symlink(target, p);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        fs::path file = dir.path() / "user.json";
        c.make(file);
        writeFile(dir.path() / "user.json.bak", R"({"user": {"level": 7}})");
        LocalStore::OpenResult opened;
        // The helper needs the path of the FIFO itself, so a link is resolved to its target first.
        // For the plain folder no reader can be held up, and the path is passed as it is.
        bool blocked = testsupport::blockedOnFifo(fs::is_symlink(file) ? fs::read_symlink(file) : file,
                                                  [&] { opened = LocalStore::open("user", dir.path()); });
        EXPECT_FALSE(blocked) << "the open waited for a writer";
        ASSERT_TRUE(opened.store);
        EXPECT_EQ(opened.status, LocalStore::OpenStatus::RecoveredFromBackup);
        EXPECT_EQ(opened.store->get("user")["level"], 7);
        EXPECT_NE(opened.message.find("user.json.corrupt-1"), std::string::npos) << opened.message;
        // symlink_status looks at the link itself; following it would test the FIFO behind it
        // instead.
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir.path() / "user.json.corrupt-1")));
        ASSERT_TRUE(opened.store->flush());
        // Again without following links: the save must have put a real file here, not written
        // through to something else.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    }
}

// The backup is the last good save: a damaged one beside a good file is kept aside at the start,
// where the next save would have replaced it, and what a good one holds is at hand.
TEST(LocalStore, ABackupIsReadAtTheStartAndADamagedOneKeptAside) {
    testsupport::TempDir dir;
    writeFile(dir.path() / "user.json", R"({"user": {"level": 9}})");
    writeFile(dir.path() / "user.json.bak", R"({"user": {"level": 8})");  // cut short
    // A good main file decides the status, so it is Loaded in spite of the bad backup; the damage
    // shows in the message, and backup() is null.
    auto opened = LocalStore::open("user", dir.path());
    EXPECT_EQ(opened.status, LocalStore::OpenStatus::Loaded);
    EXPECT_NE(opened.message.find("user.json.bak.corrupt-1"), std::string::npos) << opened.message;
    EXPECT_TRUE(opened.store->backup().is_null());
    ASSERT_TRUE(opened.store->flush());
    std::ifstream in(dir.path() / "user.json.bak.corrupt-1");
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, R"({"user": {"level": 8})");

    auto again = LocalStore::open("user", dir.path());
    EXPECT_TRUE(again.message.empty()) << again.message;
    // Nothing was changed, yet after the flush above the former main file with level 9 serves as
    // the backup.
    EXPECT_EQ(again.store->backup()["user"]["level"], 9);
}

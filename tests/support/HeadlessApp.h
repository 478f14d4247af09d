#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/ErrorChannel.h"
#include "platform/files/Files.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/SymbolLibrary.h"

namespace testsupport {

// A fresh temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return _path; }

  private:
    std::filesystem::path _path;
};

// Runs `read`, which may open `fifo`, while a helper stands ready to give the FIFO a writer: a read
// that blocked on it is let go after 20 s instead of hanging the test run. True when it had to be.
bool blockedOnFifo(const std::filesystem::path& fifo, const std::function<void()>& read);

// Captures the debug trace while it lives.
class TraceCapture {
  public:
    TraceCapture();
    ~TraceCapture();
    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(const std::string& part) const;

  private:
    static void sink(std::string_view line, void* self);
    std::vector<std::string> _lines;
};

// The game's objects without a window: a headless stage on the virtual clock, a fresh storage
// folder, and the default error channel. `render` false skips the GL set-up for logic-only tests.
class HeadlessApp : public ::testing::Test {
  protected:
    void SetUp() override { start(true); }
    void TearDown() override { stop(); }
    void start(bool render, int width = 960, int height = 640);
    void stop();
    // Runs n frames.
    void frames(int n);
    // Frames until `done` answers true, at most `limit`; answers `done` at the end.
    template <class F>
    bool until(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    platform::NativeStage& stage() { return platform::NativeStage::instance(); }
    const std::filesystem::path& dataDir() const { return _data->path(); }

  private:
    std::unique_ptr<TempDir> _data;
};

class LogicApp : public HeadlessApp {
  protected:
    void SetUp() override { start(false); }
};

// A logic-only app whose symbols come straight from the source tree's art folder.
class SourceArtApp : public LogicApp {
  protected:
    void SetUp() override {
        LogicApp::SetUp();
        platform::SymbolLibrary::setArtDirectory(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" /
                                                 "art");
    }
    void TearDown() override {
        platform::SymbolLibrary::setArtDirectory({});
        LogicApp::TearDown();
    }
};

}  // namespace testsupport

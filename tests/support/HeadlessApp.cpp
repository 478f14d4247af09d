/*
 * Sets up and clears the process-wide platform state that tests run on, and offers scratch
 * folders, trace capture and a guard against stuck FIFO reads. The start method points storage at
 * a new folder before it creates the stage; stop destroys the stage first and removes the folder
 * last. Since that state is shared by the process, two apps or two captures must not overlap.
 */
#include "support/HeadlessApp.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

namespace testsupport {

bool blockedOnFifo(const std::filesystem::path& fifo, const std::function<void()>& read) {
    std::mutex m;
    std::condition_variable done;
    bool finished = false, unblocked = false;
    std::thread helper([&] {
        std::unique_lock lock(m);
        // The predicate covers a read that finishes before the helper starts waiting.
        if (done.wait_for(lock, std::chrono::seconds(20), [&] { return finished; })) return;
        unblocked = true;
        lock.unlock();
        // Opening for writing lets go a reader stuck in open, and closing gives it end of file.
        // With no reader present, O_NONBLOCK makes this open fail instead of blocking the helper
        // too.
        int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    });
    read();
    {
        std::lock_guard lock(m);
        finished = true;
    }
    done.notify_all();
    helper.join();
    return unblocked;
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    std::random_device rd;
    for (;;) {
        auto p = base / ("tarvolo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                         "-" + std::to_string(rd() % 100000));
        // False means the name is already taken, so the loop tries another and never adopts a
        // folder it did not make.
        if (std::filesystem::create_directory(p)) {
            _path = p;
            break;
        }
    }
}

TempDir::~TempDir() {
    // The error_code overloads report failure here instead of throwing out of the destructor.
    std::error_code ec;
    // Tests may leave read-only folders behind; give write access back before removing.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(_path, ec);
}

TraceCapture::TraceCapture() {
    platform::Debug::setSink(&TraceCapture::sink, this);
}
TraceCapture::~TraceCapture() {
    platform::Debug::setSink(nullptr, nullptr);
}

void TraceCapture::sink(std::string_view line, void* self) {
    static_cast<TraceCapture*>(self)->_lines.emplace_back(line);
}

bool TraceCapture::contains(const std::string& part) const {
    for (auto& l : _lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

void HeadlessApp::start(bool render, int width, int height) {
    _data = std::make_unique<TempDir>();
    platform::Files::reset();
    platform::Files::setStorageDirectory(_data->path());
    platform::ErrorChannel::setHandler(nullptr);
    platform::StageOptions o;
    o.headless = true;
    o.render = render;
    o.width = width;
    o.height = height;
    platform::NativeStage::create(o);
}

void HeadlessApp::stop() {
    platform::NativeStage::destroy();
    platform::ErrorChannel::setHandler(nullptr);
    platform::Files::reset();
    _data.reset();
}

void HeadlessApp::frames(int n) {
    for (int i = 0; i < n; ++i) stage().step();
}

}  // namespace testsupport

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/stage/NativeStage.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

// The leak check runs at the end of main instead (see there).
extern "C" const char* __asan_default_options() {
    return "leak_check_at_exit=0";
}

#endif

// Tests never open a real window or sound device unless a test asks for one itself.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Mesa's software renderer on one thread: the same pixels every run, and no driver threads for
    // the leak checker to stop at exit.
    setenv("LP_NUM_THREADS", "0", 0);
    // Its shader disk cache keeps a writer thread alive until exit, where the leak checker has to
    // stop it, and it writes into the user's home.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    // The game's own disk cache starts cold in a folder of this process, which the games it starts
    // share: what a test sees never depends on what ran before it on the machine.
    std::string cache = (std::filesystem::temp_directory_path() / "tarvolo-test-cache-XXXXXX").string();
    const bool ownCache = mkdtemp(cache.data()) != nullptr;
    if (ownCache) setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    ::testing::InitGoogleMock(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    std::error_code ec;
    if (ownCache) std::filesystem::remove_all(cache, ec);
#if defined(__SANITIZE_ADDRESS__)
    // The leak check runs here, while the tests' threads are idle, and only in a process that never
    // started the GL driver: after one the checker's tracer crashed now and then (a signal 11 in its
    // scan of the driver's thread-local blocks), failing tests that had passed.
    if (!platform::NativeStage::videoStarted()) __lsan_do_leak_check();
#endif
    return failed;
}

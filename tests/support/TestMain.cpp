#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

// The leak check runs at the end of main instead (see there).
extern "C" const char* __asan_default_options() {
    return "leak_check_at_exit=0";
}

namespace {

// True when every test this process ran draws through a real GPU context.
bool ranOnlyGpuScenes() {
    const auto* unit = ::testing::UnitTest::GetInstance();
    int ran = 0, gpu = 0;
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        const auto* suite = unit->GetTestSuite(i);
        for (int j = 0; j < suite->total_test_count(); ++j) {
            if (!suite->GetTestInfo(j)->should_run()) continue;
            ++ran;
            if (std::string(suite->name()) == "Render") ++gpu;
        }
    }
    return ran > 0 && ran == gpu;
}

}  // namespace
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
    ::testing::InitGoogleMock(&argc, argv);
    const int failed = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // The leak check runs here, while the tests' threads are idle. A process that ran nothing but
    // the GPU scenes skips it: there the driver's threads crashed the checker's tracer now and then
    // under load, failing tests that had passed; those scenes are leak-checked in the shuffled runs,
    // beside other tests.
    if (!ranOnlyGpuScenes()) __lsan_do_leak_check();
#endif
    return failed;
}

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

// Remembers whether the last test that ran drew through a real GPU context.
class LastTest : public ::testing::EmptyTestEventListener {
  public:
    static inline bool gpuScene = false;
    void OnTestEnd(const ::testing::TestInfo& info) override {
        gpuScene = std::string(info.test_suite_name()) == "Render";
    }
};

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
#if defined(__SANITIZE_ADDRESS__)
    ::testing::UnitTest::GetInstance()->listeners().Append(new LastTest);
#endif
    const int failed = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // The leak check runs here, while the tests' threads are idle, unless the last test was a GPU
    // scene: right after one the driver's threads crashed the checker's tracer now and then under
    // load, failing tests that had passed. The scenes are leak-checked when a shuffled run puts
    // another test after them.
    if (!LastTest::gpuScene) __lsan_do_leak_check();
#endif
    return failed;
}

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

// Tests never open a real window or sound device unless a test asks for one itself.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

#pragma once
#include <memory>

#include "model/GameSession.h"
#include "support/HeadlessApp.h"
#include "support/engine/FrameDriver.h"

namespace enginetest {

// A logic-only headless app with a match frame driver; the scheduler's shared clock and hooks are
// forgotten after each test.
class EngineApp : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        testsupport::LogicApp::SetUp();
        model::GameSession::resetForTests();
        driver = std::make_unique<FrameDriver>(stage());
    }
    void TearDown() override {
        model::GameSession::resetForTests();
        driver.reset();
        testsupport::LogicApp::TearDown();
    }
    void frames(int n) { driver->frames(n); }
    int64_t nowMs() { return stage().clock().millis(); }

    std::unique_ptr<FrameDriver> driver;
};

}  // namespace enginetest

/*
 * Starts the framework before displaying page 1, and finds the current screen by a cast that gives
 * null for another type.
 */
#include "ui/demo/ScreenDemo.h"

#include "ui/demo/DemoScreen.h"

namespace ui {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1a2f8a;
}

ScreenDemo::ScreenDemo(const std::string& locale) : _run(locale) {
    _run.startFramework(STAGE_COLOR);
    Screen::create<DemoScreen>(1)->display();
}

ScreenDemo::~ScreenDemo() = default;

DemoScreen* ScreenDemo::current() {
    return dynamic_cast<DemoScreen*>(Screen::currentScreen());
}

}  // namespace ui

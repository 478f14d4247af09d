#include "app/GpuFramework.h"

#include "app/NativeRootCleaner.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Sprite.h"
#include "platform/stage/NativeStage.h"
#include "ui/Screen.h"

namespace app {

namespace {
// Set by the live framework: screens are added there without a framework at hand.
platform::Stage*& installedScreenRoot() {
    static platform::Stage* stage = nullptr;
    return stage;
}
}  // namespace

GpuFramework::~GpuFramework() {
    if (_timer && platform::NativeStage::exists()) _stage.timers().clear(_timer);
    if (_started) {
        // Screens live on the stage: they go first, and the next framework's stage may be the root.
        if (_screenRoot) ui::Screen::releaseAll();
        installedScreenRoot() = nullptr;
        platform::DisplayFramework::stop();
    }
}

void GpuFramework::setHandleLostContext(bool handle) {
    _handleLostContext = handle;
    if (_started) platform::DisplayFramework::instance().setHandleLostContext(handle);
}

void GpuFramework::start(const Viewport& viewport, std::function<void()> rootCreated) {
    _viewport = viewport;
    platform::DisplayOptions options;
    options.stageWidth = viewport.width;
    options.stageHeight = viewport.height;
    options.color = 0x1a2f8a;
    auto root = std::make_unique<platform::Sprite>();
    root->setName("Game");
    root->setVisible(false);
    auto& framework = platform::DisplayFramework::start(std::move(root), options);
    framework.setHandleLostContext(_handleLostContext);
    _started = true;
    platform::Debug::trace("display framework started over " + std::to_string(viewport.width) + "x" +
                           std::to_string(viewport.height));
    // The GPU context is there at once here; the root is still announced between frames, as a
    // device's context arrives.
    _timer = _stage.timers().setTimeout(0, [this, rootCreated] {
        _timer = 0;
        rootCreated();
    });
}

void GpuFramework::showStats(double scale) {
    auto& framework = platform::DisplayFramework::instance();
    framework.setShowStats(true);
    auto& stage = framework.stage();
    if (stage.numChildren() > 0) stage.getChildAt(stage.numChildren() - 1)->setScale(scale);
}

void GpuFramework::initScreenRoot() {
    if (_screenRoot) throw std::logic_error("can't change root");
    auto& stage = platform::DisplayFramework::instance().stage();
    ui::Screen::initRoot(&stage);
    _screenRoot = true;
    installedScreenRoot() = &stage;
}

platform::Stage* GpuFramework::screenRoot() {
    return installedScreenRoot();
}

void GpuFramework::setRootVisible(bool visible) {
    if (platform::DisplayFramework::exists())
        if (auto* root = platform::DisplayFramework::instance().root()) root->setVisible(visible);
}

void GpuFramework::removeNativeChildrenExceptButtons() {
    NativeRootCleaner::removeChildrenExceptButtons(onNativeRemoved);
}

}  // namespace app

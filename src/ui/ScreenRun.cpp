/*
 * Brings up the mixer, sound manager and catalogue in the constructor, and the display framework
 * in a separate startFramework call that gives the screens their root. The destructor takes them
 * down in a fixed order: screens, sound manager, framework, tweens and last the mixer. Two flags
 * carry what the teardown must know: whether this object opened the mixer and whether the screens
 * have already gone.
 */
#include "ui/ScreenRun.h"

#include <algorithm>

#include "controller/AmbientManager/Ambient.h"
#include "kw/i18n/Catalogue.h"
#include "kw/sounds/SoundManager.h"
#include "platform/display/DisplayFramework.h"
#include "platform/files/Files.h"
#include "platform/sound/SoundMixer.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "ui/Screen.h"
#include "view/AssetsManager.h"
#include "view/SoundTable.h"

namespace ui {

ScreenRun::ScreenRun(const std::string& locale) {
    if (!platform::SoundMixer::exists()) {
        platform::SoundMixer::init({});
        // Remembered so that the destructor shuts down only a mixer opened here and leaves a
        // caller's own running.
        _ownsMixer = true;
    }
    kw::SoundManager::build(nullptr);
    view::SoundTable::instance();
    auto& catalogue = kw::Catalogue::instance();
    catalogue.choose("vek", platform::Files::applicationDirectory().string(), locale);
    catalogue.load();
}

double ScreenRun::startFramework(uint32_t stageColor) {
    auto& native = platform::NativeStage::instance();
    auto& framework = platform::DisplayFramework::start(nullptr, {0, 0, stageColor});
    // The smaller ratio wins, so the whole reference area fits: a 1920 × 960 stage gives min(2,
    // 1.5) = 1.5.
    double scale = std::min(native.stageWidth() / Screen::REFERENCE_WIDTH,
                            native.stageHeight() / Screen::REFERENCE_HEIGHT);
    view::AssetsManager::scale = scale;
    view::AssetsManager::instance();
    Screen::initRoot(&framework.stage());
    return scale;
}

platform::DisplayFramework& ScreenRun::framework() {
    return platform::DisplayFramework::instance();
}

void ScreenRun::releaseScreens() {
    // An owner may release early; the destructor's own call then stops here.
    if (_screensReleased) return;
    _screensReleased = true;
    Screen::releaseAll();
    controller::Ambient::reset();
}

ScreenRun::~ScreenRun() {
    releaseScreens();
    if (kw::SoundManager::exists()) kw::SoundManager::instance().dispose();
    platform::DisplayFramework::stop();
    platform::Tweener::reset();
    if (_ownsMixer) platform::SoundMixer::shutdown();
}

}  // namespace ui

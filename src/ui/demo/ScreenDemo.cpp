#include "ui/demo/ScreenDemo.h"

#include <algorithm>

#include "controller/AmbientManager/Ambient.h"
#include "kw/i18n/Catalogue.h"
#include "kw/sounds/SoundManager.h"
#include "platform/display/DisplayFramework.h"
#include "platform/files/Files.h"
#include "platform/sound/SoundMixer.h"
#include "platform/stage/NativeStage.h"
#include "platform/tween/Tweener.h"
#include "ui/demo/DemoScreen.h"
#include "view/AssetsManager.h"
#include "view/SoundTable.h"

namespace ui {

namespace {
constexpr uint32_t STAGE_COLOR = 0x1a2f8a;
}

ScreenDemo::ScreenDemo(const std::string& locale) {
    if (!platform::SoundMixer::exists()) {
        platform::SoundMixer::init({});
        _ownsMixer = true;
    }
    kw::SoundManager::build(nullptr);
    view::SoundTable::instance();
    auto& catalogue = kw::Catalogue::instance();
    catalogue.choose("vek", platform::Files::applicationDirectory().string(), locale);
    catalogue.load();

    auto& native = platform::NativeStage::instance();
    auto& framework = platform::DisplayFramework::start(nullptr, {0, 0, STAGE_COLOR});
    view::AssetsManager::scale = std::min(native.stageWidth() / Screen::REFERENCE_WIDTH,
                                          native.stageHeight() / Screen::REFERENCE_HEIGHT);
    view::AssetsManager::instance();
    Screen::initRoot(&framework.stage());
    Screen::create<DemoScreen>(1)->display();
}

ScreenDemo::~ScreenDemo() {
    Screen::releaseAll();
    controller::Ambient::reset();
    if (kw::SoundManager::exists()) kw::SoundManager::instance().dispose();
    platform::DisplayFramework::stop();
    platform::Tweener::reset();
    if (_ownsMixer) platform::SoundMixer::shutdown();
}

DemoScreen* ScreenDemo::current() {
    return dynamic_cast<DemoScreen*>(Screen::currentScreen());
}

}  // namespace ui

/*
 * Scales the loading symbol to fit the stage, centres it, hands it to the native layer and
 * registers its text field for translation.
 */
#include "app/MenuArt.h"

#include <algorithm>
#include <cmath>

#include "kw/i18n/NativeTextField.h"
#include "kw/i18n/TextFieldManager.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VTextField.h"

namespace app {

namespace {
constexpr double REF_WIDTH = 960, REF_HEIGHT = 640;
}  // namespace

void MenuArt::showLoadingScreen(int stageWidth, int stageHeight) {
    auto screen = platform::SymbolLibrary::create("LoadingScreen");
    // The smaller ratio keeps the whole picture visible: a 1920 by 1080 stage gives min(2, 1.6875)
    // = 1.6875, so the picture is 1620 wide and starts at x 150, y 0.
    double s = std::min(stageWidth / REF_WIDTH, stageHeight / REF_HEIGHT);
    screen->setScale(s);
    screen->setX(std::trunc((stageWidth - REF_WIDTH * s) / 2));
    screen->setY(std::trunc((stageHeight - REF_HEIGHT * s) / 2));
    screen->setName("loadingScreen");
    // Ownership moves to the layer, so the returned pointer is used from here on.
    auto* node = platform::NativeLayer::instance().root().addChild(std::move(screen));
    if (auto* container = dynamic_cast<platform::VContainer*>(node))
        if (auto* field = dynamic_cast<platform::VTextField*>(container->findByName("_loadingTf")))
            kw::TextFieldManager::instance().getDelegate(kw::NativeTextField::of(*field));
}

}  // namespace app

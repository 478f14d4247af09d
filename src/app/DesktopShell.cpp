#include "app/DesktopShell.h"

#include "app/MobileApplication.h"
#include "platform/core/Debug.h"
#include "platform/files/Files.h"
#include "platform/image/ImageCodec.h"
#include "platform/stage/NativeStage.h"

namespace app {

void DesktopShell::setWindowBounds(int x, int y, int width, int height) {
    if (width != _stage.stageWidth() || height != _stage.stageHeight())
        platform::Debug::trace("window bounds " + std::to_string(x) + "," + std::to_string(y) + " " +
                               std::to_string(width) + "x" + std::to_string(height) +
                               " asked; the window keeps its launch size");
}

void DesktopShell::saveScreenshot() {
    std::error_code ec;
    auto folder = platform::Files::documentsDirectory() / MobileApplication::name();
    std::filesystem::create_directories(folder, ec);
    auto file = folder / ("screenshot-" + std::to_string(++_count) + ".png");
    auto error = platform::ImageCodec::writePng(_stage.renderToBitmap(), file);
    if (!error.empty()) {
        platform::Debug::warn("screenshot not saved: " + error);
        return;
    }
    _last = file;
    platform::Debug::trace("screenshot saved: " + file.string());
}

}  // namespace app

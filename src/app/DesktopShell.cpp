/*
 * Answers window requests with a trace and remembers the last screenshot that was saved.
 */
#include "app/DesktopShell.h"

#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"
#include "ui/Screenshot.h"

namespace app {

void DesktopShell::setWindowBounds(int x, int y, int width, int height) {
    // Only a differing size is traced; a position alone passes silently.
    if (width != _stage.stageWidth() || height != _stage.stageHeight())
        platform::Debug::trace("window bounds " + std::to_string(x) + "," + std::to_string(y) + " " +
                               std::to_string(width) + "x" + std::to_string(height) +
                               " asked; the window keeps its launch size");
}

void DesktopShell::saveScreenshot() {
    auto file = ui::Screenshot::savePNG(ui::Screenshot::takeScreenshot());
    // An empty path leaves the previous screenshot's path in place.
    if (!file.empty()) _last = file;
}

}  // namespace app

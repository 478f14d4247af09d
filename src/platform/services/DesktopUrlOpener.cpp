#include "platform/services/DesktopUrlOpener.h"

#include <SDL.h>

#include "platform/core/Debug.h"
#include "platform/stage/NativeStage.h"

namespace platform {

bool DesktopUrlOpener::openUrl(const std::string& url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    bool window =
        NativeStage::exists() && !NativeStage::instance().headless() && NativeStage::instance().hasRenderer();
    if (!web || !window || url.find_first_of("\r\n") != std::string::npos) {
        Debug::trace("OpenUrl: " + url + " (not opened on this desktop run)");
        return false;
    }
    Debug::trace("OpenUrl: " + url);
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform

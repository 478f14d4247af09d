/*
 * Turns share requests and link openings into trace lines, with no sheet, browser or result for
 * the caller.
 */
#include "controller/desktop/DesktopShareService.h"

#include "platform/core/Debug.h"

namespace controller {

using platform::Debug;

void DesktopShareService::shareActivity(const std::string&, const std::string& link,
                                        const platform::BitmapData* image) {
    // The image is only tested for null and never read; the share text is left out of the trace.
    Debug::trace("share: activity sheet with link \"" + link + "\"" + (image ? " and an image" : "") +
                 " not shown");
}
void DesktopShareService::postToService(const std::string& serviceType, const std::string&,
                                        const platform::BitmapData*, const std::string&) {
    Debug::trace("share: no " + serviceType + " compose sheet on this device");
}
void DesktopShareService::shareText(const std::string& title, const std::string&) {
    Debug::trace("share: text \"" + title + "\" not shared on this device");
}
// Only the path is printed: the file is not opened, so it need not exist.
void DesktopShareService::shareFile(const std::string& title, const std::string&,
                                    const std::filesystem::path& file) {
    Debug::trace("share: file " + file.string() + " (\"" + title + "\") not shared on this device");
}

void DesktopUrlOpener::openUrl(const std::string& url) {
    Debug::trace("open url: " + url);
}

}  // namespace controller

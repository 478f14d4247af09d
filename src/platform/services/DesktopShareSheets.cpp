#include "platform/services/DesktopShareSheets.h"

#include "platform/core/Debug.h"

namespace platform {

bool DesktopShareSheets::shareActivity(const std::string&, const std::string& link, const BitmapData* image) {
    Debug::trace("Share: no activity sheet on desktop (link " + link + (image ? ", with an image)" : ")"));
    return false;
}

bool DesktopShareSheets::compose(const std::string& service, const std::string&, const BitmapData*,
                                 const std::string&) {
    Debug::trace("Share: no compose sheet for " + service + " on desktop");
    return false;
}

bool DesktopShareSheets::shareText(const std::string& title, const std::string&) {
    Debug::trace("Share: no text share on desktop (" + title + ")");
    return false;
}

bool DesktopShareSheets::shareImageFile(const std::string& title, const std::string&,
                                        const std::filesystem::path& file) {
    Debug::trace("Share: no image share on desktop (" + title + ", " + file.filename().string() + ")");
    return false;
}

}  // namespace platform

#pragma once
#include "platform/services/IShareSheets.h"

namespace platform {

// The desktop has no share sheet: nothing opens, each attempt leaves a trace line.
class DesktopShareSheets : public IShareSheets {
  public:
    bool activitySheetSupported() const override { return false; }
    bool shareActivity(const std::string& message, const std::string& link, const BitmapData* image) override;
    bool composeSupported(const std::string&) const override { return false; }
    bool compose(const std::string& service, const std::string& message, const BitmapData* image,
                 const std::string& link) override;
    bool shareText(const std::string& title, const std::string& text) override;
    bool shareImageFile(const std::string& title, const std::string& text,
                        const std::filesystem::path& file) override;
};

}  // namespace platform

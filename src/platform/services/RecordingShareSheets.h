/*
 * Declares a share sheet double whose single supported flag answers both the support queries and
 * the share calls. Sharing and finishing are separate steps: a share call only records, and a test
 * then raises the completion event with completeShare() or completePost().
 */
#pragma once
#include <vector>

#include "platform/services/CallLog.h"
#include "platform/services/IShareSheets.h"

namespace platform {

class RecordingShareSheets : public IShareSheets {
  public:
    // Shares are built from positional brace lists, so changing the order of these fields shifts
    // values between them without an error where the types match.
    struct Share {
        std::string kind;  // "activity", "compose", "text", "image"
        std::string service, title, message, link;
        bool withImage = false;
        // Set for kind "image" and an empty path for the other kinds.
        std::filesystem::path file;
    };

    bool activitySheetSupported() const override { return supported; }
    bool shareActivity(const std::string& message, const std::string& link, const BitmapData* image) override;
    bool composeSupported(const std::string&) const override { return supported; }
    bool compose(const std::string& service, const std::string& message, const BitmapData* image,
                 const std::string& link) override;
    bool shareText(const std::string& title, const std::string& text) override;
    bool shareImageFile(const std::string& title, const std::string& text,
                        const std::filesystem::path& file) override;

    // Driving the double: the sheet reports that the user finished.
    void completeShare(const std::string& activity) { dispatchEventWith(SHARE_COMPLETED, activity); }
    void completePost(const std::string& service) { dispatchEventWith(POST_COMPLETED, service); }

    bool supported = true;
    CallLog calls;
    std::vector<Share> shares;
};

}  // namespace platform

/*
 * Records each share instead of opening a sheet, leaving empty the fields that its kind does not
 * take. The share is stored even when supported is false and the method answers false. No
 * completion event follows on its own.
 */
#include "platform/services/RecordingShareSheets.h"

namespace platform {

bool RecordingShareSheets::shareActivity(const std::string& message, const std::string& link,
                                         const BitmapData* image) {
    calls.add("shareActivity");
    // Keeps only whether an image was given, not the pointer, so the record does not depend on the
    // bitmap's lifetime.
    shares.push_back({"activity", "", "", message, link, image != nullptr, {}});
    return supported;
}

bool RecordingShareSheets::compose(const std::string& service, const std::string& message,
                                   const BitmapData* image, const std::string& link) {
    calls.add("compose " + service);
    shares.push_back({"compose", service, "", message, link, image != nullptr, {}});
    return supported;
}

bool RecordingShareSheets::shareText(const std::string& title, const std::string& text) {
    calls.add("shareText " + title);
    shares.push_back({"text", "", title, text, "", false, {}});
    return supported;
}

bool RecordingShareSheets::shareImageFile(const std::string& title, const std::string& text,
                                          const std::filesystem::path& file) {
    calls.add("shareImageFile " + title);
    shares.push_back({"image", "", title, text, "", true, file});
    return supported;
}

}  // namespace platform

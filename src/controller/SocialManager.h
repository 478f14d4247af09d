/*
 * Holds what a share can carry and the class-wide calls that send it. Call bind() before init(),
 * because init() asks the bound service whether it supports the activity sheet, and openCenter()
 * relies on that answer.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/image/BitmapData.h"
#include "platform/services/IShareSheets.h"

namespace controller {

// What a share sends. Each field may be none.
struct ShareData {
    // Both texts travel together, and the sender picks one by platform.
    struct Message {
        std::string iOS;
        std::string android;
    };
    std::optional<Message> message;
    std::optional<std::string> title;
    std::optional<std::string> link;
    std::optional<platform::BitmapData> image;
};

// Shares a message about the game through the platform's share sheets. Static members only.
class SocialManager {
  public:
    static constexpr int IOS = 0;
    static constexpr int ANDROID = 1;
    static constexpr const char* DEFAULT_ANDROID_TITLE = "Partage";
    // Path below the storage directory; each Android image share writes to this same file.
    static constexpr const char* SHARED_IMAGE = "temp.jpg";
    static constexpr int SHARED_IMAGE_QUALITY = 70;
    static constexpr const char* FACEBOOK = "com.apple.social.facebook";
    static constexpr const char* TWITTER = "com.apple.social.twitter";

    // Keeps the bare pointer without owning it, so the service must outlive its use here or be
    // unbound with nullptr.
    static void bind(platform::IShareSheets* service);
    // Tests.
    static void reset();

    static void init();
    static int systemCode();
    static ShareData setDataToSend(std::optional<ShareData::Message> message,
                                   std::optional<std::string> title, std::optional<std::string> link,
                                   std::optional<platform::BitmapData> img);
    static void openCenter(const ShareData& data);
    // Does nothing outside iOS.
    static void sendMessageToSocial(const ShareData& data, bool toFacebook = true, bool toTwitter = true);
    static void openMail() {}
};

}  // namespace controller

/*
 * Hands share requests and links to the platform's services, and forwards two completion events to
 * one listener as text. The listener is registered under this object's address, which lets
 * setNoticeListener replace it and the destructor withdraw it. The share and link calls return no
 * result; word of a completed share comes through the notices.
 */
#include "controller/platform/PlatformShareService.h"

#include "platform/services/Services.h"

namespace controller {

namespace {
platform::IShareSheets& sheets() {
    return platform::Services::instance().shareSheets();
}
}  // namespace

PlatformShareService::~PlatformShareService() {
    sheets().removeListenersOf(this);
}

bool PlatformShareService::activitySheetSupported() const {
    return sheets().activitySheetSupported();
}

void PlatformShareService::setNoticeListener(std::function<void(const std::string&)> listener) {
    // The old pair is removed first, so setting a listener twice does not deliver each notice
    // twice, and an empty one just unsubscribes.
    sheets().removeListenersOf(this);
    if (!listener) return;
    auto forward = [listener](platform::Event& e) {
        const auto* what = e.dataAs<std::string>();
        // A notice without string data is reported by its event type, so the listener still learns
        // which event it was.
        listener(what ? *what : e.type());
    };
    sheets().addEventListener(platform::IShareSheets::SHARE_COMPLETED, forward,
                              platform::ListenerOptions{0, this});
    sheets().addEventListener(platform::IShareSheets::POST_COMPLETED, forward,
                              platform::ListenerOptions{0, this});
}

void PlatformShareService::shareActivity(const std::string& text, const std::string& link,
                                         const platform::BitmapData* image) {
    sheets().shareActivity(text, link, image);
}
void PlatformShareService::postToService(const std::string& serviceType, const std::string& text,
                                         const platform::BitmapData* image, const std::string& link) {
    sheets().compose(serviceType, text, image, link);
}
void PlatformShareService::shareText(const std::string& title, const std::string& text) {
    sheets().shareText(title, text);
}
void PlatformShareService::shareFile(const std::string& title, const std::string& text,
                                     const std::filesystem::path& file) {
    sheets().shareImageFile(title, text, file);
}

void PlatformUrlOpener::openUrl(const std::string& url) {
    platform::Services::instance().urlOpener().openUrl(url);
}

}  // namespace controller

/*
 * Sends a share through whichever route the device offers: the activity sheet on iOS, a text or
 * image file share on Android, or direct posts to social services. All calls work on one static
 * state holding the bound service, the system code and whether the sheet is available. Service
 * calls run inside ServiceGuard, so a missing service or message ends in the trace rather than in
 * the caller.
 */
#include "controller/SocialManager.h"

#include <filesystem>
#include <stdexcept>

#include "controller/PlatformFlags.h"
#include "controller/ServiceGuard.h"
#include "platform/core/Debug.h"
#include "platform/files/Files.h"
#include "platform/image/ImageCodec.h"

namespace controller {

namespace {
// What the manager's class-wide calls share between binding and reset.
struct State {
    IShareService* service = nullptr;
    int system = SocialManager::IOS;
    bool sheet = false;
};
State& state() {
    static State s;
    return s;
}

const ShareData::Message& messageOf(const ShareData& data) {
    // Throws, so call it only inside a guarded action, as the senders below do.
    if (!data.message) throw std::invalid_argument("nothing to share");
    return *data.message;
}
}  // namespace

void SocialManager::bind(IShareService* service) {
    state().service = service;
}

void SocialManager::reset() {
    State& s = state();
    // The listener is installed only together with the sheet flag, so it is removed under the same
    // condition, before the service pointer is forgotten.
    if (s.service && s.sheet) s.service->setNoticeListener(nullptr);
    s = {};
}

int SocialManager::systemCode() {
    return state().system;
}

void SocialManager::init() {
    State& s = state();
    if (PlatformFlags::isIOS()) {
        s.system = IOS;
        // The service must be bound by now; otherwise the sheet flag stays false and openCenter()
        // on iOS only traces a failure.
        if (s.service && s.service->activitySheetSupported()) {
            s.sheet = true;
            s.service->setNoticeListener(
                [](const std::string& notice) { platform::Debug::trace("share sheet: " + notice); });
        }
    } else if (PlatformFlags::isAndroid()) {
        s.system = ANDROID;
    }
}

ShareData SocialManager::setDataToSend(std::optional<ShareData::Message> message,
                                       std::optional<std::string> title, std::optional<std::string> link,
                                       std::optional<platform::BitmapData> img) {
    return ShareData{std::move(message), std::move(title), std::move(link), std::move(img)};
}

void SocialManager::openCenter(const ShareData& data) {
    IShareService* service = state().service;
    // The null check is delayed until the guarded action runs, so that its exception is caught
    // there.
    auto need = [service] {
        if (!service) throw std::runtime_error("no share sheets on this device");
        return service;
    };
    if (state().system == IOS) {
        bool sheet = state().sheet;
        // Capturing data by reference works because the guard runs the action before openCenter()
        // returns.
        ServiceGuard::run("share", {[&data, need, sheet] {
                              IShareService* s = need();
                              if (!sheet) throw std::runtime_error("the activity sheet is not supported");
                              s->shareActivity(messageOf(data).iOS, data.link.value_or(""),
                                               data.image && !data.image->empty() ? &*data.image : nullptr);
                          }});
        return;
    }
    if (state().system != ANDROID) return;
    std::string title = data.title.value_or("");
    // An empty title counts as none, so the top bar's share gets the default title.
    if (title.empty()) title = DEFAULT_ANDROID_TITLE;
    if (data.image) {
        ServiceGuard::run("share image", {[&data, need, title] {
                              IShareService* s = need();
                              const std::string& text = messageOf(data).android;
                              auto file = platform::Files::storageDirectory() / SHARED_IMAGE;
                              std::filesystem::create_directories(file.parent_path());
                              std::string error =
                                  platform::ImageCodec::writeJpeg(*data.image, file, SHARED_IMAGE_QUALITY);
                              // Turns the encoder's error text into an exception, so that a
                              // picture that failed to encode is not shared.
                              if (!error.empty()) throw std::runtime_error(error);
                              s->shareFile(title, text, file);
                          }});
    } else {
        ServiceGuard::run("share text",
                          {[&data, need, title] { need()->shareText(title, messageOf(data).android); }});
    }
}

void SocialManager::sendMessageToSocial(const ShareData& data, bool toFacebook, bool toTwitter) {
    // The system code is IOS even before init(), so the platform flag is needed as well to keep
    // other devices out.
    if (state().system != IOS || !PlatformFlags::isIOS()) return;
    IShareService* service = state().service;
    auto post = [&data, service](const char* to) {
        // Each post has its own guard, so a failed Facebook post does not stop the Twitter one.
        ServiceGuard::run(std::string("post to ") + to, {[&data, service, to] {
                              if (!service) throw std::runtime_error("no compose sheet on this device");
                              service->postToService(
                                  to, messageOf(data).iOS,
                                  data.image && !data.image->empty() ? &*data.image : nullptr,
                                  data.link.value_or(""));
                          }});
    };
    if (toFacebook) post(FACEBOOK);
    if (toTwitter) post(TWITTER);
}

}  // namespace controller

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
    platform::IShareSheets* service = nullptr;
    int system = SocialManager::IOS;
    bool sheet = false;
};
State& state() {
    static State s;
    return s;
}

const ShareData::Message& messageOf(const ShareData& data) {
    if (!data.message) throw std::invalid_argument("nothing to share");
    return *data.message;
}
}  // namespace

void SocialManager::bind(platform::IShareSheets* service) {
    state().service = service;
}

void SocialManager::reset() {
    if (state().service && state().sheet) state().service->removeListenersOf(&state().service);
    state().service = nullptr;
    state().system = IOS;
    state().sheet = false;
}

int SocialManager::systemCode() {
    return state().system;
}

void SocialManager::init() {
    if (PlatformFlags::isIOS()) {
        state().system = IOS;
        if (state().service && state().service->activitySheetSupported()) {
            state().sheet = true;
            state().service->removeListenersOf(&state().service);
            auto trace = [](platform::Event& e) {
                const auto* what = e.dataAs<std::string>();
                platform::Debug::trace("share sheet: " + (what ? *what : e.type()));
            };
            for (const char* done :
                 {platform::IShareSheets::SHARE_COMPLETED, platform::IShareSheets::POST_COMPLETED})
                state().service->addEventListener(done, trace,
                                                  platform::ListenerOptions{0, &state().service});
        }
    } else if (PlatformFlags::isAndroid()) {
        state().system = ANDROID;
    }
}

ShareData SocialManager::setDataToSend(std::optional<ShareData::Message> message,
                                       std::optional<std::string> title, std::optional<std::string> link,
                                       std::optional<platform::BitmapData> img) {
    return ShareData{std::move(message), std::move(title), std::move(link), std::move(img)};
}

void SocialManager::openCenter(const ShareData& data) {
    platform::IShareSheets* service = state().service;
    auto need = [service] {
        if (!service) throw std::runtime_error("no share sheets on this device");
        return service;
    };
    if (state().system == IOS) {
        bool sheet = state().sheet;
        ServiceGuard::run("share", {[&data, need, sheet] {
                              platform::IShareSheets* s = need();
                              if (!sheet) throw std::runtime_error("the activity sheet is not supported");
                              s->shareActivity(messageOf(data).iOS, data.link.value_or(""),
                                               data.image && !data.image->empty() ? &*data.image : nullptr);
                          }});
        return;
    }
    if (state().system != ANDROID) return;
    std::string title = data.title.value_or("");
    if (title.empty()) title = DEFAULT_ANDROID_TITLE;
    if (data.image) {
        ServiceGuard::run("share image", {[&data, need, title] {
                              platform::IShareSheets* s = need();
                              const std::string& text = messageOf(data).android;
                              auto file = platform::Files::storageDirectory() / SHARED_IMAGE;
                              std::filesystem::create_directories(file.parent_path());
                              std::string error =
                                  platform::ImageCodec::writeJpeg(*data.image, file, SHARED_IMAGE_QUALITY);
                              if (!error.empty()) throw std::runtime_error(error);
                              s->shareImageFile(title, text, file);
                          }});
    } else {
        ServiceGuard::run("share text",
                          {[&data, need, title] { need()->shareText(title, messageOf(data).android); }});
    }
}

void SocialManager::sendMessageToSocial(const ShareData& data, bool toFacebook, bool toTwitter) {
    if (state().system != IOS || !PlatformFlags::isIOS()) return;
    platform::IShareSheets* service = state().service;
    auto post = [&data, service](const char* to) {
        ServiceGuard::run(std::string("post to ") + to, {[&data, service, to] {
                              if (!service) throw std::runtime_error("no compose sheet on this device");
                              service->compose(to, messageOf(data).iOS,
                                               data.image && !data.image->empty() ? &*data.image : nullptr,
                                               data.link.value_or(""));
                          }});
    };
    if (toFacebook) post(FACEBOOK);
    if (toTwitter) post(TWITTER);
}

}  // namespace controller

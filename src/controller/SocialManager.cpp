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
platform::IShareSheets* g_service = nullptr;
int g_system = SocialManager::IOS;
bool g_sheet = false;

const ShareData::Message& messageOf(const ShareData& data) {
    if (!data.message) throw std::invalid_argument("nothing to share");
    return *data.message;
}
}  // namespace

void SocialManager::bind(platform::IShareSheets* service) {
    g_service = service;
}

void SocialManager::reset() {
    if (g_service && g_sheet) g_service->removeListenersOf(&g_service);
    g_service = nullptr;
    g_system = IOS;
    g_sheet = false;
}

int SocialManager::systemCode() {
    return g_system;
}

void SocialManager::init() {
    if (PlatformFlags::isIOS()) {
        g_system = IOS;
        if (g_service && g_service->activitySheetSupported()) {
            g_sheet = true;
            g_service->removeListenersOf(&g_service);
            auto trace = [](platform::Event& e) {
                const auto* what = e.dataAs<std::string>();
                platform::Debug::trace("share sheet: " + (what ? *what : e.type()));
            };
            for (const char* done :
                 {platform::IShareSheets::SHARE_COMPLETED, platform::IShareSheets::POST_COMPLETED})
                g_service->addEventListener(done, trace, platform::ListenerOptions{0, &g_service});
        }
    } else if (PlatformFlags::isAndroid()) {
        g_system = ANDROID;
    }
}

ShareData SocialManager::setDataToSend(std::optional<ShareData::Message> message,
                                       std::optional<std::string> title, std::optional<std::string> link,
                                       std::optional<platform::BitmapData> img) {
    return ShareData{std::move(message), std::move(title), std::move(link), std::move(img)};
}

void SocialManager::openCenter(const ShareData& data) {
    platform::IShareSheets* service = g_service;
    auto need = [service] {
        if (!service) throw std::runtime_error("no share sheets on this device");
        return service;
    };
    if (g_system == IOS) {
        bool sheet = g_sheet;
        ServiceGuard::run("share", {[&data, need, sheet] {
                              platform::IShareSheets* s = need();
                              if (!sheet) throw std::runtime_error("the activity sheet is not supported");
                              s->shareActivity(messageOf(data).iOS, data.link.value_or(""),
                                               data.image && !data.image->empty() ? &*data.image : nullptr);
                          }});
        return;
    }
    if (g_system != ANDROID) return;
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
    if (g_system != IOS || !PlatformFlags::isIOS()) return;
    platform::IShareSheets* service = g_service;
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

#include "controller/ShareTexts.h"

namespace controller {

ShareData ShareTexts::forTopBar(const ISettings& settings, std::string (*translate)(const std::string&)) {
    auto shown = [translate](const char* id) { return translate ? translate(id) : kw::_(id); };
    ShareData::Message message{
        shown(IOS_MESSAGE),
        androidMessage(settings.get(settings::ANDROID_DOWNLOAD_URL).value_or(""), shown(ANDROID_MESSAGE))};
    return SocialManager::setDataToSend(message, std::string(),
                                        settings.get(settings::GAME_PAGE_URL).value_or(""), std::nullopt);
}

}  // namespace controller

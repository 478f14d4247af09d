#include "controller/ShareTexts.h"

namespace controller {

ShareData ShareTexts::forTopBar(const ISettings& settings, std::string (*translate)(const std::string&)) {
    auto shown = [translate](const std::string& id) { return translate ? translate(id) : id; };
    ShareData::Message message{
        shown(IOS_MESSAGE), shown(androidMessage(settings.get(settings::ANDROID_DOWNLOAD_URL).value_or("")))};
    return SocialManager::setDataToSend(message, std::string(),
                                        settings.get(settings::GAME_PAGE_URL).value_or(""), std::nullopt);
}

}  // namespace controller

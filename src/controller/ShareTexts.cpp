/*
 * Builds the top bar's share data; the Android text is translated first and given its link
 * afterwards, so a translation must keep the %1 for the link to appear.
 */
#include "controller/ShareTexts.h"

namespace controller {

ShareData ShareTexts::forTopBar(const platform::BuildSettings& settings,
                                std::string (*translate)(const std::string&)) {
    auto shown = [translate](const char* id) { return translate ? translate(id) : kw::_(id); };
    ShareData::Message message{shown(IOS_MESSAGE),
                               androidMessage(settings.androidDownloadLink(), shown(ANDROID_MESSAGE))};
    return SocialManager::setDataToSend(message, std::string(), settings.gamePageLink(), std::nullopt);
}

}  // namespace controller

#pragma once
#include <string>

#include "controller/SocialManager.h"
#include "controller/ports/ISettings.h"

namespace controller {

// The texts the game shares. They are message ids (the English texts); the Android one holds the
// download link, so its catalogue entries must hold the same link.
class ShareTexts {
  public:
    static constexpr const char* IOS_MESSAGE = "Play Tarvolo 2015! \n Free download on mobile and tablet.";
    static constexpr const char* ANDROID_MESSAGE_START =
        "Play Tarvolo 2015! \n Free download on mobile and tablet: \n ";

    static std::string androidMessage(const std::string& downloadLink) {
        return ANDROID_MESSAGE_START + downloadLink;
    }

    // The top bar's share: both messages, an empty title, the game's page as link, no image.
    // `translate` maps a message id to the shown text (identity when none is given).
    static ShareData forTopBar(const ISettings& settings,
                               std::string (*translate)(const std::string&) = nullptr);
};

}  // namespace controller

#pragma once
#include <string>

#include "controller/SocialManager.h"
#include "kw/i18n/I18n.h"
#include "platform/services/BuildSettings.h"

namespace controller {

// The texts the game shares, as message ids (the English texts). The Android one takes the
// download link as %1, so a catalogue never has to repeat the build's link.
class ShareTexts {
  public:
    static constexpr const char* IOS_MESSAGE =
        kw::N_("Play Tarvolo 2015! \n Free download on mobile and tablet.");
    static constexpr const char* ANDROID_MESSAGE =
        kw::N_("Play Tarvolo 2015! \n Free download on mobile and tablet: \n %1");

    // `shownMessage` is the translated ANDROID_MESSAGE (the id itself when untranslated).
    static std::string androidMessage(const std::string& downloadLink,
                                      const std::string& shownMessage = ANDROID_MESSAGE) {
        return kw::kwprintf(shownMessage, downloadLink);
    }

    // The top bar's share: both messages, an empty title, the game's page as link, no image.
    // `translate` maps a message id to the shown text (the game's catalogue when none is given).
    static ShareData forTopBar(const platform::BuildSettings& settings,
                               std::string (*translate)(const std::string&) = nullptr);
};

}  // namespace controller

#pragma once
#include <string>

namespace app {

class ProfileGate;

// The platform services the start-up brings up: share sheets, game services, advert conversion,
// the social network's install report, analytics, the rating prompt and the advert network.
// Every call is guarded by its implementation: a failing service never stops the start.
class IPlatformServices {
  public:
    virtual ~IPlatformServices() = default;
    virtual void initSocial() = 0;
    // Signs the local player in; the achievement checks that follow a sign-in go through `profile`,
    // which holds them until the profile has been loaded.
    virtual void initGameServices(ProfileGate& profile) = 0;
    virtual void initAdConversion(const std::string& conversionId, const std::string& label,
                                  const std::string& value) = 0;
    virtual void reportInstall(const std::string& appId) = 0;
    // Builds the analytics logger, which starts its session.
    virtual void buildAnalytics() = 0;
    virtual void startAnalyticsSession() = 0;
    virtual void stopAnalyticsSession() = 0;
    virtual void initRating(const std::string& storeId, int interval, int firstInterval) = 0;
    virtual void setAdvertKeys(const std::string& appId, const std::string& signature) = 0;
};

}  // namespace app

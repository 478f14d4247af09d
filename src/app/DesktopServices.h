#pragma once
#include "app/IPlatformServices.h"

namespace app {

// The desktop has no share sheets, game services, adverts or analytics: each call writes a line
// to the developer trace, never a key.
class DesktopServices : public IPlatformServices {
  public:
    void initSocial() override;
    void initGameServices(ProfileGate& profile) override;
    void initAdConversion(const std::string& conversionId, const std::string& label,
                          const std::string& value) override;
    void reportInstall(const std::string& appId) override;
    void buildAnalytics() override;
    void startAnalyticsSession() override;
    void stopAnalyticsSession() override;
    void initRating(const std::string& storeId, int interval, int firstInterval) override;
    void setAdvertKeys(const std::string& appId, const std::string& signature) override;
    bool analyticsRunning() const { return _analytics; }

  private:
    bool _analytics = false;
};

}  // namespace app

#pragma once
#include <memory>

#include "app/AchievementTable.h"
#include "app/IPlatformServices.h"
#include "controller/ports/IProfile.h"

namespace controller {
class RatingManager;
}

namespace app {

// The start-up's services: the share, game-services, conversion, analytics and rating managers,
// bound to the platform's services and to the achievement table owned here, and unbound with it.
class PlatformServices : public IPlatformServices {
  public:
    // `profile` gives the loaded profile, or nullptr before.
    explicit PlatformServices(controller::ProfileSource profile);
    ~PlatformServices() override;
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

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

    controller::RatingManager* rating() const { return _rating.get(); }

  private:
    // Career figures for the checks, from the content tables; no objective is met before the
    // profile exists.
    class Career : public controller::ICareerInfo {
      public:
        int storyObjectivesMet() const override;
        int storyWorldStartIndex(int world) const override;
    };

    controller::ProfileSource _profile;
    Career _career;
    AchievementTable _table;
    std::unique_ptr<controller::RatingManager> _rating;
    bool _social = false, _gameServices = false, _adConversion = false, _logger = false;
};

}  // namespace app

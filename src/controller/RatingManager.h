#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "controller/IRatingManager.h"
#include "controller/ports/IProfile.h"
#include "platform/services/BuildSettings.h"
#include "platform/services/IUrlOpener.h"
#include "platform/storage/LocalStore.h"

namespace controller {

// Decides when to ask for a rating: every `actionsInterval` counted actions from the
// `firstActionsInterval`-th, never twice within `hoursInterval` hours, and never again once the
// user has rated or refused. The schedule lives in the local store "rating", on the stage's clock.
class RatingManager : public IRatingManager {
  public:
    static constexpr double ACTIONS_INTERVAL = 8;
    static constexpr double FIRST_ACTIONS_INTERVAL = 5;
    static constexpr double HOURS_INTERVAL = 24;
    static constexpr int64_t HOURS_MILLI = 3600000;
    static constexpr const char* STORE_NAME = "rating";

    struct Ports {
        platform::IUrlOpener* urls = nullptr;
        const platform::BuildSettings* settings = nullptr;
        ProfileSource profile;
    };

    // A second one while the first lives: std::logic_error("cannot create RatingManager singleton twice").
    explicit RatingManager(Ports ports);
    ~RatingManager() override;
    RatingManager(const RatingManager&) = delete;
    RatingManager& operator=(const RatingManager&) = delete;

    // The living instance, or nullptr.
    static RatingManager* instance();

    void init(const std::string& iosId, double actionsInterval = ACTIONS_INTERVAL,
              double firstActionsInterval = FIRST_ACTIONS_INTERVAL, double hoursInterval = HOURS_INTERVAL);
    bool incrementActions() override;
    void noMoreRating();
    void gotoApplicationPage();
    // {"actions", "nextTimeStamp"} as stored.
    nlohmann::json ratingData() const;

    // The schedule in the store's data: the count is -1 (never ask again) or a count of actions, the
    // time of the next prompt milliseconds since 1970. A missing value reads 0; so does a damaged
    // one, with a trace, so that it restarts the schedule instead of ending it.
    struct Schedule {
        int64_t actions = 0;
        int64_t nextTimeStamp = 0;
    };
    static Schedule readSchedule(const nlohmann::json& data);
    static constexpr int64_t LAST_TIMESTAMP_MS = 8640000000000000;  // the latest date a clock gives

  private:
    int64_t now() const;
    void storeCount();
    void flush();

    Ports _ports;
    std::unique_ptr<platform::LocalStore> _store;
    std::string _iosId;
    double _actionsInterval = ACTIONS_INTERVAL;
    double _firstActionsInterval = FIRST_ACTIONS_INTERVAL;
    double _hoursInterval = HOURS_INTERVAL;
    int64_t _actions = 0;
};

}  // namespace controller

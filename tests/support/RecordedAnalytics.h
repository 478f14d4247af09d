#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "controller/ActionLogger.h"

namespace testsupport {

// Analytics events as the game logged them, each with its own parameters (no context), in order.
class RecordedAnalytics : public controller::ActionLogger {
  public:
    using Events = std::vector<std::pair<std::string, nlohmann::json>>;
    explicit RecordedAnalytics(Events* events) : _events(events) {}

  protected:
    void internalLogEvent(const std::string& event, const nlohmann::json& params) override {
        _events->emplace_back(event, params);
    }
    nlohmann::json context() override { return nlohmann::json::object(); }

  private:
    Events* _events;
};

}  // namespace testsupport

#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "controller/ActionLogger.h"

namespace testsupport {

// Analytics as the screens send them: every event with its parameters, the player's context
// included. The context is one marker field, so a test sees whether an event carried it.
class RecordedEvents {
  public:
    static constexpr const char* CONTEXT_FIELD = "user_id";
    static constexpr const char* CONTEXT_VALUE = "recorded";

    // Installs the recorder as the process's logger until the object goes.
    RecordedEvents() {
        controller::ActionLogger::resetInstance();
        controller::ActionLogger::build(std::make_unique<Logger>(&_sent));
    }
    ~RecordedEvents() { controller::ActionLogger::resetInstance(); }
    RecordedEvents(const RecordedEvents&) = delete;
    RecordedEvents& operator=(const RecordedEvents&) = delete;

    // The parameters of the last event of that name, or null when none was sent.
    const nlohmann::json* last(const std::string& event) const {
        for (auto it = _sent.rbegin(); it != _sent.rend(); ++it)
            if (it->first == event) return &it->second;
        return nullptr;
    }
    bool carriesContext(const std::string& event) const {
        const nlohmann::json* p = last(event);
        return p && p->is_object() && p->value(CONTEXT_FIELD, "") == CONTEXT_VALUE;
    }
    const std::vector<std::pair<std::string, nlohmann::json>>& sent() const { return _sent; }

  private:
    class Logger : public controller::ActionLogger {
      public:
        explicit Logger(std::vector<std::pair<std::string, nlohmann::json>>* sent) : _out(sent) {}

      protected:
        void internalLogEvent(const std::string& event, const nlohmann::json& params) override {
            _out->emplace_back(event, params);
        }
        nlohmann::json context() override { return {{CONTEXT_FIELD, CONTEXT_VALUE}}; }

      private:
        std::vector<std::pair<std::string, nlohmann::json>>* _out;
    };

    std::vector<std::pair<std::string, nlohmann::json>> _sent;
};

}  // namespace testsupport

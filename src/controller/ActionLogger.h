#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace controller {

// The one analytics logger: adds the player's context to every event and hands it to the subclass
// that sends it.
class ActionLogger {
  public:
    virtual ~ActionLogger() = default;

    // Second call: std::logic_error("singleton cannot be initialized twice").
    static void build(std::unique_ptr<ActionLogger> inst);
    // Before build: std::logic_error("singleton not initialized, call ActionLogger::build").
    static ActionLogger& instance();
    static bool exists();
    // Tests.
    static void resetInstance();

    // `params` is the caller's own parameters as an object; the context fields are added over it.
    // `{}` makes a null json value, and a null value counts as an empty object: its event gets the
    // context too. Returns the parameters sent.
    nlohmann::json logEvent(const std::string& event, nlohmann::json params = nlohmann::json::object());
    // logEvent(event, nullptr): the event alone, with no parameters; the context is not read.
    // A template so that `{}` never picks it.
    template <class T>
    requires std::is_null_pointer_v<T> nlohmann::json logEvent(const std::string& event, T) {
        return send(event, nlohmann::json());
    }

  protected:
    ActionLogger() = default;
    virtual void internalLogEvent(const std::string& event, const nlohmann::json& params);
    virtual nlohmann::json context();
    // Names of parameters whose values stay out of a release trace.
    virtual bool isSecretParam(const std::string& name) const;

  private:
    nlohmann::json send(const std::string& event, nlohmann::json params);
};

}  // namespace controller

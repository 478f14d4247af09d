#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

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

    // `params` is the caller's own parameters as an object (the default: none of its own); the
    // context fields are added over it. A null value sends the event with no parameters at all and
    // reads no context. Note that `{}` is a null json value: omit the argument instead.
    // Returns the parameters sent.
    nlohmann::json logEvent(const std::string& event, nlohmann::json params = nlohmann::json::object());

  protected:
    ActionLogger() = default;
    virtual void internalLogEvent(const std::string& event, const nlohmann::json& params);
    virtual nlohmann::json context();
    // Names of parameters whose values stay out of a release trace.
    virtual bool isSecretParam(const std::string& name) const;
};

}  // namespace controller

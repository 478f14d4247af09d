#pragma once
#include <stdexcept>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace kw {

// A non-fatal error: constructing one reports it through the uncaught-error channel, and the code
// that raised it carries on with its next statement.
class warning : public std::runtime_error {
  public:
    static constexpr const char* NAME = "WARNING";

    explicit warning(const std::string& message);
    const std::string& name() const;
    // "[ WARNING: <message> ]" and a line break; there is no stack trace to follow it.
    std::string eventText() const;

    // The process-wide warning dispatcher: listen here to hear warnings before they are delivered.
    static platform::EventDispatcher& warningManagerInstance();
    static const char* warningEventType() { return "warningEvent"; }
};

}  // namespace kw

#pragma once
#include <string>

#include "platform/events/Event.h"

namespace kw {

// A try that made no progress for its whole time-out.
class TimeoutErrorEvent : public platform::Event {
  public:
    static constexpr const char* TIMEOUT_ERROR = "timeout_error";

    explicit TimeoutErrorEvent(std::string text, std::string type = TIMEOUT_ERROR)
        : platform::Event(std::move(type)), _text(std::move(text)) {}

    const std::string& text() const { return _text; }

  private:
    std::string _text;
};

}  // namespace kw

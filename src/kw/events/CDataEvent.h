#pragma once
#include <any>
#include <string>

#include "platform/events/Event.h"

namespace kw {

// A named event carrying one value of any type; it does not bubble.
class CDataEvent : public platform::Event {
  public:
    CDataEvent(std::string type, std::any data) : platform::Event(std::move(type), std::move(data), false) {}
    CDataEvent clone() const { return CDataEvent(type(), data()); }
};

}  // namespace kw

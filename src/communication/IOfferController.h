#pragma once
#include "platform/events/EventDispatcher.h"

namespace communication {

// Offers shown by the web build, bound to the gateway client so that it hears the client's events.
class IOfferController : public platform::EventDispatcher {
  public:
    virtual void registerEventDispatcher(platform::EventDispatcher* dispatcher) = 0;
    virtual void unregisterEventDispatcher() = 0;
};

}  // namespace communication

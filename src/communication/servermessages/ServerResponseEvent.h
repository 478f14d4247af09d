#pragma once
#include "platform/events/Event.h"

namespace communication {

class ServerResponse;

// "response_event": a gateway reply, read. The response belongs to the gateway client and lives until
// its next reply.
class ServerResponseEvent : public platform::Event {
  public:
    static constexpr const char* RESPONSE_EVENT = "response_event";

    explicit ServerResponseEvent(ServerResponse* serverResponse, std::string type = RESPONSE_EVENT)
        : platform::Event(std::move(type)), _serverResponse(serverResponse) {}

    ServerResponse* serverResponse() const { return _serverResponse; }
    ServerResponseEvent clone() const { return ServerResponseEvent(_serverResponse, type()); }

  private:
    ServerResponse* _serverResponse;
};

}  // namespace communication

/*
 * Holds the status codes the extension reports and the event that carries one, as a type and a
 * text, to the dispatcher's listeners.
 */
#pragma once
#include <string>

#include "platform/events/Event.h"

namespace network {

// A status of the online-multiplayer extension; the event's data is its `data` text.
class OnlineMultiEvent {
  public:
    static constexpr const char* INVITATION_RECEIVED = "INVITATION_RECEIVED";
    static constexpr const char* IN_WAITING_ROOM = "IN_WAITING_ROOM";
    static constexpr const char* GAME_ERROR = "GAME_ERROR";
    static constexpr const char* UPDATE_ROOM = "UPDATE_ROOM";
    // OnlineMultiplayer dispatches this code as LEAVE_ROOM, so listeners wait for that type.
    static constexpr const char* LEFT_ROOM = "LEFT_ROOM";
    // The two REAL_TIME codes go to the registered IOnlineListener and are not dispatched as
    // events.
    static constexpr const char* REAL_TIME_MSG_RECEIVED = "REAL_TIME_MSG_RECEIVED";
    static constexpr const char* REAL_TIME_RELIABLE_MSG_RECEIVED = "REAL_TIME_RELIABLE_MSG_RECEIVED";
    static constexpr const char* LEAVE_ROOM = "LEAVE_ROOM";
    static constexpr const char* CAN_START_GAME = "CAN_START_GAME";

    explicit OnlineMultiEvent(std::string type, std::string data = {})
        : type(std::move(type)), data(std::move(data)) {}
    std::string type;
    std::string data;
};

}  // namespace network

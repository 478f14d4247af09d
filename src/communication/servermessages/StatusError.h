/*
 * An error with a fixed text, recorded when a reply that is not empty has an absent or empty
 * "status".
 */
#pragma once
#include "communication/servermessages/ServerError.h"

namespace communication {

class StatusError : public ServerError {
  public:
    StatusError() : ServerError("Server status missing") {}
};

}  // namespace communication

/*
 * An error with a fixed text, recorded when the status is "ok" but "response" is absent or empty.
 */
#pragma once
#include "communication/servermessages/ServerError.h"

namespace communication {

class ResponseError : public ServerError {
  public:
    ResponseError() : ServerError("Response is missing") {}
};

}  // namespace communication

#pragma once
#include "communication/servermessages/ServerError.h"

namespace communication {

// A reply, or a field a reply must have, that is missing.
class ParseError : public ServerError {
  public:
    explicit ParseError(const std::string& detail = "unknown") : ServerError("Parse error: " + detail) {}
};

}  // namespace communication

#pragma once
#include <optional>
#include <string>

#include "communication/Json.h"

namespace communication {

// A virality request that a server event carries: a page method to call with its arguments, on a channel.
class ViralityInfo {
  public:
    static constexpr const char* FIELD_VIRALITY = "virality";
    static constexpr const char* FIELD_CHANNEL = "channel";
    static constexpr const char* FIELD_METHOD = "method";
    static constexpr const char* FIELD_PARAMS = "params";
    static constexpr const char* PUBLISH = "publish";

    // An empty list of arguments becomes an empty record.
    ViralityInfo(std::string method, Json args, std::string channel = PUBLISH);
    // Nothing for anything but a record; a record without "channel" gives no channel (not publish).
    static std::optional<ViralityInfo> fromObject(const Json& record);

    const std::string& method() const { return _method; }
    void setMethod(std::string method) { _method = std::move(method); }
    const Json& args() const { return _args; }
    const std::string& channel() const { return _channel; }
    bool isPublish() const { return _channel == PUBLISH; }

  private:
    std::string _method;
    Json _args;
    std::string _channel;
};

}  // namespace communication

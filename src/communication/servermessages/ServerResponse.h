#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "communication/Json.h"
#include "communication/servermessages/ServerError.h"
#include "communication/servermessages/ServerEvent.h"
#include "kw/tests/ITestable.h"

namespace communication {

// A gateway reply read into its server events, or into the faults that kept them from being read.
// Faults are collected, never thrown; an entry of an unregistered event type throws (see
// ServerEventsFactory::createServerEvent).
class ServerResponse : public kw::ITestable {
  public:
    static constexpr const char* FIELD_UPDATE = "update";
    static constexpr const char* FIELD_TS = "ts";

    // The only way to build a response. A null reply is no reply at all.
    static std::unique_ptr<ServerResponse> fromRawResponse(const Json& reply);

    // False only when the reply's "status" was there and was not "ok".
    bool ok() const { return _ok; }
    void setOk(bool ok) { _ok = ok; }
    // ok, and no fault found.
    bool succeeded() const { return _ok && _serverErrors.empty(); }

    const std::vector<std::unique_ptr<ServerEvent>>& serverEvents() const { return _serverEvents; }
    const std::vector<std::unique_ptr<ServerError>>& serverErrors() const { return _serverErrors; }
    const Json& updateField() const { return _updateField; }
    uint32_t ts() const { return _ts; }
    const std::optional<std::string>& requestIdentifier() const { return _requestIdentifier; }
    void setRequestIdentifier(std::string id) { _requestIdentifier = std::move(id); }

    // The first event of that name, or nullptr.
    ServerEvent* getServerEvent(const std::string& eventName) const;
    // The events named none of `names`, in order.
    std::vector<ServerEvent*> serverEventsRest(const std::vector<std::string>& names) const;

    bool Equals(const kw::ITestable& other) const override;
    std::string toString() const;

  private:
    ServerResponse() = default;

    bool _ok = true;
    std::vector<std::unique_ptr<ServerEvent>> _serverEvents;
    std::vector<std::unique_ptr<ServerError>> _serverErrors;
    Json _updateField;
    uint32_t _ts = 0;
    std::optional<std::string> _requestIdentifier;
};

}  // namespace communication

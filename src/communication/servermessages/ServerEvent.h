#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "communication/Json.h"
#include "communication/ViralityInfo.h"
#include "communication/rewards/IReward.h"
#include "kw/tests/ITestable.h"
#include "platform/events/Event.h"

namespace communication {

// One entry of a server reply, dispatched under its event type. Reads the virality request and the
// rewards that its parameters may carry. Kinds of events declare their data fields through fields() and
// offer a class-level `static std::unique_ptr<ServerEvent> fromEventObject(const Json& params, double ts)`
// for ServerEventsFactory::registerClass.
class ServerEvent : public platform::Event, public kw::ITestable {
  public:
    using Rewards = std::vector<std::unique_ptr<IReward>>;

    explicit ServerEvent(std::string type, Json params = nullptr);
    ServerEvent(const ServerEvent&) = delete;
    ServerEvent& operator=(const ServerEvent&) = delete;

    const Json& params() const { return _params; }
    // nullptr without a virality request.
    const ViralityInfo* viralityInfo() const { return _virality ? &*_virality : nullptr; }
    // nullptr without rewards; a record of an unknown type code leaves an empty place.
    const Rewards* rewards() const { return _rewards ? &*_rewards : nullptr; }

    // The kind's public data fields, in declaration order; the base declares none.
    virtual std::vector<std::pair<std::string, Json>> fields() const { return {}; }
    std::vector<std::string> variables() const;
    // The same name and the same data fields.
    bool Equals(const kw::ITestable& other) const override;
    // The per-object initialiser of a kind; the base throws std::logic_error "initializer must be
    // implemented".
    virtual void fromEventObject(const Json& eventObject);
    // "ServerEvent:<name>(field=value, ..., key=value, ...)"
    std::string toString() const;

  private:
    Json _params;
    std::optional<ViralityInfo> _virality;
    std::optional<Rewards> _rewards;
};

}  // namespace communication

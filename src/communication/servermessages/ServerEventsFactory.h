#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "communication/Json.h"
#include "communication/servermessages/ServerEvent.h"
#include "kw/errors/BaseError.h"

namespace communication {

// The registry of server event types: plain types built with the default class (ServerEvent unless
// another is set), and types mapped to a class of their own. Nothing is registered until the
// application registers its types.
class ServerEventsFactory {
  public:
    using Maker = std::function<std::unique_ptr<ServerEvent>(const Json& params, double ts)>;
    using DefaultMaker =
        std::function<std::unique_ptr<ServerEvent>(const std::string& type, const Json& params)>;

    // Throws std::invalid_argument "eventName:[<type>] must be unique and non-empty".
    static void registerType(const std::string& type);
    template <class E>
    static void registerDefaultServerEventClass() {
        setDefault(
            [](const std::string& type, const Json& params) { return std::make_unique<E>(type, params); });
    }
    // Maps `type` to E, which must offer `static fromEventObject(const Json& params, double ts)`. Throws
    // std::invalid_argument "<class> doesn't implement fromEventObject()" without it, and
    // "<type>already registered" when another class or a plain type has the type; the same class again
    // changes nothing.
    template <class E>
    static void registerClass(const std::string& type) {
        std::string name = kw::demangledName(typeid(E));
        if constexpr (requires(const Json& params) { E::fromEventObject(params, 0.0); }) {
            addClass(type, typeid(E), name,
                     [](const Json& params, double ts) -> std::unique_ptr<ServerEvent> {
                         return E::fromEventObject(params, ts);
                     });
        } else {
            throw std::invalid_argument(name + " doesn't implement fromEventObject()");
        }
    }
    // Throws std::runtime_error "ServerEventFactory: unrecognized ServerEvent type: <type>" for an entry
    // whose "event" is not registered.
    static std::unique_ptr<ServerEvent> createServerEvent(const Json& entry, double ts);
    // Forgets every registration (tests).
    static void reset();

  private:
    static void addClass(const std::string& type, std::type_index cls, const std::string& name, Maker maker);
    static void setDefault(DefaultMaker maker);
};

}  // namespace communication

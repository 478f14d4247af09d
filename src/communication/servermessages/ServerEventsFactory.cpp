/*
 * Turns one entry of a reply into an event by looking its type up in a process-wide registry. A
 * type with a class of its own goes to that class's maker, a plain type goes to the default maker,
 * and a type in neither table throws. Both ways of registering check both tables, so a type sits
 * in at most one of them.
 */
#include "communication/servermessages/ServerEventsFactory.h"

#include <map>
#include <set>
#include <stdexcept>

#include "communication/JsonValues.h"

namespace communication {

namespace {
struct ClassEntry {
    std::type_index cls;
    ServerEventsFactory::Maker make;
};
struct Registry {
    std::map<std::string, ClassEntry> classes;
    std::set<std::string> plainTypes;
    ServerEventsFactory::DefaultMaker makeDefault = [](const std::string& type, const Json& params) {
        return std::make_unique<ServerEvent>(type, params);
    };
};
// Built on the first call, so types can be registered during static initialisation in whatever
// order.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void ServerEventsFactory::registerType(const std::string& type) {
    auto& r = registry();
    if (type.empty() || r.plainTypes.count(type) || r.classes.count(type))
        throw std::invalid_argument("eventName:[" + type + "] must be unique and non-empty");
    r.plainTypes.insert(type);
}

void ServerEventsFactory::setDefault(DefaultMaker maker) {
    registry().makeDefault = std::move(maker);
}

void ServerEventsFactory::addClass(const std::string& type, std::type_index cls, const std::string&,
                                   Maker maker) {
    auto& r = registry();
    auto it = r.classes.find(type);
    // Tested before the conflict check, so repeating a registration is no error and the first
    // maker stays.
    if (it != r.classes.end() && it->second.cls == cls) return;
    if (it != r.classes.end() || r.plainTypes.count(type))
        throw std::invalid_argument(type + "already registered");
    r.classes.emplace(type, ClassEntry{cls, std::move(maker)});
}

std::unique_ptr<ServerEvent> ServerEventsFactory::createServerEvent(const Json& entry, double ts) {
    auto& r = registry();
    const Json* event = member(entry, "event");
    // An entry without "event" is looked up as "undefined" and throws below unless that name is
    // registered.
    std::string type = event ? textOf(*event) : "undefined";
    const Json* found = member(entry, "params");
    Json params = found ? *found : Json();
    if (auto it = r.classes.find(type); it != r.classes.end()) return it->second.make(params, ts);
    // The default maker is not given the time stamp; class makers are.
    if (r.plainTypes.count(type)) return r.makeDefault(type, params);
    throw std::runtime_error("ServerEventFactory: unrecognized ServerEvent type: " + type);
}

void ServerEventsFactory::reset() {
    // This also puts ServerEvent back as the default class.
    registry() = Registry();
}

}  // namespace communication

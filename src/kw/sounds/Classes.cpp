/*
 * Resolves class names to definitions and makes sounds or nodes from them. One shared registry
 * holds the registered classes, the loaded modules and the application's lookup. Names are
 * normalized on registering and on lookup, so both spellings meet at one key. getInstance() and
 * getClip() build on getDefinition(), which does not consult the application's lookup; that is
 * asked separately.
 */
#include "kw/sounds/Classes.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/sound/Sound.h"
#include "platform/vector/VClip.h"

namespace kw {

namespace {
struct Registry {
    // Definitions and modules are held as plain pointers and never deleted here, so they must
    // outlive their entries.
    std::map<std::string, const ClassDefinition*> registered;
    std::vector<const LoadedModule*> modules;
    std::function<const ClassDefinition*(const std::string&)> application;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

std::string ClassDefinition::simpleName() const {
    auto cut = qualifiedName.find_last_of(':');
    return cut == std::string::npos ? qualifiedName : qualifiedName.substr(cut + 1);
}

std::string Classes::normalize(const std::string& className) {
    // A name that already has "::" is kept as it is. Otherwise the last dot alone is replaced:
    // "a.b.C" becomes "a.b::C", and "C" stays "C".
    if (className.find("::") != std::string::npos) return className;
    auto dot = className.find_last_of('.');
    if (dot == std::string::npos) return className;
    return className.substr(0, dot) + "::" + className.substr(dot + 1);
}

const ClassDefinition* Classes::getDefinition(const std::string& className) {
    std::string name = normalize(className);
    auto& r = registry();
    auto it = r.registered.find(name);
    if (it != r.registered.end()) return it->second;
    for (const LoadedModule* m : r.modules) {
        if (!m->find) continue;
        try {
            if (const ClassDefinition* d = m->find(name)) return d;
        } catch (...) {
            // A module that cannot answer is skipped.
        }
    }
    return nullptr;
}

ClassInstance Classes::getInstance(const std::string& className) {
    ClassInstance out;
    if (className.empty()) return out;
    const ClassDefinition* d = getDefinition(className);
    if (!d) return out;
    if (d->newSound) out.sound = d->newSound();
    // A node is made only when no sound came out, so at most one of the two is set.
    if (!out.sound && d->newNode) out.node = d->newNode();
    return out;
}

std::unique_ptr<platform::VClip> Classes::getClip(const std::string& className) {
    ClassInstance i = getInstance(className);
    // Ownership moves only after the cast succeeds; without the release() two owners would delete
    // the clip. An instance of another kind is destroyed with i.
    if (auto* clip = dynamic_cast<platform::VClip*>(i.node.get())) {
        (void)i.node.release();
        return std::unique_ptr<platform::VClip>(clip);
    }
    return nullptr;
}

void Classes::pushLoaderInfo(const LoadedModule* module) {
    if (module) registry().modules.push_back(module);
}

void Classes::removeLoaderInfo(const LoadedModule* module) {
    auto& m = registry().modules;
    // Removes every entry of the module, even if it was pushed twice.
    m.erase(std::remove(m.begin(), m.end(), module), m.end());
}

void Classes::registerClass(const std::string& className, const ClassDefinition* classObject) {
    std::string name = normalize(className);
    auto& r = registry().registered;
    auto it = r.find(name);
    // The check comes before the write, so a conflict throws and leaves the first registration in
    // place.
    if (it != r.end() && it->second != classObject)
        throw std::runtime_error("class already registered:" + className + ":" + it->second->qualifiedName);
    r[name] = classObject;
}

void Classes::dump() {
    for (const LoadedModule* m : registry().modules) {
        platform::Debug::trace("module " + m->url);
        if (m->definitions)
            for (const auto& d : m->definitions()) platform::Debug::trace("  " + d);
    }
}

void Classes::setApplicationDomain(std::function<const ClassDefinition*(const std::string&)> find) {
    registry().application = std::move(find);
}

const ClassDefinition* Classes::getApplicationDefinition(const std::string& className) {
    auto& app = registry().application;
    return app ? app(normalize(className)) : nullptr;
}

void Classes::resetForTests() {
    registry().registered.clear();
    registry().modules.clear();
}

}  // namespace kw

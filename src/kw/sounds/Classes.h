#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/Sound.h"
#include "platform/vector/VNode.h"

namespace platform {
class VClip;
}

namespace kw {

// A class found by name: what it makes, a sound or a vector node.
struct ClassDefinition {
    std::string qualifiedName;  // "Sounds::Whistle"
    std::function<std::unique_ptr<platform::Sound>()> newSound;
    std::function<std::unique_ptr<platform::VNode>()> newNode;

    // The name after the last ':'.
    std::string simpleName() const;
};

// A new instance of a definition: one of the two is set.
struct ClassInstance {
    std::unique_ptr<platform::Sound> sound;
    std::unique_ptr<platform::VNode> node;
    explicit operator bool() const { return sound || node; }
};

// Loaded code with its own class domain. A lookup that throws counts as not found.
struct LoadedModule {
    std::string url;
    std::function<const ClassDefinition*(const std::string& className)> find;
    std::function<std::vector<std::string>()> definitions;
};

// Finds classes by qualified name: the registered ones first, then the loaded modules in the order
// they were added. Names may be written with "." or "::" before the class ("Sounds.Whistle").
class Classes {
  public:
    static const ClassDefinition* getDefinition(const std::string& className);
    // Empty for an empty name or an unknown class.
    static ClassInstance getInstance(const std::string& className);
    // Only when the instance is a vector clip.
    static std::unique_ptr<platform::VClip> getClip(const std::string& className);

    static void pushLoaderInfo(const LoadedModule* module);
    static void removeLoaderInfo(const LoadedModule* module);
    // Throws std::runtime_error "class already registered:<name>:<registered class>" when another
    // class holds the name; the same class again is allowed.
    static void registerClass(const std::string& className, const ClassDefinition* classObject);
    // Every module's URL and its definitions, to the debug output.
    static void dump();

    // The application's own classes, where the sound manager looks after the modules.
    static void setApplicationDomain(std::function<const ClassDefinition*(const std::string&)> find);
    static const ClassDefinition* getApplicationDefinition(const std::string& className);

    // "Sounds.Whistle" and "Sounds::Whistle" are one name: the second form.
    static std::string normalize(const std::string& className);
    // Forgets the registered classes and the modules; the application's classes stay.
    static void resetForTests();
};

}  // namespace kw

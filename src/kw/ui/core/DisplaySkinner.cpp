/*
 * Turns a tree of vector nodes, the skin, into display objects placed under a target, and hands
 * the parts to the target by name. applySkin() either queues the work with the scheduler or does
 * it at once through attachSkin(). An empty suffix selects the flat form, which converts the
 * direct children only; otherwise the Recursive helper walks the whole tree and picks a class for
 * each child. Pictures and text come from the installed factory, which must be set before any part
 * is converted.
 */
#include "kw/ui/core/DisplaySkinner.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "kw/scheduler/Scheduler.h"
#include "kw/ui/core/ISkinPartFactory.h"
#include "kw/ui/core/ISkinnable.h"
#include "kw/ui/core/SkinnerTask.h"
#include "kw/warning.h"
#include "platform/core/Debug.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VTextField.h"

namespace kw {

std::string DisplaySkinner::defaultCharset = DisplaySkinner::INITIAL_CHARSET;
Scheduler* DisplaySkinner::scheduler = nullptr;
bool DisplaySkinner::bypass = false;
ISkinPartFactory* DisplaySkinner::factory = nullptr;

namespace {
// Shared by all skins and raised for each key, so two children both named "icon" get different
// keys, such as "icon_1" and "icon_2".
unsigned g_running = 0;

std::map<std::string, DisplaySkinner::ClassFactory>& classes() {
    // Built on first use, so classes can be registered even while other static objects are still
    // being initialised.
    static std::map<std::string, DisplaySkinner::ClassFactory> c;
    return c;
}

// "[object WorldPanel]": the class name without its namespace.
std::string describe(const platform::DisplayObject* o) {
    std::string name = "Object";
    if (o) {
        int status = 0;
        // typeid on the dereferenced object gives its run-time class. The demangled text is
        // allocated with malloc, so it has to be released with free; on failure the pointer is
        // null, which free accepts.
        char* d = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
        if (status == 0 && d) name = d;
        std::free(d);
        if (auto at = name.rfind("::"); at != std::string::npos) name = name.substr(at + 2);
    }
    return "[object " + name + "]";
}

std::vector<platform::VNode*> childrenOf(platform::VNode& node) {
    if (!node.isContainer()) return {};
    return static_cast<platform::VContainer&>(node).children();
}

std::string charsetFor(const std::string& name, const DisplaySkinner::Charsets& charsets) {
    auto it = charsets.find(name);
    // An entry with an empty charset counts as no entry and falls back to the default.
    return it != charsets.end() && !it->second.empty() ? it->second : DisplaySkinner::defaultCharset;
}

std::string nextKey(const std::string& name) {
    return name + "_" + std::to_string(++g_running);
}

ISkinPartFactory& parts() {
    if (!DisplaySkinner::factory) throw std::logic_error("no skin part factory is installed");
    return *DisplaySkinner::factory;
}

// A text field, a clip of several frames or a still picture, drawn now.
std::unique_ptr<platform::DisplayObject> convertStatic(platform::VNode& child,
                                                       const DisplaySkinner::Charsets& charsets) {
    if (child.kind() == platform::VKind::TextField)
        return parts().textField(static_cast<const platform::VTextField&>(child),
                                 charsetFor(child.name(), charsets));
    // A clip of a single frame needs no animation and goes on to become a plain image.
    if (child.kind() == platform::VKind::Clip && static_cast<platform::VClip&>(child).totalFrames() > 1)
        return parts().clip(static_cast<platform::VClip&>(child), nextKey(child.name()));
    return parts().image(child, nextKey(child.name()));
}

void takePlace(platform::DisplayObject& part, const platform::VNode& child) {
    part.setTouchable(false);
    part.setPosition(child.x(), child.y());
    part.setScaleX(child.scaleX());
    part.setScaleY(child.scaleY());
}

std::vector<platform::VNode*> flatHead(platform::DisplayObject* skinned, platform::VNode& skin) {
    // The position is taken over in any case, the scale only when both sides are containers. An
    // empty result means there is nothing to convert.
    skinned->setPosition(skin.x(), skin.y());
    if (!dynamic_cast<platform::DisplayObjectContainer*>(skinned) || !skin.isContainer()) return {};
    skinned->setScaleX(skin.scaleX());
    skinned->setScaleY(skin.scaleY());
    return childrenOf(skin);
}

void flatChild(platform::DisplayObject* skinned, platform::VNode& child,
               const DisplaySkinner::Charsets& charsets) {
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(skinned);
    if (!container) return;
    auto part = convertStatic(child, charsets);
    takePlace(*part, child);
    // The target gets a plain pointer while the container takes ownership on the next line, so the
    // pointer has to be taken before the move.
    if (auto* target = dynamic_cast<ISkinnable*>(skinned)) target->assignSkinPart(child.name(), part.get());
    container->addChild(std::move(part));
}

void flatForm(platform::DisplayObject* skinned, platform::VNode& skin,
              const DisplaySkinner::Charsets& charsets) {
    for (platform::VNode* child : flatHead(skinned, skin)) flatChild(skinned, *child, charsets);
}

// Holds the bypass flag up for one scope. As a destructor lowers it, the flag also drops when
// skinning throws, as it does for an unknown class. It is set to false, not to its earlier value,
// so these scopes must not be nested.
struct Bypass {
    Bypass() { DisplaySkinner::bypass = true; }
    ~Bypass() { DisplaySkinner::bypass = false; }
};

// Looks at the names below the node, not at its own; a node without children passes.
bool allAutomatic(platform::VNode& node) {
    for (platform::VNode* c : childrenOf(node))
        if (!DisplaySkinner::isAutomaticName(c->name()) || !allAutomatic(*c)) return false;
    return true;
}

void collectStatics(platform::VNode& node, std::set<const platform::VNode*>& out) {
    for (platform::VNode* c : childrenOf(node)) {
        // A named child with only automatic names beneath it still counts as static: nothing
        // inside can be assigned, so it can be drawn as one part. A text field "title" without
        // children qualifies in this way.
        if (allAutomatic(*c)) out.insert(c);
        collectStatics(*c, out);
    }
}

struct Recursive {
    const DisplaySkinner::FullSkin& fullSkin;
    const std::string& suffix;
    bool strict;
    const std::set<const platform::VNode*>& statics;
    const DisplaySkinner::Charsets& charsets;
    const DisplaySkinner::IgnoreSet& ignore;

    DisplaySkinner::ClassFactory classFor(const platform::VNode& child) const {
        // The explicit map wins, by class name first and then by instance name. An empty class
        // name must not match an empty key. An empty function stored in the map ends the search
        // too, and the child is then treated as having no class.
        if (auto it = fullSkin.find(child.className()); !child.className().empty() && it != fullSkin.end())
            return it->second;
        if (auto it = fullSkin.find(child.name()); it != fullSkin.end()) return it->second;
        const std::string& cls = child.className();
        // The class name must be longer than the suffix, so that something is left to look up:
        // with the suffix "Skin", "PanelSkin" leads to "Panel", while "Skin" alone gives no class.
        if (suffix.empty() || cls.size() <= suffix.size() ||
            cls.compare(cls.size() - suffix.size(), suffix.size(), suffix) != 0)
            return nullptr;
        std::string name = cls.substr(0, cls.size() - suffix.size());
        auto it = classes().find(name);
        if (it == classes().end()) {
            platform::Debug::trace("skin child " + child.name() + ": no class " + name);
            throw std::runtime_error("no class named " + name + " for the skin child " + child.name());
        }
        return it->second;
    }

    void apply(platform::DisplayObject* skinned, platform::VNode& skin) const {
        skinned->setPosition(skin.x(), skin.y());
        auto* container = dynamic_cast<platform::DisplayObjectContainer*>(skinned);
        if (!container || !skin.isContainer()) return;
        skinned->setScaleX(skin.scaleX());
        skinned->setScaleY(skin.scaleY());
        auto* target = dynamic_cast<ISkinnable*>(skinned);
        for (platform::VNode* child : childrenOf(skin)) {
            // Skips the child with everything below it.
            if (ignore.count(child->name())) continue;
            std::unique_ptr<platform::DisplayObject> made;
            if (auto cls = classFor(*child))
                made = cls();
            else if (statics.count(child))
                made = convertStatic(*child, charsets);
            // Reached by a child with no class and named parts inside, or when a class function
            // returns null. The sprite then serves as a plain group for the children.
            if (!made) made = std::make_unique<platform::Sprite>();
            made->setName(child->name());
            made->setTouchable(false);
            // Goes down before the assignment below, so a part's own children are already in place
            // when its parent receives it.
            apply(made.get(), *child);
            if (!DisplaySkinner::isAutomaticName(child->name())) {
                // A target that isn't skinnable is treated like a missing property, which is
                // reported only under strict checking; a wrong type is reported either way.
                auto result =
                    target ? target->assignSkinPart(child->name(), made.get()) : SkinAssignment::NoProperty;
                if (result == SkinAssignment::NoProperty && strict)
                    kw::warning(describe(skinned) + " has no property " + child->name());
                else if (result == SkinAssignment::WrongType)
                    kw::warning(child->name() + " cannot be set to " + describe(made.get()));
            }
            container->addChild(std::move(made));
        }
    }
};
}  // namespace

void DisplaySkinner::applySkin(platform::DisplayObject* skinned, std::unique_ptr<platform::VNode> skin,
                               FullSkin fullSkin, std::string skinSuffix, Charsets tfCharsets) {
    if (!skinned || !skin) return;
    if (scheduler) {
        // The task takes over the skin and the settings, because the caller's copies are gone
        // before it runs. The target is passed as a plain pointer and stays with its owner.
        scheduler->add(std::make_unique<SkinnerTask>(*scheduler, skinned, std::move(skin),
                                                     std::move(fullSkin), std::move(skinSuffix),
                                                     std::move(tfCharsets)));
        return;
    }
    attachSkin(skinned, *skin, fullSkin, skinSuffix, false, tfCharsets);
}

void DisplaySkinner::attachSkin(platform::DisplayObject* skinned, platform::VNode& skin,
                                const FullSkin& fullSkin, const std::string& skinSuffix, bool strictChecking,
                                const Charsets& tfCharsets, const IgnoreSet& ignoreSkin) {
    if (!skinned) return;
    Bypass whole;
    // The suffix decides the form. In the flat one fullSkin, strictChecking and ignoreSkin have no
    // effect.
    if (skinSuffix.empty()) {
        flatForm(skinned, skin, tfCharsets);
        return;
    }
    std::set<const platform::VNode*> statics;
    collectStatics(skin, statics);
    Recursive{fullSkin, skinSuffix, strictChecking, statics, tfCharsets, ignoreSkin}.apply(skinned, skin);
}

// Together with attachFlatChild() this lets a caller spread the flat form over several steps: the
// head first, then one call per returned child. The returned nodes still belong to the skin, which
// must outlive those calls.
std::vector<platform::VNode*> DisplaySkinner::attachFlatHead(platform::DisplayObject* skinned,
                                                             platform::VNode& skin) {
    if (!skinned) return {};
    Bypass whole;
    return flatHead(skinned, skin);
}

void DisplaySkinner::attachFlatChild(platform::DisplayObject* skinned, platform::VNode& child,
                                     const Charsets& tfCharsets) {
    if (!skinned) return;
    // Raised for this child only, so the flag is down between two steps.
    Bypass whole;
    flatChild(skinned, child, tfCharsets);
}

void DisplaySkinner::registerClass(const std::string& name, ClassFactory factory) {
    // Registering a name again replaces the earlier function.
    classes()[name] = std::move(factory);
}

void DisplaySkinner::unregisterClass(const std::string& name) {
    classes().erase(name);
}

void DisplaySkinner::forget(const platform::DisplayObject* skinned) {
    SkinnerTask::cancelFor(skinned);
}

bool DisplaySkinner::isAutomaticName(const std::string& name) {
    static const std::string PREFIX = "instance";
    // The prefix needs at least one digit after it and nothing else: "instance12" is automatic,
    // "instance" and "instance1a" are ordinary names that get assigned.
    if (name.size() <= PREFIX.size() || name.compare(0, PREFIX.size(), PREFIX) != 0) return false;
    for (size_t i = PREFIX.size(); i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

unsigned DisplaySkinner::runningNumber() {
    return g_running;
}

void DisplaySkinner::resetForTests() {
    defaultCharset = INITIAL_CHARSET;
    scheduler = nullptr;
    bypass = false;
    // Restarts the numbering, so the keys of a test don't depend on the tests run before it.
    g_running = 0;
    classes().clear();
}

}  // namespace kw

#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class VNode;
}  // namespace platform

namespace kw {

class ISkinPartFactory;
class Scheduler;

// Turns an editor skin (a vector clip whose children carry names) into display objects of a panel.
// The flat form (no suffix) converts the skin's direct children; the recursive form walks the
// whole skin and can replace children by instances of registered classes. While a conversion
// runs every drawing is made whole (`bypass`), so no piece is left half drawn.
class DisplaySkinner {
  public:
    using ClassFactory = std::function<std::unique_ptr<platform::DisplayObject>()>;
    using FullSkin = std::map<std::string, ClassFactory>;
    using Charsets = std::map<std::string, std::string>;
    using IgnoreSet = std::set<std::string>;

    static constexpr const char* DEFAULT_SUFFIX = "Asset";
    static constexpr const char* INITIAL_CHARSET =
        " .abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";

    // The charset of a text field the caller gave none for.
    static std::string defaultCharset;
    // The queue of applySkin, or none: then applySkin converts at once.
    static Scheduler* scheduler;
    // True while a conversion runs.
    static bool bypass;
    // Makes the converted parts; the display layer installs it.
    static ISkinPartFactory* factory;

    // Queues the conversion on `scheduler` (or converts at once without one), never strict. The
    // skinned object must outlive the queued task, or cancel it with forget().
    static void applySkin(platform::DisplayObject* skinned, std::unique_ptr<platform::VNode> skin,
                          FullSkin fullSkin = {}, std::string skinSuffix = DEFAULT_SUFFIX,
                          Charsets tfCharsets = {});
    // Converts at once. An empty suffix selects the flat form. The skin is changed by the drawing.
    static void attachSkin(platform::DisplayObject* skinned, platform::VNode& skin,
                           const FullSkin& fullSkin = {}, const std::string& skinSuffix = DEFAULT_SUFFIX,
                           bool strictChecking = true, const Charsets& tfCharsets = {},
                           const IgnoreSet& ignoreSkin = {});

    // The flat form a piece at a time, so that a queue can convert a panel of many texts over
    // several tasks: the head places the panel and answers the skin's children to convert, in
    // order (none unless both are containers); each child is then converted on its own.
    static std::vector<platform::VNode*> attachFlatHead(platform::DisplayObject* skinned,
                                                        platform::VNode& skin);
    static void attachFlatChild(platform::DisplayObject* skinned, platform::VNode& child,
                                const Charsets& tfCharsets);
    // Classes the recursive form finds by name (a child's symbol name without the suffix).
    static void registerClass(const std::string& name, ClassFactory factory);
    static void unregisterClass(const std::string& name);
    // Cancels the queued conversions of an object that goes away.
    static void forget(const platform::DisplayObject* skinned);
    // "instance" followed by digits only: a name the runtime gave.
    static bool isAutomaticName(const std::string& name);

    static unsigned runningNumber();
    static void resetForTests();
};

}  // namespace kw

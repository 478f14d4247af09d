#pragma once
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class VClip;
class VNode;
class VTextField;
}  // namespace platform

namespace kw {

// Makes the display objects a skin's children become: the display layer's cached text fields and
// cached images. Handed to the skinner from above, so the in-house library does not depend on it.
class ISkinPartFactory {
  public:
    virtual ~ISkinPartFactory() = default;
    // A text field of the skin, with the characters to provide.
    virtual std::unique_ptr<platform::DisplayObject> textField(const platform::VTextField& child,
                                                               const std::string& charset) = 0;
    // A clip of more than one frame, drawn now under the key.
    virtual std::unique_ptr<platform::DisplayObject> clip(platform::VClip& child, const std::string& key) = 0;
    // Any other art, drawn now under the key.
    virtual std::unique_ptr<platform::DisplayObject> image(platform::VNode& child,
                                                           const std::string& key) = 0;
};

}  // namespace kw

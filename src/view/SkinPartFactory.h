#pragma once
#include "kw/ui/core/ISkinPartFactory.h"

namespace view {

// The skinner's parts in the display layer: a skin's text fields become cached text fields, its
// clips of several frames cached clips and the rest cached sprites.
class SkinPartFactory : public kw::ISkinPartFactory {
  public:
    // Hands the display layer's factory to the skinner (once).
    static void install();

    std::unique_ptr<platform::DisplayObject> textField(const platform::VTextField& child,
                                                       const std::string& charset) override;
    std::unique_ptr<platform::DisplayObject> clip(platform::VClip& child, const std::string& key) override;
    std::unique_ptr<platform::DisplayObject> image(platform::VNode& child, const std::string& key) override;
};

}  // namespace view

/*
 * Builds the display objects the skinner asks for, handing each vector child to a cached
 * counterpart and the ownership of the result to the caller. No state is kept between calls.
 */
#include "view/SkinPartFactory.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VTextField.h"
#include "view/CachedClip.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"

namespace view {

void SkinPartFactory::install() {
    // The factory is static because DisplaySkinner is given a bare pointer to it; further calls
    // set the same pointer again.
    static SkinPartFactory factory;
    kw::DisplaySkinner::factory = &factory;
}

std::unique_ptr<platform::DisplayObject> SkinPartFactory::textField(const platform::VTextField& child,
                                                                    const std::string& charset) {
    return std::make_unique<CachedTextField>(child, charset, child.boxWidth(), child.boxHeight(),
                                             child.text());
}

std::unique_ptr<platform::DisplayObject> SkinPartFactory::clip(platform::VClip& child,
                                                               const std::string& key) {
    return std::make_unique<CachedClip>(&child, key);
}

std::unique_ptr<platform::DisplayObject> SkinPartFactory::image(platform::VNode& child,
                                                                const std::string& key) {
    return std::make_unique<CachedSprite>(&child, key);
}

}  // namespace view

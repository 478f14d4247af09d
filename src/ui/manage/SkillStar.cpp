/*
 * Registers the two star symbols and builds a star from them as a small tree of sprites added to a
 * container. The images come from AssetsManager by name, so registerAssets has to run before the
 * first display.
 */
#include "ui/manage/SkillStar.h"

#include <algorithm>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/AssetsManager.h"

namespace ui {

void SkillStar::registerAssets() {
    auto& assets = view::AssetsManager::instance();
    assets.registerDisplayObject(platform::SymbolLibrary::create(ON), ON);
    assets.registerDisplayObject(platform::SymbolLibrary::create(OFF), OFF);
}

platform::Sprite* SkillStar::display(double stat, platform::DisplayObjectContainer* container, double x,
                                     double y, double scale) {
    if (!container) return nullptr;
    auto& assets = view::AssetsManager::instance();
    auto* star = container->addNew<platform::Sprite>();
    star->setPosition(x, y);
    star->setScale(scale);
    auto* off = star->addChild(assets.createImage(OFF));
    off->setPosition(0, 0);
    auto* lit = star->addNew<platform::Sprite>();
    auto* on = lit->addChild(assets.createImage(ON));
    on->setPosition(0, 0);
    const double fraction = std::max(0.0, std::min(1.0, stat));
    // The clip sits on the wrapper sprite and not on the image, so the lit star is cut and not
    // squeezed: 0.25 shows its left quarter.
    lit->setClipRect(platform::Rectangle{0, 0, on->width() * fraction, on->height()});
    return star;
}

}  // namespace ui

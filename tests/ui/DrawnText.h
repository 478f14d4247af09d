#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "view/CachedTextField.h"

namespace chrometest {

// The glyph images of a laid-out text, left to right: texture and x from the first glyph.
inline std::vector<std::pair<const platform::Texture*, long>> glyphsOf(const platform::DisplayObject* shown) {
    std::vector<std::pair<const platform::Texture*, long>> out;
    auto* sprite = dynamic_cast<const platform::DisplayObjectContainer*>(shown);
    if (!sprite) return out;
    std::vector<const platform::Image*> images;
    for (const auto& c : sprite->children())
        if (auto* image = dynamic_cast<const platform::Image*>(c.get())) images.push_back(image);
    std::sort(images.begin(), images.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    double x0 = images.empty() ? 0 : images.front()->x();
    for (auto* image : images) out.emplace_back(image->texture(), std::lround(image->x() - x0));
    return out;
}

// Whether `shown` reads `text` as the field lays it out (the same glyphs, the same gaps).
inline bool reads(const platform::DisplayObject* shown, const view::CachedTextField& field,
                  const std::string& text, bool autoScale = true) {
    auto expected = field.clone();
    expected->setWidth(field.boxWidth());
    expected->setHeight(field.boxHeight());
    expected->setHAlign(field.hAlign());
    expected->setVAlign(field.vAlign());
    auto laid = expected->flattenCopy(text, autoScale);
    auto want = glyphsOf(laid.get());
    return !want.empty() && glyphsOf(shown) == want;
}

}  // namespace chrometest

#pragma once
#include <memory>
#include <string>

#include "kw/ui/core/SkinnedSprite.h"

namespace platform {
class DisplayObject;
class Sprite;
class VNode;
}  // namespace platform
namespace view {
class CachedSprite;
class CachedTextField;
}  // namespace view

namespace ui {

// The objective styles and icons that briefings, pre-match and results screens copy
// ("objectiveStarPanel"): skinned at once and strictly.
class ObjectiveStarPanel : public kw::SkinnedSprite {
  public:
    static constexpr const char* SKIN = "ObjectiveStarSkin";
    static constexpr const char* NAME = "objectiveStarPanel";

    explicit ObjectiveStarPanel(std::unique_ptr<platform::VNode> skin = nullptr);

    view::CachedTextField* _starObjectiveDescTf = nullptr;
    view::CachedTextField* _starObjectiveDescTfRuby = nullptr;
    view::CachedTextField* _starObjectiveDescTfEmerald = nullptr;
    view::CachedSprite* _diamondOn = nullptr;
    view::CachedSprite* _diamondOff = nullptr;
    view::CachedSprite* _rubyOn = nullptr;
    view::CachedSprite* _rubyOff = nullptr;
    view::CachedSprite* _emeraldOn = nullptr;
    view::CachedSprite* _emeraldOff = nullptr;
    view::CachedSprite* _objectiveName = nullptr;

    void dispose() override;

    enum class Gem { Diamond, Ruby, Emerald };
    struct RowLook {
        double iconScale = 0.5;
        double textScale = 2;
        double textGap = 10;  // units from the icon to the text
        double textDrop = 0;  // units the text's middle stands below the icon's
        double maxWidth = 0;  // units the whole row may take; 0 keeps the style's own box
        bool litShown = true;
    };
    struct Row {
        platform::DisplayObject* off = nullptr;
        platform::DisplayObject* on = nullptr;  // the met icon over the unmet one, when met
        platform::DisplayObject* text = nullptr;
        double width = 0, height = 0;
    };
    // One objective on one line at `y` of `page`: the unmet icon, the met one over it when `met`
    // (hidden unless `litShown`), and the description beside it. A long translation shrinks to
    // the row's width instead of wrapping over the next row, and every row is in capitals, as
    // the styles draw letters they lack, whichever scene the style's font was made in.
    Row addRow(platform::Sprite& page, const std::string& description, Gem gem, bool met, double y,
               const RowLook& look) const;
    // The description as a row shows it.
    static std::string shownText(const std::string& description);
};

}  // namespace ui

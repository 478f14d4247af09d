/*
 * Loads the objective styles and gem icons from a skin and copies them into rows on other screens'
 * pages. The constructor declares the parts, attaches the skin and then enlarges the text boxes.
 * addRow clones an icon and a text style, measures both and aligns them on a common middle,
 * leaving the panel's own parts untouched. It returns pointers to objects that the page owns,
 * along with the size the caller needs to place the next row.
 */
#include "ui/ObjectiveStarPanel.h"

#include <algorithm>
#include <vector>

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Sprite.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/CatalogueAlphabet.h"
#include "view/GlyphDrawer.h"
#include "view/SkinPartFactory.h"

namespace ui {

ObjectiveStarPanel::ObjectiveStarPanel(std::unique_ptr<platform::VNode> skin) {
    // The parts are declared before attachSkin runs, so that it knows which member each named part
    // belongs in.
    declarePart("_starObjectiveDescTf", &_starObjectiveDescTf);
    declarePart("_starObjectiveDescTfRuby", &_starObjectiveDescTfRuby);
    declarePart("_starObjectiveDescTfEmerald", &_starObjectiveDescTfEmerald);
    declarePart("_diamondOn", &_diamondOn);
    declarePart("_diamondOff", &_diamondOff);
    declarePart("_rubyOn", &_rubyOn);
    declarePart("_rubyOff", &_rubyOff);
    declarePart("_emeraldOn", &_emeraldOn);
    // Takes the place of a skin the caller did not pass; attachSkin below dereferences it.
    declarePart("_emeraldOff", &_emeraldOff);
    declarePart("_objectiveName", &_objectiveName);
    view::SkinPartFactory::install();
    if (!skin) skin = platform::SymbolLibrary::create(SKIN);
    // Descriptions carry percentages.
    const std::string chars = kw::DisplaySkinner::defaultCharset + "%";
    kw::DisplaySkinner::attachSkin(this, *skin, {}, "", true,
                                   {{"_starObjectiveDescTf", chars},
                                    {"_starObjectiveDescTfRuby", chars},
                                    {"_starObjectiveDescTfEmerald", chars}});
    // Two-line descriptions.
    for (view::CachedTextField* tf :
         {_starObjectiveDescTf, _starObjectiveDescTfRuby, _starObjectiveDescTfEmerald})
        if (tf) tf->setHeight(tf->height() * 2);
}

// Works on code points rather than bytes, because an accented letter takes several bytes in UTF-8
// and must be converted as a whole.
std::string ObjectiveStarPanel::shownText(const std::string& description) {
    std::string out;
    for (int c : platform::BitmapFont::decodeUtf8(description))
        out += view::GlyphDrawer::encodeUtf8(view::CatalogueAlphabet::upperCase(c));
    return out;
}

ObjectiveStarPanel::Row ObjectiveStarPanel::addRow(platform::Sprite& page, const std::string& description,
                                                   Gem gem, bool met, double y, const RowLook& look) const {
    view::CachedSprite* off = gem == Gem::Ruby ? _rubyOff : gem == Gem::Emerald ? _emeraldOff : _diamondOff;
    view::CachedSprite* on = gem == Gem::Ruby ? _rubyOn : gem == Gem::Emerald ? _emeraldOn : _diamondOn;
    const view::CachedTextField* style = gem == Gem::Ruby      ? _starObjectiveDescTfRuby
                                         : gem == Gem::Emerald ? _starObjectiveDescTfEmerald
                                                               : _starObjectiveDescTf;
    Row row;
    std::vector<std::pair<std::unique_ptr<view::CachedSprite>, bool>> icons;  // with "lit"
    double iconW = 0, iconH = 0;
    // The unmet icon comes first and is therefore added to the page first, which leaves the met
    // one drawn over it. An unmet objective yields null for the second and is skipped.
    for (view::CachedSprite* art : {off, met ? on : nullptr}) {
        if (!art) continue;
        auto icon = art->clone();
        icon->setScale(look.iconScale);
        icon->setSmoothing(platform::TextureSmoothing::None);
        iconW = std::max(iconW, icon->width());
        iconH = std::max(iconH, icon->height());
        icons.emplace_back(std::move(icon), art != off);
    }
    std::unique_ptr<platform::Sprite> text;
    double lineH = 0;
    if (style) {
        auto field = style->clone();
        field->setHAlign(platform::HAlign::Left);
        if (look.maxWidth > 0)
            field->setWidth(std::max(1.0, (look.maxWidth - iconW - look.textGap) / look.textScale));
        if (field->lineHeight() > 0) field->setHeight(field->lineHeight());
        lineH = field->boxHeight();
        text = field->flattenCopy(shownText(description));
        if (text) text->setScale(look.textScale);
    }
    const platform::Rectangle ink = text ? text->getBounds(text.get()) : platform::Rectangle{};
    // Placed by its line, not its ink: accented capitals would move the rows apart.
    const double textH = lineH * look.textScale, textW = ink.width * look.textScale;
    // The text's middle on the icon's, and the row's top at y, whichever is taller.
    const double iconTop = std::max(0.0, textH / 2 - iconH / 2 - look.textDrop);
    // For text 60 high, an icon 40 high and no drop, iconTop is 10 and the middle 30, so the text
    // starts exactly at y. With text only 20 high, iconTop is 0 and the text starts 10 lower.
    const double middle = iconTop + iconH / 2 + look.textDrop;
    for (auto& [icon, lit] : icons) {
        // Adding the scaled pivot puts the icon's left edge at 0 and its top at iconTop, wherever
        // its pivot lies.
        icon->setPosition(icon->pivotX() * look.iconScale, y + iconTop + icon->pivotY() * look.iconScale);
        platform::DisplayObject* placed = page.addChild(std::move(icon));
        if (lit) {
            row.on = placed;
            placed->setVisible(look.litShown);
        } else {
            row.off = placed;
        }
    }
    row.width = iconW;
    row.height = iconTop + iconH;
    // Without a style or drawn text the row consists of its icons alone, and row.text stays null.
    if (!text) return row;
    // Subtracting the ink's own offset makes the visible letters, not their box, begin right after
    // the gap.
    text->setPosition(iconW + look.textGap - ink.x * look.textScale, y + middle - textH / 2);
    row.text = page.addChild(std::move(text));
    row.width = iconW + look.textGap + textW;
    row.height = std::max(row.height, middle + textH / 2);
    return row;
}

void ObjectiveStarPanel::dispose() {
    // The parts are cleared before the base class disposes of the skin, so no member is left
    // pointing at a disposed part.
    _starObjectiveDescTf = _starObjectiveDescTfRuby = _starObjectiveDescTfEmerald = nullptr;
    _diamondOn = _diamondOff = _rubyOn = _rubyOff = _emeraldOn = _emeraldOff = _objectiveName = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui

#include "ui/ObjectiveStarPanel.h"

#include "kw/ui/core/DisplaySkinner.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/CachedSprite.h"
#include "view/CachedTextField.h"
#include "view/SkinPartFactory.h"

namespace ui {

ObjectiveStarPanel::ObjectiveStarPanel(std::unique_ptr<platform::VNode> skin) {
    declarePart("_starObjectiveDescTf", &_starObjectiveDescTf);
    declarePart("_starObjectiveDescTfRuby", &_starObjectiveDescTfRuby);
    declarePart("_starObjectiveDescTfEmerald", &_starObjectiveDescTfEmerald);
    declarePart("_diamondOn", &_diamondOn);
    declarePart("_diamondOff", &_diamondOff);
    declarePart("_rubyOn", &_rubyOn);
    declarePart("_rubyOff", &_rubyOff);
    declarePart("_emeraldOn", &_emeraldOn);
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

void ObjectiveStarPanel::dispose() {
    _starObjectiveDescTf = _starObjectiveDescTfRuby = _starObjectiveDescTfEmerald = nullptr;
    _diamondOn = _diamondOff = _rubyOn = _rubyOff = _emeraldOn = _emeraldOff = _objectiveName = nullptr;
    kw::SkinnedSprite::dispose();
}

}  // namespace ui

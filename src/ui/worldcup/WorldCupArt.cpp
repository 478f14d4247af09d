/*
 * Registers the art of the cup's menus and of its match under shared names, and places objects by
 * what they draw rather than by their origin. Both registrations include the common text styles,
 * so screens over either scene find them under one name. The placing helpers measure in the
 * parent's space, so an object should be added to its parent first.
 */
#include "ui/worldcup/WorldCupArt.h"

#include <cmath>

#include "model/WorldCupTeamData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VNode.h"
#include "view/AssetsManager.h"
#include "view/SkinnedTextfields.h"

namespace ui {

void WorldCupArt::registerScene() {
    auto& assets = view::AssetsManager::instance();
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    for (const char* name : {TABLE, GLOW, TROPHY, TROPHY_OFF, BACKGROUND, STAR, STAR_OFF, ARROW, STAR_FIELD})
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    // The test on the first character passes over an empty name, so no symbol is asked for under
    // it.
    for (const auto& team : model::WorldCupTeamData::worldcupTeams())
        if (const char* art = badgeArt(*team); *art)
            assets.registerDisplayObject(platform::SymbolLibrary::create(art), art);
}

void WorldCupArt::registerMatch() {
    auto& assets = view::AssetsManager::instance();
    assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), TEXT_FIELDS);
    for (const char* name : {VERSUS, PATTERN})
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
}

void WorldCupArt::centreX(platform::DisplayObject& object, double x) {
    const platform::DisplayObjectContainer* parent = object.parent();
    platform::Rectangle b =
        object.getBounds(parent ? static_cast<const platform::DisplayObject*>(parent) : &object);
    // Shifts by the distance between the wanted and the drawn centre. At x 100 with bounds from
    // 104, 40 wide, the centre is 124; for a target of 200 the object moves to 176 and draws from
    // 180 to 220.
    object.setX(std::round(object.x() + x - (b.x + b.width / 2)));
}

void WorldCupArt::leftAt(platform::DisplayObject& object, double x) {
    const platform::DisplayObjectContainer* parent = object.parent();
    platform::Rectangle b =
        object.getBounds(parent ? static_cast<const platform::DisplayObject*>(parent) : &object);
    object.setX(std::round(object.x() + x - b.x));
}

double WorldCupArt::topAt(platform::DisplayObject& object, double y) {
    const platform::DisplayObjectContainer* parent = object.parent();
    platform::Rectangle b =
        object.getBounds(parent ? static_cast<const platform::DisplayObject*>(parent) : &object);
    object.setY(std::round(object.y() + y - b.y));
    // Worked out from the wanted top instead of measured again: a top of 10 and a height of 50.4
    // answer 60.
    return std::round(y + b.height);
}

// The pointer belongs to the badge class's string, so it must not outlive it.
const char* WorldCupArt::badgeArt(const model::WorldCupUserTeamData& team) {
    return team.badgeClass() ? team.badgeClass()->art.c_str() : "";
}

}  // namespace ui

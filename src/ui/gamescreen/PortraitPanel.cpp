/*
 * Builds a player's portrait from named images in the assets manager. registerTeam has to run
 * first: it registers the faces and the kit images tinted in the team's colours. The constructor
 * then asks layers for the names, bottom one first, and stacks the images. Both sides form names
 * from the same prefix, team id and suffixes, so a change to one needs the same change in the
 * other.
 */
#include "ui/gamescreen/PortraitPanel.h"

#include "controller/VectorSkinClip.h"
#include "model/BasePlayerData.h"
#include "model/PlayerAssetsData.h"
#include "model/UserTeamData.h"
#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VContainer.h"
#include "view/AssetsManager.h"

namespace ui {

namespace {
constexpr const char* SHIRT_PART = "_shirt";
constexpr const char* SHORT_PART = "_short";

// The second test compares addresses, so it holds for the team's own keeper object and not for a
// copy of it.
bool isKeeper(const model::BasePlayerData& p, const model::UserTeamData& t) {
    return p.isKeeper() || t.keeper() == &p;
}

// Depth-first search by name. The container's own lookup is tried before descending into the
// children; a null node, a node that is no container or a missing name gives null.
platform::VNode* findPart(platform::VNode* node, const std::string& name) {
    auto* c = dynamic_cast<platform::VContainer*>(node);
    if (!c) return nullptr;
    if (platform::VNode* found = c->getChildByName(name)) return found;
    for (int i = 0; i < c->numChildren(); ++i)
        if (platform::VNode* found = findPart(c->getChildAt(i), name)) return found;
    return nullptr;
}

// A kit image: the symbol with its kit part tinted.
void registerKit(const std::string& symbol, const std::string& name, const char* part,
                 const model::TeamColor& color) {
    auto& assets = view::AssetsManager::instance();
    // The first registration of a name wins, so a later call with another colour under that name
    // changes nothing.
    if (assets.isRegistered(name)) return;
    auto node = platform::SymbolLibrary::create(symbol);
    // The tint is set before the node is handed over below. A symbol without the named part is
    // registered in its own colours.
    if (platform::VNode* tinted = findPart(node.get(), part))
        tinted->setColorTransform(controller::VectorSkinClip::toPlatform(color.toColorTransform()));
    assets.registerDisplayObject(std::move(node), name);
}
}  // namespace

bool PortraitPanel::isRobot(const model::BasePlayerData& pdata) {
    return pdata.id().find("rb") != std::string::npos || pdata.id().find("robot") != std::string::npos;
}

// Tries the portrait derived from the player class, then the player's own portrait class. An empty
// name or one the symbol library lacks is passed over, which leaves the fallback face.
std::string PortraitPanel::faceSymbol(const model::BasePlayerData& pdata) {
    for (const std::string& candidate :
         {model::PlayerAssetsData::portraitOf(pdata.playerClass()), pdata.portraitClass()})
        if (!candidate.empty() && platform::SymbolLibrary::has(candidate)) return candidate;
    return FALLBACK_FACE;
}

// With prefix "away" and team id "t1", a human field player gets his face and then
// "awayt1_portraitShirt" over it. A robot's order is reversed: shirt, shorts, then the face on
// top.
std::vector<std::string> PortraitPanel::layers(const model::BasePlayerData& pdata,
                                               const model::UserTeamData& t, const std::string& prefix) {
    const std::string kit = prefix + t.id();
    const std::string face = pdata.id() + FACE_SUFFIX;
    const bool keeper = isKeeper(pdata, t);
    if (isRobot(pdata))
        return keeper
                   ? std::vector<std::string>{kit + "_robotkeeperShirt", kit + "_robotkeeperShort", face}
                   : std::vector<std::string>{kit + "_robotportraitShirt", kit + "_robotportraitShort", face};
    return {face, kit + (keeper ? "_keeperShirt" : "_portraitShirt")};
}

PortraitPanel::PortraitPanel(const model::BasePlayerData& pdata, const model::UserTeamData& t,
                             const std::string& prefix) {
    auto& assets = view::AssetsManager::instance();
    const bool robot = isRobot(pdata);
    // A human's face comes first in the layers, so its height is known when the shirt is placed: a
    // face 60 high puts the shirt at 60 - 12 = 48. A robot's images all stay at 0, 0.
    double faceHeight = 0;
    for (const std::string& name : layers(pdata, t, prefix)) {
        auto* image = addChild(assets.createImage(name));
        image->setPosition(0, 0);
        image->setTouchable(false);
        if (name == pdata.id() + FACE_SUFFIX)
            faceHeight = image->height();
        else if (!robot)
            image->setY(faceHeight - SHIRT_OVERLAP);
    }
}

void PortraitPanel::registerTeam(const model::UserTeamData& team, const std::string& prefix,
                                 const controller::PlayerSkinner::TeamKit& kit) {
    auto& assets = view::AssetsManager::instance();
    std::vector<model::BasePlayerData*> field = team.fieldPlayers();
    std::vector<const model::BasePlayerData*> players(field.begin(), field.end());
    // A keeper who is also among the field players does no harm, as the check below skips a face
    // already registered.
    if (team.keeper()) players.push_back(team.keeper());
    for (const model::BasePlayerData* p : players) {
        // Face names carry neither prefix nor team id, so a player who appears in both teams
        // shares one image.
        std::string face = p->id() + FACE_SUFFIX;
        if (!assets.isRegistered(face))
            assets.registerDisplayObject(platform::SymbolLibrary::create(faceSymbol(*p)), face);
    }
    const std::string k = prefix + team.id();
    // The team's first field player tells which kit pieces the whole team wears.
    if (!controller::PlayerSkinner::isRobotTeam(team)) {
        registerKit("portraitShirt", k + "_portraitShirt", SHIRT_PART, kit.shirt);
        registerKit("keeperShirt", k + "_keeperShirt", SHIRT_PART, kit.keeper);
        return;
    }
    registerKit("robotportraitShirt", k + "_robotportraitShirt", SHIRT_PART, kit.shirt);
    registerKit("robotportraitShort", k + "_robotportraitShort", SHORT_PART, kit.shortColor);
    registerKit("robotkeeperShirt", k + "_robotkeeperShirt", SHIRT_PART, kit.keeper);
    // The robot keeper's shorts take the keeper colour too, where a field robot's take the kit's
    // own shorts colour.
    registerKit("robotkeeperShort", k + "_robotkeeperShort", SHORT_PART, kit.keeper);
}

}  // namespace ui

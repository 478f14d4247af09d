/*
 * Registers the match's vector symbols with AssetsManager under the names the views later ask for.
 * Each method covers one group of art, so a screen can register just what it needs. Some names are
 * shared between groups or figures, and those places check isRegistered first.
 */
#include "view/match/MatchArt.h"

#include "controller/PlayerSkinner.h"
#include "controller/VectorSkinClip.h"
#include "gameplay/ClipView.h"
#include "model/FieldData.h"
#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "view/AssetsManager.h"
#include "view/PlayerAsset.h"
#include "view/match/InGameTextfieldsPanel.h"
#include "view/match/StaminaTfPanel.h"

namespace view {

// The symbols vary with the field description, but the registered names are fixed, so users of the
// art need not know which pitch was chosen.
void MatchArt::registerPitch(const model::FieldData& desc) {
    auto& assets = AssetsManager::instance();
    assets.registerDisplayObject(platform::SymbolLibrary::create(desc.bgClass), "FieldPattern");
    assets.registerDisplayObject(platform::SymbolLibrary::create(desc.goalClass), "UpGoal");
}

void MatchArt::registerBall() {
    auto& assets = AssetsManager::instance();
    for (const char* name : {"ball", "Shadow", "PlayerShadow"})
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
}

void MatchArt::registerControls() {
    auto& assets = AssetsManager::instance();
    for (const char* name : {"StickBg", "StickLink", "Stick", "ShootGesture", "TapGesture", "PressGesture"})
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
}

void MatchArt::registerMarkers() {
    auto& assets = AssetsManager::instance();
    for (const char* name :
         {"player_selector65280", "arrow_hint65280", "arrow_hint16711680", "starIcon", "gkIcon"})
        assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    // The panel is built only when its name is still free, which lets several callers ask for the
    // markers' text art.
    if (!assets.isRegistered(InGameTextfieldsPanel::ART_NAME))
        assets.registerSkinnedObject(std::make_unique<InGameTextfieldsPanel>(),
                                     InGameTextfieldsPanel::ART_NAME);
}

void MatchArt::registerBoosters() {
    auto& assets = AssetsManager::instance();
    for (const char* name : {"giantBooster", "coinBooster", "speedBooster", "freezeBooster", "wallsBooster",
                             "Shadow", "shortBump", "largeBump", "freezeFx", "Emp", "Blood", "SprintSpark",
                             "Stamina", "StaminaDarken", "StaminaLighten"})
        if (!assets.isRegistered(name))
            assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
    if (!assets.isRegistered(StaminaTfPanel::ART_NAME))
        assets.registerSkinnedObject(std::make_unique<StaminaTfPanel>(), StaminaTfPanel::ART_NAME);
}

// Figures with the same art name share one registration, and the first one's colours stay.
// Differently coloured kits therefore need different art names.
void MatchArt::registerFigure(const gameplay::FigureView& figure, const model::ColorTransform& shirt,
                              const model::ColorTransform& shorts, unsigned colorBody) {
    auto& assets = AssetsManager::instance();
    if (!assets.isRegistered(figure.art())) {
        if (auto clip = platform::SymbolLibrary::createAs<platform::VClip>(figure.skin())) {
            controller::VectorSkinClip skin(*clip);
            // The colours go into the clip itself, so this must happen before the clip is handed
            // over.
            controller::PlayerSkinner::setSkinColor(skin, shirt, shorts, colorBody);
            assets.registerDisplayObject(std::move(clip), figure.art());
        } else {
            // A skin symbol that is not a VClip cannot be recoloured here and is registered as
            // drawn.
            assets.registerDisplayObject(platform::SymbolLibrary::create(figure.skin()), figure.art());
        }
    }
    // An empty head art means a figure without a separate head. Otherwise the same string serves
    // as symbol name and registered name.
    if (!figure.headArt().empty() && !assets.isRegistered(figure.headArt())) {
        auto head = platform::SymbolLibrary::create(figure.headArt());
        head->setScale(1 / PlayerAsset::ART_SCALE);
        assets.registerDisplayObject(std::move(head), figure.headArt());
    }
}

}  // namespace view

#include "ui/manage/PlayerAsset.h"

#include <map>

#include "model/BasePlayerData.h"
#include "platform/core/NeverDestroyed.h"
#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/AssetsManager.h"

namespace ui {

namespace {
// Art class → the art name recorded for it last.
std::map<std::string, std::string>& classToAssetRef() {
    static platform::NeverDestroyed<std::map<std::string, std::string>> m;
    return m.get();
}

void registerArt(const std::string& artClass, const std::string& name) {
    view::AssetsManager::instance().registerDisplayObject(platform::SymbolLibrary::create(artClass), name);
    classToAssetRef()[artClass] = name;
}
}  // namespace

void PlayerAsset::registerHead(const model::BasePlayerData& pData) {
    registerArt(pData.playerClass(), pData.name() + HEAD_SUFFIX);
}

void PlayerAsset::registerPortrait(const model::BasePlayerData& pData) {
    registerArt(pData.portraitClass(), pData.name() + PORTRAIT_SUFFIX);
}

std::unique_ptr<platform::Image> PlayerAsset::getPortrait(const model::BasePlayerData& pData) {
    std::string name = assetRefOf(pData.portraitClass());
    if (name.empty()) name = pData.name() + PORTRAIT_SUFFIX;
    return view::AssetsManager::instance().createImage(name);
}

std::string PlayerAsset::assetRefOf(const std::string& artClass) {
    auto& m = classToAssetRef();
    auto it = m.find(artClass);
    return it == m.end() ? std::string() : it->second;
}

void PlayerAsset::resetForTests() {
    classToAssetRef().clear();
}

}  // namespace ui

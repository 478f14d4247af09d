/*
 * Draws any player as the same registered image wrapped in a new sprite; registerArt() has to run
 * in the scene before make() asks for that image by name.
 */
#include "ui/manage/FigureStandIn.h"

#include "model/BasePlayerData.h"
#include "platform/display/Image.h"
#include "platform/vector/SymbolLibrary.h"
#include "view/AssetsManager.h"

namespace ui {

void FigureStandIn::registerArt() {
    view::AssetsManager::instance().registerDisplayObject(platform::SymbolLibrary::create(SYMBOL), SYMBOL);
}

std::unique_ptr<platform::Sprite> FigureStandIn::make(const model::BasePlayerData&) {
    auto figure = std::make_unique<platform::Sprite>();
    auto* image = figure->addChild(view::AssetsManager::instance().createImage(SYMBOL));
    image->setPosition(0, 0);
    return figure;
}

}  // namespace ui

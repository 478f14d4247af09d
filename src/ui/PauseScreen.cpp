#include "ui/PauseScreen.h"

#include <cmath>

#include "platform/display/Image.h"
#include "ui/Button.h"
#include "view/AssetsManager.h"

namespace ui {

std::unique_ptr<platform::Sprite> PauseScreen::createButtonBg(std::unique_ptr<Button> button,
                                                              const std::string& link, double offsetX,
                                                              double offsetY, double scale) {
    auto plate = std::make_unique<platform::Sprite>();
    auto* image = plate->addChild(view::AssetsManager::instance().createImage(link));
    image->setScale(scale);
    if (!button) return plate;
    auto* b = plate->addChild(std::move(button));
    b->setX(std::trunc(offsetX + (image->width() - b->width()) / 2));
    b->setY(std::trunc(offsetY + (image->height() - b->height()) / 2));
    return plate;
}

}  // namespace ui

/*
 * Computes positions for placeable objects and builds simple native widgets out of boxes and text
 * fields. The arranging calls all end in arrange(), which works from sizes alone and writes x and
 * y. Buttons are layered: drawButtonState() puts a drawText() caption on a drawBg() box, and the
 * two button builders wrap such states. The builders return owning pointers, and each child is
 * moved into its parent, so anything needed from a child has to be read before that move.
 */
#include "kw/ui/builtin/BuiltInGraphics.h"

#include <algorithm>
#include <stdexcept>

#include "kw/ui/builtin/BuiltInButton.h"
#include "kw/ui/builtin/BuiltInOnOffButton.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VShape.h"
#include "platform/vector/VTextField.h"

namespace kw {

namespace {
void checkArrange(const IPlaceable* o) {
    if (!o) throw std::invalid_argument("can't arrange object, missing properties (x, y, width or height)");
}
void checkGroup(const IPlaceable* o) {
    if (!o) throw std::invalid_argument("can't group object, missing properties (x, y, width or height)");
}
}  // namespace

void BuiltInGraphics::arrange(IPlaceable* object, double refWidth, double refHeight, const std::string& align,
                              double objectWidth, double objectHeight, double offsetX, double offsetY) {
    checkArrange(object);
    // NaN means that the object's own size is used. A caller passes a size when the area to align
    // differs from what the object reports.
    double w = std::isnan(objectWidth) ? object->width() : objectWidth;
    double h = std::isnan(objectHeight) ? object->height() : objectHeight;
    // All three candidates per axis include the offset, so it shifts right and bottom alignment
    // the same way as left and top. With a reference width of 200, an object 50 wide and an offset
    // of 10, they are 10, 85 and 160.
    double left = offsetX, middle = offsetX + (refWidth - w) / 2, right = offsetX + refWidth - w;
    double top = offsetY, centre = offsetY + (refHeight - h) / 2, bottom = offsetY + refHeight - h;
    double x, y;
    if (align == ALIGN_TOP_LEFT)
        x = left, y = top;
    else if (align == ALIGN_TOP_CENTER)
        x = middle, y = top;
    else if (align == ALIGN_TOP_RIGHT)
        x = right, y = top;
    else if (align == ALIGN_CENTER_LEFT)
        x = left, y = centre;
    else if (align == ALIGN_CENTER)
        x = middle, y = centre;
    else if (align == ALIGN_CENTER_RIGHT)
        x = right, y = centre;
    else if (align == ALIGN_BOTTOM_LEFT)
        x = left, y = bottom;
    else if (align == ALIGN_BOTTOM_CENTER)
        x = middle, y = bottom;
    else if (align == ALIGN_BOTTOM_RIGHT)
        x = right, y = bottom;
    else
        return;
    // Reached only with a known align, so x and y are set by now. Truncation goes towards zero on
    // both sides: 25.5 becomes 25, and an object larger than its reference at -25.5 goes to -25.
    object->setX(std::trunc(x));
    object->setY(std::trunc(y));
}

void BuiltInGraphics::arrangeToStage(IPlaceable* object, const std::string& align, double offsetX,
                                     double offsetY, double objectWidth, double objectHeight) {
    // The stage size is read at the time of the call; after a resize the object stays put until it
    // is arranged again.
    auto& stage = platform::NativeStage::instance();
    arrange(object, stage.stageWidth(), stage.stageHeight(), align, objectWidth, objectHeight, offsetX,
            offsetY);
}

void BuiltInGraphics::arrangeGraphic(IPlaceable* object, const IPlaceable& ref, const std::string& align) {
    arrange(object, ref.width(), ref.height(), align);
}

void BuiltInGraphics::group(const std::vector<IPlaceable*>& objects, const std::string& order, double spacing,
                            int elementsPerLine, double offsetX, double offsetY, bool centerElements,
                            double otherSpacing) {
    // -1 stands for "same as spacing". The value matters only in a centred grid of several lines,
    // where it separates the lines of a horizontal order or the columns of a vertical one.
    if (otherSpacing == -1) otherSpacing = spacing;
    const bool horizontal = order == ORDER_HORIZONTAL;
    double cellW = 0, cellH = 0;
    // The cell size must be known before anything is placed, hence a pass of its own. It also
    // finds a null entry before the first object has moved.
    if (centerElements) {
        for (auto* o : objects) {
            checkGroup(o);
            cellW = std::max(cellW, o->width());
            cellH = std::max(cellH, o->height());
        }
    }
    // Running position for the uncentred layout, which forms one single row or column and uses
    // neither elementsPerLine nor otherSpacing. Widths of 30 and 50 with a spacing of 10 put the
    // first three objects of a row at 0, 40 and 100.
    double along = horizontal ? offsetX : offsetY;
    for (size_t i = 0; i < objects.size(); ++i) {
        IPlaceable* o = objects[i];
        checkGroup(o);
        if (!centerElements) {
            if (horizontal) {
                o->setX(along);
                o->setY(offsetY);
                along += o->width() + spacing;
            } else {
                o->setX(offsetX);
                o->setY(along);
                along += o->height() + spacing;
            }
            continue;
        }
        int n = static_cast<int>(i);
        int column, line;
        if (horizontal) {
            column = elementsPerLine > 0 ? n % elementsPerLine : n;
            line = elementsPerLine > 0 ? n / elementsPerLine : 0;
            // The last term pushes the object to the right edge of its cell. With cells 40 wide
            // and a spacing of 10, a 30 wide object in column 2 starts at 2 * 50 + 10 = 110 past
            // the offset.
            o->setX(offsetX + column * (cellW + spacing) + (cellW - o->width()));
            o->setY(offsetY + line * (cellH + otherSpacing) + (cellH - o->height()));
        } else {
            column = elementsPerLine > 0 ? n / elementsPerLine : 0;
            line = elementsPerLine > 0 ? n % elementsPerLine : n;
            o->setX(offsetX + column * (cellW + otherSpacing) + (cellW - o->width()));
            o->setY(offsetY + line * (cellH + spacing) + (cellH - o->height()));
        }
    }
}

std::unique_ptr<platform::VContainer> BuiltInGraphics::drawBg(uint32_t color, double width, double height,
                                                              double alpha) {
    auto sprite = std::make_unique<platform::VContainer>();
    auto shape = std::make_unique<platform::VShape>();
    shape->beginFill(color, alpha);
    shape->drawRect(0, 0, width, height);
    shape->endFill();
    sprite->addChild(std::move(shape));
    return sprite;
}

std::unique_ptr<platform::VTextField> BuiltInGraphics::drawText(const std::string& text, uint32_t textColor,
                                                                double width, double height, int fontSize,
                                                                bool bold) {
    auto field = std::make_unique<platform::VTextField>();
    platform::TextFormat format;
    format.size = fontSize;
    format.color = textColor;
    format.bold = bold;
    field->setDefaultTextFormat(format);
    field->setWidth(width);
    field->setHeight(height);
    field->setAutoSize(platform::VTextField::AutoSize::Center);
    field->setSelectable(false);
    field->setText(text);
    return field;
}

std::unique_ptr<platform::VContainer> BuiltInGraphics::drawButtonState(const std::string& text,
                                                                       uint32_t color, uint32_t textColor,
                                                                       double width, double height,
                                                                       int fontSize, bool bold) {
    auto sprite = drawBg(color, width, height);
    auto caption = drawText(text, textColor, width, height, fontSize, bold);
    // Uses the height of the text, not of the field, so the glyphs are centred whatever height the
    // field was given. The sprite holds only the box at this point, so its height is that of the
    // box.
    caption->setY((sprite->height() - caption->textHeight()) / 2);
    // Read now because caption is null once it has been moved into the sprite.
    double captionWidth = caption->width();
    sprite->addChild(std::move(caption));
    // The whole state is scaled, caption included: a caption 150 wide on a box of 100 gives a
    // factor of 1.5. Narrower captions leave the scale alone.
    if (captionWidth > width) sprite->setScaleX(captionWidth / width);
    return sprite;
}

std::unique_ptr<BuiltInButton> BuiltInGraphics::drawButton(const std::string& text, uint32_t upColor,
                                                           uint32_t textColor, uint32_t downColor,
                                                           uint32_t overColor, double width, double height,
                                                           std::any data) {
    // Each state is a separate tree because the button takes ownership of all four; the down look
    // is therefore drawn twice, once to be shown and once as the hit area.
    return std::make_unique<BuiltInButton>(drawButtonState(text, upColor, textColor, width, height),
                                           drawButtonState(text, overColor, textColor, width, height),
                                           drawButtonState(text, downColor, textColor, width, height),
                                           drawButtonState(text, downColor, textColor, width, height),
                                           std::move(data));
}

std::unique_ptr<BuiltInOnOffButton> BuiltInGraphics::drawOnOffButton(const std::string& onText,
                                                                     const std::string& offText,
                                                                     uint32_t onColor, uint32_t offColor,
                                                                     std::any data) {
    return std::make_unique<BuiltInOnOffButton>(drawButtonState(onText, onColor, 0x000000),
                                                drawButtonState(offText, offColor, 0x000000),
                                                std::move(data));
}

std::unique_ptr<platform::VContainer> BuiltInGraphics::drawGroup(
    std::vector<std::unique_ptr<platform::VNode>> objects, const std::string& order, double spacing) {
    auto sprite = std::make_unique<platform::VContainer>();
    const bool horizontal = order == ORDER_HORIZONTAL;
    bool first = true;
    for (auto& o : objects) {
        if (!o) continue;
        // The sprite's current extent serves as the running position, so it must be read before
        // the new object is added. Null entries are skipped earlier and leave no gap, and spacing
        // starts with the second object added.
        const double at = (horizontal ? sprite->width() : sprite->height()) + (first ? 0 : spacing);
        if (horizontal) {
            o->setX(at);
        } else {
            o->setY(at);
            o->setX(0);
        }
        sprite->addChild(std::move(o));
        first = false;
    }
    return sprite;
}

}  // namespace kw

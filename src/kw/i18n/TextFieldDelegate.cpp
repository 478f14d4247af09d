/*
 * Translates a native text field and shrinks its font until the text fits, starting each time from
 * the size read at construction. A multiline field loses one size at a time; a single line takes
 * larger steps and is then moved vertically to make up for the changed line height. The delegate
 * holds a reference, so the field must outlive it.
 */
#include "kw/i18n/TextFieldDelegate.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"

namespace kw {

TextFieldDelegate::TextFieldDelegate(ITextField& field, std::string verticalAlign)
    : _textField(field), _originalSize(field.defaultFontSize()), _verticalAlign(std::move(verticalAlign)) {
    if (_originalSize == 0) platform::Debug::trace("text field " + field.name() + " has a font size of 0");
}

void TextFieldDelegate::setText(std::optional<std::string> text, bool localized, int maxNumLines,
                                bool verticalFit) {
    ITextField& f = _textField;
    const bool single = !f.multiline();
    // Measured before the size is put back, so a repeated call that ends at the same size gives a
    // delta of 0 and the field does not drift.
    const double before = single ? f.firstLineHeight() : 0;

    std::optional<std::string> next = text;
    if (localized && text && !text->empty()) next = _(*text);
    std::string examined = next && !next->empty() ? *next : f.text();
    if (!examined.empty() && examined.back() == '\r') {
        examined.pop_back();
        next = examined;
    }

    int size = f.fontSize();
    if (size != _originalSize) {
        size = _originalSize;
        f.applyFontSize(size);
    }
    if (next)
        f.setText(*next);
    else
        f.setHtmlText(f.htmlText());

    if (!single) {
        auto contentHeight = [&] {
            return (f.textHeight() - (f.numLines() == 1 ? f.leading() : 0) + TEXTFIELD_GUTTER) * f.scaleY();
        };
        while ((contentHeight() >= f.height() || f.numLines() > maxNumLines) && size > 2) {
            --size;
            f.applyFontSize(size);
        }
        return;
    }

    const double sx = f.scaleX(), sy = f.scaleY();
    // A box that follows its text is always as wide as it: fitting to it would shrink the text to
    // nothing, one size at a time.
    const bool fitWidth = !f.widthFollowsText();
    auto tooBig = [&] {
        return (fitWidth && f.textWidth() * sx >= f.width() - TEXTFIELD_GUTTER * sx) ||
               (verticalFit && f.textHeight() * sy >= f.height() - TEXTFIELD_GUTTER * sy);
    };
    while (tooBig() && size > 2) {
        // At size 20, a text 120 wide with 96 usable goes straight to 16. The cap of size - 1
        // keeps the loop moving when rounding up gives the same size again.
        double byWidth =
            fitWidth ? std::ceil(size * (f.width() - TEXTFIELD_GUTTER * sx) / (f.textWidth() * sx)) : size;
        size = static_cast<int>(std::min<double>(size - 1, byWidth));
        f.applyFontSize(size);
    }
    const double delta = f.firstLineHeight() - before;
    // A line shrunk from 20 to 15 has a delta of -5, so the y of a centred field grows by 3.
    if (delta != 0) {
        double share = _verticalAlign == ALIGN_TOP      ? 0.3
                       : _verticalAlign == ALIGN_CENTER ? 0.6
                       : _verticalAlign == ALIGN_BOTTOM ? 0.9
                                                        : 0.0;
        f.setY(f.y() - delta * share);
    }
}

void TextFieldDelegate::translate() {
    setText(_textField.text());
}

void TextFieldDelegate::forceSize(int size) {
    _textField.applyFontSize(size);
}

}  // namespace kw

#pragma once
#include <climits>
#include <optional>
#include <string>

#include "kw/i18n/ITextField.h"
#include "kw/utils/Kwprintf.h"

namespace kw {

// Translates one native text field and shrinks its text until it fits.
class TextFieldDelegate {
  public:
    static constexpr const char* ALIGN_TOP = "top";
    static constexpr const char* ALIGN_CENTER = "center";
    static constexpr const char* ALIGN_BOTTOM = "bottom";
    static constexpr const char* NO_ALIGN = "no";
    static constexpr int TEXTFIELD_GUTTER = 4;

    explicit TextFieldDelegate(ITextField& field, std::string verticalAlign = ALIGN_TOP);

    // nullopt keeps the field's text and markup and fits it again.
    void setText(std::optional<std::string> text = std::nullopt, bool localized = true,
                 int maxNumLines = INT_MAX, bool verticalFit = false);
    std::string text() const { return _textField.text(); }
    ITextField& textField() const { return _textField; }
    template <class... A>
    void format(std::string_view formatString, A&&... values);
    void translate();
    // The size now; the next setText starts again from the original size.
    void forceSize(int size);

    int originalSize() const { return _originalSize; }
    const std::string& verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(const std::string& align) { _verticalAlign = align; }

  private:
    ITextField& _textField;
    int _originalSize;
    std::string _verticalAlign;
};

}  // namespace kw

#include "kw/i18n/I18n.h"

namespace kw {
template <class... A>
void TextFieldDelegate::format(std::string_view formatString, A&&... values) {
    setText(kwprintf(_(formatString), std::forward<A>(values)...), false);
}
}  // namespace kw

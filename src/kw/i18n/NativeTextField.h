#pragma once
#include <string>

#include "kw/i18n/ITextField.h"

namespace platform {
class VTextField;
}

namespace kw {

// A native text field seen by the translation and fitting code. One adapter per field, made on
// first request; it goes with its field, and the field's delegate with it.
class NativeTextField : public ITextField {
  public:
    static NativeTextField& of(platform::VTextField& field);
    // Adapters alive now (tests).
    static int liveCount();

    platform::VTextField& field() const { return _field; }

    std::string name() const override;
    std::string text() const override;
    void setText(const std::string& text) override;
    std::string htmlText() const override;
    void setHtmlText(const std::string& html) override;
    bool multiline() const override;
    bool widthFollowsText() const override;
    int fontSize() const override;
    int defaultFontSize() const override;
    void applyFontSize(int size) override;
    int leading() const override;
    int numLines() const override;
    double textWidth() const override;
    double textHeight() const override;
    double firstLineHeight() const override;
    double width() const override;
    double height() const override;
    double scaleX() const override;
    double scaleY() const override;
    double y() const override;
    void setY(double y) override;

    ~NativeTextField() override;

  private:
    explicit NativeTextField(platform::VTextField& field);
    platform::VTextField& _field;
};

}  // namespace kw

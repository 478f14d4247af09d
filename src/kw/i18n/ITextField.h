#pragma once
#include <string>

namespace kw {

// A native text field as the translation and fitting code needs it. Sizes of the laid-out text are
// in the field's own units; width, height and y are as displayed (scale included).
class ITextField {
  public:
    virtual ~ITextField() = default;
    virtual std::string name() const = 0;
    virtual std::string text() const = 0;
    // Writes plain text.
    virtual void setText(const std::string& text) = 0;
    virtual std::string htmlText() const = 0;
    virtual void setHtmlText(const std::string& html) = 0;
    virtual bool multiline() const = 0;
    // An auto-sized field without word wrap: its box follows its text, so there is no width to fit.
    virtual bool widthFollowsText() const { return false; }
    // The font size of the text now, and of the field's default format.
    virtual int fontSize() const = 0;
    virtual int defaultFontSize() const = 0;
    // Applies the size to the whole text and makes it the default format (with a style sheet: the
    // "body" style, the HTML wrapped once in <body>).
    virtual void applyFontSize(int size) = 0;
    virtual int leading() const = 0;
    virtual int numLines() const = 0;
    virtual double textWidth() const = 0;
    virtual double textHeight() const = 0;
    virtual double firstLineHeight() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual double scaleX() const = 0;
    virtual double scaleY() const = 0;
    virtual double y() const = 0;
    virtual void setY(double y) = 0;
};

}  // namespace kw

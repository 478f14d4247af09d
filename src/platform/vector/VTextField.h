#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/text/TextFormat.h"
#include "platform/vector/VNode.h"

namespace platform {

class TextLayout;

// A native text field: a box (width × height, 2 px gutter on each side) holding plain or HTML
// text. Events: "change" on every edit of an input field, "focusIn", "focusOut", "keyUp" (data:
// KeyboardEventData), "commit" when an input field is confirmed by Enter or by losing the focus,
// "link" (data: the href) when a link is clicked.
class VTextField : public VNode {
  public:
    static constexpr double GUTTER = 2;
    enum class AutoSize { None, Left, Center, Right };
    enum class Type { Dynamic, Input };

    VTextField();
    ~VTextField() override;

    std::string text() const;
    void setText(const std::string& text);
    void appendText(const std::string& text);
    std::string htmlText() const;
    void setHtmlText(const std::string& html);
    const std::vector<TextRun>& runs() const { return _runs; }

    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& f);
    // The format of the first character (the default format when empty).
    TextFormat getTextFormat() const;
    // Applies a format to the whole text.
    void setTextFormat(const TextFormat& f);

    double boxWidth() const { return _width; }
    double boxHeight() const { return _height; }
    void setWidth(double w) override;
    void setHeight(double h) override;
    bool multiline() const { return _multiline; }
    void setMultiline(bool v);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool v);
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize a);
    Type type() const { return _type; }
    void setType(Type t) { _type = t, changed(); }
    bool selectable() const { return _selectable; }
    void setSelectable(bool v) { _selectable = v; }
    bool border() const { return _border; }
    void setBorder(bool v) { _border = v, changed(); }
    uint32_t borderColor() const { return _borderColor; }
    void setBorderColor(uint32_t c) { _borderColor = c, changed(); }
    bool background() const { return _background; }
    void setBackground(bool v) { _background = v, changed(); }
    uint32_t backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(uint32_t c) { _backgroundColor = c, changed(); }
    int maxChars() const { return _maxChars; }
    void setMaxChars(int n) { _maxChars = n; }

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    LineMetrics getLineMetrics(int line) const;  // an out-of-range line gives zeros

    // First visible line, from 1.
    int scrollV() const { return _scrollV; }
    void setScrollV(int line);
    int maxScrollV() const;
    int bottomScrollV() const;

    // Input (the native layer calls these for the focused field).
    bool focused() const { return _focused; }
    void setFocused(bool f);
    void insertText(const std::string& utf8);
    void deleteBackward();
    void pressEnter();

    Rect contentBoundsIn(const Matrix& m) const override;
    void renderContent(VRenderState& rs, const Matrix& toDevice) const override;
    void addContentTo(Fingerprint& f) const override;

  private:
    void relayout() const;
    void invalidate();
    std::vector<TextRun> _runs;
    TextFormat _defaultFormat;
    double _width = 100, _height = 100;
    bool _multiline = false, _wordWrap = false;
    AutoSize _autoSize = AutoSize::None;
    Type _type = Type::Dynamic;
    bool _selectable = true, _border = false, _background = false;
    uint32_t _borderColor = 0x000000, _backgroundColor = 0xffffff;
    int _maxChars = 0;
    int _scrollV = 1;
    bool _focused = false;
    std::string _focusText;
    mutable std::unique_ptr<TextLayout> _layout;
    mutable bool _dirty = true;
};

}  // namespace platform

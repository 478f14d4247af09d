#pragma once
#include <string>
#include <vector>

#include "platform/text/TextFormat.h"

namespace platform {

// The small HTML of text fields: <font color face size letterSpacing kerning>, <b>, <i>, <u>,
// <a href>, <p align>, <br>, <textformat leading letterspacing>, <span>, <body>; tag and attribute
// names in any case; the usual entities. Unknown tags are dropped, their text kept.
class HtmlText {
  public:
    static std::vector<TextRun> parse(const std::string& html, const TextFormat& base);
    // The form a field's htmlText reads back in: paragraphs with FONT elements carrying every attribute.
    static std::string toHtml(const std::vector<TextRun>& runs);
    static std::string escape(const std::string& text);
    // Runs with equal formats next to each other become one.
    static std::vector<TextRun> merge(std::vector<TextRun> runs);
};

}  // namespace platform

// libFuzzer target: the HTML subset of text fields, as art files and catalogues carry it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text/HtmlText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    platform::TextFormat base;
    auto runs = platform::HtmlText::parse(text, base);
    // What a field reads back, read again.
    auto again = platform::HtmlText::parse(platform::HtmlText::toHtml(runs), base);
    (void)platform::HtmlText::merge(again);
    (void)platform::HtmlText::escape(text);
    return 0;
}

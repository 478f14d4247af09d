/*
 * Fills a format in two passes. Named sets are substituted while the arguments are walked, and the
 * other values are gathered to fill the numbered placeholders afterwards, so a "%1" brought in by
 * a named value is filled as well.
 */
#include "kw/utils/Kwprintf.h"

#include "kw/config/AbstractkwprintfCustomArgs.h"
#include "kw/utils/ObjToString.h"
#include "kw/utils/ReplaceRegExp.h"

namespace kw {

namespace {
const ReplaceRegExp& namedPattern() {
    static const ReplaceRegExp r(R"(%\{(\w+)\})");
    return r;
}
const ReplaceRegExp& positionalPattern() {
    // At most two digits are taken: "%123" is placeholder 12 followed by the text "3".
    static const ReplaceRegExp r(R"(%(\d\d?))");
    return r;
}
}  // namespace

std::string kwprintfArgs(std::string_view format, const std::vector<FormatArg>& given) {
    std::vector<FormatArg> values = given;
    // Appended last so that it cannot shift the numbers of the caller's own values.
    if (auto* custom = AbstractkwprintfCustomArgs::instance()) values.push_back(custom->locales());

    std::string text(format);
    std::vector<FormatArg> positional;
    for (const auto& v : values) {
        switch (v.kind()) {
            case FormatArg::Kind::List:
                for (const auto& item : v.items()) positional.push_back(item);
                break;
            case FormatArg::Kind::Named:
                text = namedPattern().replace(text, v);
                break;
            default:
                positional.push_back(v);
                break;
        }
    }
    if (positional.empty()) return text;
    // Slot 0 is taken so that "%1" reads index 1; with two values the size is 3 and "%3" finds
    // nothing.
    positional.insert(positional.begin(), FormatArg(""));
    auto listDump = FormatArg::list(positional);
    return positionalPattern().replace(
        text,
        [&](const std::string& digits) -> std::optional<std::string> {
            size_t index = static_cast<size_t>(std::stoi(digits));
            if (index >= positional.size()) return std::nullopt;
            return positional[index].toString();
        },
        [&] { return objToString(listDump); });
}

}  // namespace kw

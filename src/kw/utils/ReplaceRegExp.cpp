/*
 * Rewrites a text by asking a callback for the replacement of each match. The callback overload
 * does the scanning; the named-set overload only supplies a member lookup and a dump.
 */
#include "kw/utils/ReplaceRegExp.h"

#include "kw/utils/ObjToString.h"
#include "platform/core/Debug.h"

namespace kw {

ReplaceRegExp::ReplaceRegExp(const std::string& pattern) : _pattern(pattern) {}

std::string ReplaceRegExp::replace(
    const std::string& text, const std::function<std::optional<std::string>(const std::string&)>& values,
    const std::function<std::string()>& dump) const {
    std::string out;
    auto last = text.cbegin();
    // The iterator walks the original text, not the output, so a placeholder inside an inserted
    // value is not expanded in this pass.
    for (std::sregex_iterator it(text.begin(), text.end(), _pattern), end; it != end; ++it) {
        const auto& m = *it;
        out.append(last, m[0].first);
        // A pattern without a capturing group hands over the whole match.
        std::string group = m.size() > 1 ? m[1].str() : m[0].str();
        auto value = values(group);
        if (value) {
            out += *value;
        } else {
            out += "null";
            // The dump is built only here, so successful replacements do not pay for it.
            platform::Debug::trace("COULDN'T FIND " + group + " in " + (dump ? dump() : std::string()));
        }
        last = m[0].second;
    }
    out.append(last, text.cend());
    return out;
}

std::string ReplaceRegExp::replace(const std::string& text, const FormatArg& named) const {
    return replace(
        text,
        [&](const std::string& name) -> std::optional<std::string> {
            const FormatArg* v = named.member(name);
            if (!v) return std::nullopt;
            return v->toString();
        },
        [&] { return objToString(named); });
}

}  // namespace kw

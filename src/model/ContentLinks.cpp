/*
 * Turns message ids into shown text through one replaceable translator, and fills numbered
 * placeholders separately.
 */
#include "model/ContentLinks.h"

namespace model {

namespace {
std::function<std::string(const std::string&)>& translatorSlot() {
    static std::function<std::string(const std::string&)> t;
    return t;
}
}  // namespace

std::string ContentLinks::translate(const std::string& id) {
    auto& t = translatorSlot();
    return t ? t(id) : id;
}

void ContentLinks::setTranslator(std::function<std::string(const std::string&)> translator) {
    translatorSlot() = std::move(translator);
}

std::string ContentLinks::format(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // One digit is read, so "%10" is "%1" followed by "0". A number beyond the arguments stays
        // as written, and inserted text is not scanned again.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            size_t n = static_cast<size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace model

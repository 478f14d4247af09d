/*
 * Works out which letters a font needs so that translated texts can be shown in it. characters
 * collects the code points of the catalogues' translations and keeps them until the application
 * directory's revision changes; glyphsFor adds them to a charset, guided by the case rules of
 * upperCase and isLetter.
 */
#include "view/CatalogueAlphabet.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>

#include "kw/i18n/Catalogue.h"
#include "platform/display/BitmapFont.h"
#include "platform/files/Files.h"
#include "platform/i18n/MoCatalog.h"

namespace view {

namespace {
constexpr int FIRST_PRINTABLE = 0x20;

// The text as a reader sees it: placeholders are filled in with figures and names at run time.
std::string withoutPlaceholders(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops "%1", "%12" and "%{name}". At most two digits belong to a placeholder, so "%123"
        // leaves "3". A percent sign at the end, "%{}" and "%{a b}" stay as text.
        if (text[i] == '%' && i + 1 < text.size()) {
            unsigned char next = static_cast<unsigned char>(text[i + 1]);
            if (std::isdigit(next)) {
                i += 1;
                if (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) ++i;
                continue;
            }
            if (next == '{') {
                size_t close = text.find('}', i + 2);
                bool named = close != std::string::npos && close > i + 2;
                for (size_t k = i + 2; named && k < close; ++k) {
                    unsigned char c = static_cast<unsigned char>(text[k]);
                    named = std::isalnum(c) || c == '_';
                }
                if (named) {
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<int> readCharacters() {
    // The set removes duplicates and sorts the codes, so the result does not depend on the order
    // of the entries.
    std::set<int> codes;
    for (const char* locale : CatalogueAlphabet::LOCALES) {
        auto mo =
            platform::MoCatalog::load(kw::Catalogue::fileOf(platform::Files::applicationDirectory(), locale));
        // A locale whose catalogue does not load adds nothing.
        if (!mo) continue;
        for (const auto& [id, translation] : mo->entries())
            for (int c : platform::BitmapFont::decodeUtf8(withoutPlaceholders(translation)))
                if (c >= FIRST_PRINTABLE) codes.insert(c);
    }
    return {codes.begin(), codes.end()};
}
}  // namespace

const std::vector<int>& CatalogueAlphabet::characters() {
    static std::vector<int> codes;
    static uint64_t readFor = 0;
    // A flag of its own, because a revision of 0 could not be told from the initial readFor.
    static bool read = false;
    uint64_t folder = platform::Files::applicationDirectoryRevision();
    if (!read || readFor != folder) {
        codes = readCharacters();
        readFor = folder;
        read = true;
    }
    // Refers to the static list, whose contents are replaced when the revision changes.
    return codes;
}

std::vector<int> CatalogueAlphabet::glyphsFor(const std::vector<int>& charset) {
    std::vector<int> out = charset;
    // A charset of digits or signs alone is returned as it is.
    if (std::none_of(charset.begin(), charset.end(), isLetter)) return out;
    bool smallLetters = std::any_of(charset.begin(), charset.end(), [](int c) { return upperCase(c) != c; });
    std::set<int> held(charset.begin(), charset.end());
    // Screens show many texts in capitals: a style with small letters draws both cases.
    for (int c : characters()) {
        // For a charset of capitals, a translated é adds only É; with small letters it adds both.
        // Digits and punctuation come in either way, since upperCase returns them unchanged.
        if (smallLetters && held.insert(c).second) out.push_back(c);
        if (int capital = upperCase(c); held.insert(capital).second) out.push_back(capital);
    }
    return out;
}

int CatalogueAlphabet::upperCase(int c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // é, 0xe9, becomes 0xc9. The division sign 0xf7 lies among the small letters but has no
    // capital, and ÿ has its capital outside this block.
    if (c >= 0xe0 && c <= 0xfe && c != 0xf7) return c - 32;
    if (c == 0xff) return 0x178;
    // Latin Extended-A pairs its letters capital first, but for the runs that start on an odd code.
    bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17e);
    bool evenCapitals = (c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) || (c >= 0x14a && c <= 0x177);
    if (evenCapitals && c % 2 == 1) return c - 1;
    if (oddCapitals && c % 2 == 0) return c - 1;
    return c;
}

bool CatalogueAlphabet::isLetter(int c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    // Leaves out the multiplication and division signs, which lie among the accented letters.
    if (c >= 0xc0 && c <= 0xff) return c != 0xd7 && c != 0xf7;
    return c >= 0x100 && c <= 0x17f;
}

}  // namespace view

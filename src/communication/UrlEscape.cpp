/*
 * Walks a UTF-8 text one code point at a time and writes each as itself, as one escaped unit or as
 * a surrogate pair. decode reports a malformed sequence by length 0; escape then writes that
 * single byte and moves on by one, so the loop advances on any input.
 */
#include "communication/UrlEscape.h"

#include <cstdint>
#include <cstdio>

namespace communication {

namespace {
// Call it only with codes below 0x80: the cast to char drops higher bits, so 0x12B would pass as
// '+', 0x2B.
bool kept(uint32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("@*_+-./").find(static_cast<char>(c)) != std::string_view::npos;
}

void put(std::string& out, uint32_t unit) {
    char buf[16];
    if (unit < 256)
        std::snprintf(buf, sizeof buf, "%%%02X", unit);
    else
        std::snprintf(buf, sizeof buf, "%%u%04X", unit);
    out += buf;
}

// The code point starting at text[i] and its length in bytes; length 0 for a byte that starts none.
uint32_t decode(std::string_view t, size_t i, size_t& length) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(t[k]); };
    uint8_t b = byte(i);
    length = 0;
    // The leading bits give the sequence length. A continuation byte, 10xxxxxx, gives 0 because it
    // cannot start a character.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > t.size()) return b;
    uint32_t c = n == 1 ? b : n == 2 ? b & 0x1f : n == 3 ? b & 0x0f : b & 0x07;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return b;
        c = c << 6 | (byte(i + k) & 0x3f);
    }
    // Smallest code point for each length, which refuses overlong forms: C0 AF would decode to
    // 0x2F, below the 0x80 that two bytes require.
    static const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[n] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff)) return b;
    length = n;
    return c;
}
}  // namespace

std::string escape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        uint32_t c = decode(text, i, length);
        if (length == 0) {
            put(out, c);  // a stray byte
            ++i;
            continue;
        }
        i += length;
        if (c < 0x80 && kept(c))
            out += static_cast<char>(c);
        else if (c < 0x10000)
            put(out, c);
        else {
            // 0x1F600 less 0x10000 is 0xF600; its upper bits give D83D and its low ten bits DE00,
            // written as %uD83D%uDE00.
            c -= 0x10000;
            put(out, 0xd800 + (c >> 10));
            put(out, 0xdc00 + (c & 0x3ff));
        }
    }
    return out;
}

}  // namespace communication

/*
 * Turns the markup of text fields into runs of equally formatted text, and runs back into markup.
 * parse() walks the string once, gathers raw text between tags, and keeps a stack of formats in
 * which each opened tag copies the one around it and changes what it names. Text is decoded and
 * emitted under the top format before the next tag can alter the stack, and merge() then joins
 * equal neighbours. toHtml() goes the other way, one P element per line of text, using escape()
 * for text and attribute values.
 */
#include "platform/text/HtmlText.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

namespace platform {

namespace {

constexpr size_t MAX_ENTITY_CHARS = 10;  // "&" and the name, up to the semicolon

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Writes one to four bytes: 0xA0 becomes C2 A0 and 0x20AC becomes E2 82 AC. A value of 0x110000 or
// more is past the end of Unicode and adds nothing.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x110000) {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string decodeEntities(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        // Entities are short: looking further for the semicolon would make a text of ampersands quadratic.
        size_t semi = std::string_view(s).substr(i, MAX_ENTITY_CHARS + 1).find(';');
        if (semi != std::string::npos) semi += i;
        if (semi == std::string::npos || semi - i > MAX_ENTITY_CHARS) {
            out += '&';
            continue;
        }
        // The name is what lies between the ampersand and the semicolon: "&#x41;" gives "#x41",
        // which becomes "A".
        std::string ent = s.substr(i + 1, semi - i - 1);
        std::string l = lower(ent);
        if (l == "amp")
            out += '&';
        else if (l == "lt")
            out += '<';
        else if (l == "gt")
            out += '>';
        else if (l == "quot")
            out += '"';
        else if (l == "apos")
            out += '\'';
        else if (l == "nbsp")
            appendUtf8(out, 0xA0);
        else if (!ent.empty() && ent[0] == '#') {
            uint32_t cp = (ent.size() > 1 && (ent[1] == 'x' || ent[1] == 'X'))
                              ? static_cast<uint32_t>(std::strtoul(ent.c_str() + 2, nullptr, 16))
                              : static_cast<uint32_t>(std::strtoul(ent.c_str() + 1, nullptr, 10));
            appendUtf8(out, cp);
        } else {
            // An unknown name loses nothing: only the ampersand is written here and the loop
            // copies the rest, so "&foo;" stays as it was.
            out += '&';
            continue;
        }
        // Goes on after the semicolon and never reads the output again, so "&amp;lt;" becomes the
        // text "&lt;" and not "<".
        i = semi;
    }
    return out;
}

// Accepts hex digits bare or after "#" or "0x". Empty input or a stray character, as in "red",
// gives the fallback, which lets a caller keep the inherited color.
uint32_t parseColor(const std::string& v, uint32_t fallback) {
    std::string s = v;
    if (!s.empty() && s[0] == '#')
        s = s.substr(1);
    else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s = s.substr(2);
    if (s.empty()) return fallback;
    char* end = nullptr;
    unsigned long c = std::strtoul(s.c_str(), &end, 16);
    if (*end) return fallback;
    // Three digits are doubled one by one: "f80" is 0xf80 and becomes 0xff8800.
    if (s.size() == 3) {
        c = ((c & 0xf00) << 12) | ((c & 0xf00) << 8) | ((c & 0xf0) << 8) | ((c & 0xf0) << 4) |
            ((c & 0xf) << 4) | (c & 0xf);
    }
    // Only the low 24 bits are kept, so "ff112233" gives 0x112233.
    return static_cast<uint32_t>(c & 0xffffff);
}

// Tag attributes: name="value", name='value' or name=value.
std::map<std::string, std::string> attributes(const std::string& tag) {
    std::map<std::string, std::string> out;
    size_t i = 0;
    while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    // Each round reads one name and its value. Names are stored in lower case, so letterSpacing is
    // found as "letterspacing"; a name without "=" gets an empty value.
    while (i < tag.size()) {
        while (i < tag.size() && (std::isspace(static_cast<unsigned char>(tag[i])) || tag[i] == '/')) ++i;
        size_t ns = i;
        while (i < tag.size() && tag[i] != '=' && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        std::string name = lower(tag.substr(ns, i - ns));
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        std::string value;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                // Only the same quote ends the value, so "it's" in double quotes stays whole.
                // Without a closing quote the value runs to the end of the tag.
                char q = tag[i++];
                size_t vs = i;
                while (i < tag.size() && tag[i] != q) ++i;
                value = tag.substr(vs, i - vs);
                if (i < tag.size()) ++i;
            } else {
                size_t vs = i;
                while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
                value = tag.substr(vs, i - vs);
            }
        }
        // A repeated attribute replaces the earlier one. Entities are decoded only now, after the
        // split, so a decoded quote cannot end a value early.
        if (!name.empty()) out[name] = decodeEntities(value);
    }
    return out;
}

bool truthy(const std::string& v) {
    return v == "1" || lower(v) == "true";
}

}  // namespace

std::vector<TextRun> HtmlText::parse(const std::string& html, const TextFormat& base) {
    std::vector<TextRun> runs;
    struct Open {
        std::string tag;
        TextFormat format;
    };
    // The first entry is the base format with no tag name. It is never popped, so stack.back() is
    // valid throughout.
    std::vector<Open> stack{{"", base}};
    bool paragraphOpen = false;
    auto emit = [&](const std::string& text) {
        if (text.empty()) return;
        runs.push_back({text, stack.back().format});
    };
    size_t i = 0;
    // Raw text seen since the last tag, still with its entities.
    std::string pending;
    while (i < html.size()) {
        if (html[i] != '<') {
            size_t next = html.find('<', i);
            if (next == std::string::npos) next = html.size();
            pending += html.substr(i, next - i);
            i = next;
            continue;
        }
        size_t close = html.find('>', i);
        // A "<" that no ">" follows is plain text, as in "a < b", and so is all after it.
        if (close == std::string::npos) {
            pending += html.substr(i);
            break;
        }
        // Has to come before the tag is handled: this text belongs to the format in force up to
        // here. Decoding after the tags are found also keeps "&lt;b&gt;" as text.
        emit(decodeEntities(pending));
        pending.clear();
        std::string tag = html.substr(i + 1, close - i - 1);
        i = close + 1;
        // Comments, doctypes and processing instructions go without a trace, up to the first ">".
        if (tag.empty() || tag[0] == '!' || tag[0] == '?') continue;
        bool closing = tag[0] == '/';
        std::string body = closing ? tag.substr(1) : tag;
        size_t ne = 0;
        // The slash ends a name as well, so "br/" is read as "br".
        while (ne < body.size() && !std::isspace(static_cast<unsigned char>(body[ne])) && body[ne] != '/')
            ++ne;
        std::string name = lower(body.substr(0, ne));
        bool selfClosing = !closing && !tag.empty() && tag.back() == '/';
        // Handled before closing tags and never pushed, since it has no content to format.
        if (name == "br") {
            emit("\n");
            continue;
        }
        if (closing) {
            // Looks from the innermost tag outwards and drops the match with all opened inside it:
            // in "<b><i>x</b>y" the y is neither bold nor italic. A closing tag that matches
            // nothing leaves the stack alone, and k stops at 1 to spare the base.
            for (size_t k = stack.size(); k-- > 1;)
                if (stack[k].tag == name) {
                    stack.resize(k);
                    break;
                }
            // The line break waits for the next opening p, so "<p>a</p><p>b</p>" gives "a\nb" with
            // no newline at the end.
            if (name == "p") paragraphOpen = true;
            continue;
        }
        if (name == "p" && paragraphOpen) {
            emit("\n");
            paragraphOpen = false;
        }
        // A copy of the enclosing format: attributes the tag does not name are inherited, and the
        // enclosing entry stays untouched for when this tag closes.
        TextFormat f = stack.back().format;
        auto a = attributes(body);
        if (name == "b")
            f.bold = true;
        else if (name == "i")
            f.italic = true;
        else if (name == "u")
            f.underline = true;
        else if (name == "a") {
            if (a.count("href")) f.url = a["href"];
        } else if (name == "p") {
            if (a.count("align")) {
                std::string al = lower(a["align"]);
                f.align = al == "center"    ? TextAlign::Center
                          : al == "right"   ? TextAlign::Right
                          : al == "justify" ? TextAlign::Justify
                                            : TextAlign::Left;
            }
        }
        if (name == "font" || name == "span" || name == "textformat") {
            if (a.count("color")) f.color = parseColor(a["color"], f.color);
            if (a.count("face")) f.font = a["face"];
            if (a.count("size")) {
                const std::string& s = a["size"];
                double v = std::atof(s.c_str());
                // A sign makes the size relative to the inherited one: "+2" inside 12 gives 14,
                // while "14" sets it outright. An unsigned zero or a value that is no number
                // changes nothing.
                if (!s.empty() && (s[0] == '+' || s[0] == '-'))
                    f.size += v;
                else if (v > 0)
                    f.size = v;
            }
            if (a.count("letterspacing")) f.letterSpacing = std::atof(a["letterspacing"].c_str());
            if (a.count("kerning")) f.kerning = truthy(a["kerning"]);
            if (a.count("leading")) f.leading = std::atof(a["leading"].c_str());
        }
        // Unknown tags are pushed too, with the inherited format, so that their closing tags find
        // a match. A self-closing tag has no content and so no entry.
        if (!selfClosing) stack.push_back({name, f});
    }
    // Text after the last tag, under whatever tags are still open.
    emit(decodeEntities(pending));
    return merge(std::move(runs));
}

std::vector<TextRun> HtmlText::merge(std::vector<TextRun> runs) {
    std::vector<TextRun> out;
    for (auto& r : runs) {
        if (r.text.empty()) continue;
        // Compares with the last run kept, not the last one read, so an empty run between two
        // equal ones does not keep them apart.
        if (!out.empty() && out.back().format == r.format)
            out.back().text += r.text;
        else
            out.push_back(std::move(r));
    }
    return out;
}

std::string HtmlText::escape(const std::string& text) {
    std::string out;
    // Goes through the input once, so the ampersands it writes are not escaped again. These four
    // are entities that decodeEntities() turns back.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string HtmlText::toHtml(const std::vector<TextRun>& runs) {
    auto alignName = [](TextAlign a) {
        switch (a) {
            case TextAlign::Center:
                return "CENTER";
            case TextAlign::Right:
                return "RIGHT";
            case TextAlign::Justify:
                return "JUSTIFY";
            default:
                return "LEFT";
        }
    };
    // %g drops needless zeros: 12.0 is written "12" and 0.5 "0.5", with six significant digits at
    // most.
    auto num = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        return std::string(buf);
    };
    auto color = [](uint32_t c) {
        char buf[16];
        // Padded to six digits, so 0xff is written "#0000FF".
        std::snprintf(buf, sizeof buf, "#%06X", c & 0xffffff);
        return std::string(buf);
    };
    // Split into paragraphs at newlines, keeping formats.
    std::vector<std::vector<TextRun>> paragraphs(1);
    // The list starts with one empty paragraph, so back() is valid at once and no runs at all
    // still give one empty P.
    for (const auto& r : runs) {
        size_t start = 0;
        while (true) {
            size_t nl = r.text.find_first_of("\n\r", start);
            std::string piece =
                r.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!piece.empty()) paragraphs.back().push_back({piece, r.format});
            if (nl == std::string::npos) break;
            // A line break always opens a new paragraph, even an empty one: "a\n" gives two, the
            // second without text. Runs do not break lines, so several can share a paragraph.
            paragraphs.emplace_back();
            start = nl + 1;
        }
    }
    std::string out;
    for (const auto& p : paragraphs) {
        // The first run decides for its whole paragraph. An empty paragraph has no run of its own
        // and takes the alignment of the very first run, or left when there is none.
        TextAlign al =
            p.empty() ? (runs.empty() ? TextAlign::Left : runs.front().format.align) : p.front().format.align;
        out += std::string("<P ALIGN=\"") + alignName(al) + "\">";
        for (const auto& r : p) {
            const auto& f = r.format;
            out += "<FONT FACE=\"" + escape(f.font) + "\" SIZE=\"" + num(f.size) + "\" COLOR=\"" +
                   color(f.color) + "\" LETTERSPACING=\"" + num(f.letterSpacing) + "\" KERNING=\"" +
                   (f.kerning ? "1" : "0") + "\">";
            // Escaped before any tag is wrapped around it, or the tags themselves would be
            // escaped. Each wrap goes outside the last, giving A, B, I, U from the outside in.
            std::string inner = escape(r.text);
            if (f.underline) inner = "<U>" + inner + "</U>";
            if (f.italic) inner = "<I>" + inner + "</I>";
            if (f.bold) inner = "<B>" + inner + "</B>";
            if (!f.url.empty()) inner = "<A HREF=\"" + escape(f.url) + "\" TARGET=\"\">" + inner + "</A>";
            out += inner + "</FONT>";
        }
        out += "</P>";
    }
    return out;
}

}  // namespace platform

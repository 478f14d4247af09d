/*
 * Converts between a text with one input event per line and a list of Event records. A line holds
 * a frame number, a kind and that kind's arguments. parse() checks each line and stops at the
 * first bad one, and load() feeds it a whole file. format() and keyName() go the other way, using
 * the same name tables as kindOf() and keyCode(), so a name that is added there works in both
 * directions.
 */
#include "platform/stage/InputScript.h"

#include <SDL.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace platform {

namespace {
// Read in both directions: keyCode() looks up by name, keyName() scans for the code. Names must be
// lower case, because keyCode() lowers its input first.
const std::map<std::string, int>& namedKeys() {
    static const std::map<std::string, int> keys = {{"back", SDLK_ESCAPE},   {"backspace", SDLK_BACKSPACE},
                                                    {"enter", SDLK_RETURN},  {"space", SDLK_SPACE},
                                                    {"tab", SDLK_TAB},       {"left", SDLK_LEFT},
                                                    {"right", SDLK_RIGHT},   {"up", SDLK_UP},
                                                    {"down", SDLK_DOWN},     {"shift", SDLK_LSHIFT},
                                                    {"ctrl", SDLK_LCTRL},    {"delete", SDLK_DELETE},
                                                    {"quote", SDLK_QUOTE},   {"minus", SDLK_MINUS},
                                                    {"equals", SDLK_EQUALS}, {"comma", SDLK_COMMA},
                                                    {"period", SDLK_PERIOD}, {"slash", SDLK_SLASH}};
    return keys;
}

// The one place where kinds are spelled. kindOf() compares against these words, so a new kind
// needs a case here and an entry in kindOf()'s list, or parse() will not know it.
const char* kindName(InputScript::Kind k) {
    switch (k) {
        case InputScript::Kind::Down:
            return "down";
        case InputScript::Kind::Move:
            return "move";
        case InputScript::Kind::Up:
            return "up";
        case InputScript::Kind::Key:
            return "key";
        case InputScript::Kind::KeyDown:
            return "keydown";
        case InputScript::Kind::KeyUp:
            return "keyup";
        case InputScript::Kind::Blur:
            return "blur";
        case InputScript::Kind::Focus:
            return "focus";
        case InputScript::Kind::Text:
            return "text";
        case InputScript::Kind::Shot:
            return "shot";
        case InputScript::Kind::Tap:
            return "tap";
    }
    return "";
}

std::optional<InputScript::Kind> kindOf(const std::string& s) {
    for (auto k :
         {InputScript::Kind::Down, InputScript::Kind::Move, InputScript::Kind::Up, InputScript::Kind::Key,
          InputScript::Kind::KeyDown, InputScript::Kind::KeyUp, InputScript::Kind::Blur,
          InputScript::Kind::Focus, InputScript::Kind::Text, InputScript::Kind::Shot, InputScript::Kind::Tap})
        if (s == kindName(k)) return k;
    return std::nullopt;
}

template <class T>
bool number(const std::string& s, T& out) {
    // The whole word must be used up, so "12a" and an empty word fail, as does a value too large
    // for T. from_chars ignores the locale and takes no leading plus sign.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Reference units with at most two decimals, no trailing zeros.
std::string coordinate(double v) {
    // 12.346 becomes 1234.6, rounds to 1235 and prints as 12.35; 7.001 prints as 7.
    double r = std::round(v * 100) / 100;
    std::ostringstream s;
    s << r;
    return s.str();
}
}  // namespace

std::string InputScript::keyName(int code) {
    // SDL's codes for letters and digits are their ASCII values, so the cast gives the character
    // itself.
    if (code >= SDLK_a && code <= SDLK_z) return std::string(1, static_cast<char>(code));
    if (code >= SDLK_0 && code <= SDLK_9) return std::string(1, static_cast<char>(code));
    if (code >= SDLK_F1 && code <= SDLK_F12) return "f" + std::to_string(code - SDLK_F1 + 1);
    for (const auto& [name, c] : namedKeys())
        if (c == code) return name;
    // A key without a name is written as its decimal code: 91 becomes "91", which keyCode() reads
    // back through its last number test.
    return std::to_string(code);
}

int InputScript::keyCode(const std::string& raw) {
    std::string name;
    for (char c : raw) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A single digit means the key with that digit, not a key code: "5" gives 53, the code of the
    // character.
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return name[0];
    // "f5" gives SDLK_F1 + 4. "f13" is out of range, matches no name or number further down and
    // ends as -1.
    if (name.size() >= 2 && name[0] == 'f') {
        int n = 0;
        if (number(name.substr(1), n) && n >= 1 && n <= 12) return SDLK_F1 + n - 1;
    }
    auto it = namedKeys().find(name);
    if (it != namedKeys().end()) return it->second;
    int code = 0;
    // Only positive codes are accepted, which leaves -1 free to mean that no key was found.
    if (number(name, code) && code > 0) return code;
    return -1;
}

// Gives the line without a line break and leaves out what is not needed: an empty screen, or a tap
// count of 1.
std::string InputScript::format(const Event& e) {
    std::string line = std::to_string(e.frame) + " " + kindName(e.kind);
    if (e.kind == Kind::Blur || e.kind == Kind::Focus) return line;
    line += " ";
    if (e.kind == Kind::Down || e.kind == Kind::Move || e.kind == Kind::Up)
        return line + coordinate(e.x) + " " + coordinate(e.y);
    if (e.kind == Kind::Text) return line + e.text;
    if (e.kind == Kind::Shot) return line + e.text + (e.screen.empty() ? "" : " " + e.screen);
    if (e.kind == Kind::Tap) return line + e.text + (e.nth == 1 ? "" : " " + std::to_string(e.nth));
    return line + keyName(e.keyCode);
}

std::optional<InputScript> InputScript::parse(const std::string& text, std::string* error) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Frames may repeat but not decrease, so several events can share a frame and keep their order
    // in the text.
    int64_t last = 0;
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // The cut comes before the line is split, so a # starts a comment even inside a word: "5
        // text a#b" yields the text "a".
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        // Splitting on whitespace also drops the carriage return of a Windows line ending.
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        Event e;
        if (!number(w[0], e.frame) || e.frame < 1) return fail("a frame is a whole number from 1");
        if (e.frame < last) return fail("frames never go back");
        last = e.frame;
        // A line with only a frame number has no kind and gets the same message as an unknown one.
        auto kind = w.size() > 1 ? kindOf(w[1]) : std::nullopt;
        if (!kind)
            return fail("the kind is down, move, up, key, keydown, keyup, blur, focus, text, shot or tap");
        e.kind = *kind;
        if (e.kind == Kind::Down || e.kind == Kind::Move || e.kind == Kind::Up) {
            if (w.size() != 4 || !number(w[2], e.x) || !number(w[3], e.y))
                return fail("a touch needs x and y");
            // from_chars reads "inf" and "nan" as valid doubles, so they are turned away here.
            if (!std::isfinite(e.x) || !std::isfinite(e.y)) return fail("x and y are numbers");
        } else if (e.kind == Kind::Blur || e.kind == Kind::Focus) {
            if (w.size() != 2) return fail("a focus change takes nothing more");
        } else if (e.kind == Kind::Text) {
            // The limit counts bytes, and a UTF-8 character can take up to four.
            if (w.size() != 3 || w[2].size() > MAX_TEXT_BYTES)
                return fail("a text is one word of at most " + std::to_string(MAX_TEXT_BYTES) + " bytes");
            e.text = w[2];
        } else if (e.kind == Kind::Shot) {
            if (w.size() != 3 && w.size() != 4)
                return fail("a shot mark needs one name and may name a screen");
            for (char c : w[2])
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_')
                    return fail("a shot name is letters, digits, - and _");
            e.text = w[2];
            if (w.size() == 4) {
                for (char c : w[3])
                    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
                        return fail("a screen is named by its class");
                e.screen = w[3];
            }
        } else if (e.kind == Kind::Tap) {
            // The word count is tested first, so w[3] is read only when it exists; number() then
            // stores the count in e.nth. "40 tap play 2" asks for the second "play" at frame 40.
            if (w.size() != 3 && (w.size() != 4 || !number(w[3], e.nth) || e.nth < 1))
                return fail("a tap needs a target and may count which one from 1");
            e.text = w[2];
        } else {
            // Key, keydown and keyup share this branch, and a kind without a branch of its own
            // would land here too.
            if (w.size() != 3) return fail("a key needs one name");
            e.keyCode = keyCode(w[2]);
            if (e.keyCode < 0) return fail("no key is named " + w[2]);
        }
        script._events.push_back(e);
    }
    return script;
}

std::optional<InputScript> InputScript::load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream all;
    // An empty file sets the fail bit on this stream, but str() is then still empty and parses to
    // a script without events.
    all << in.rdbuf();
    std::string why;
    auto script = parse(all.str(), &why);
    if (!script && error) *error = file.string() + ", " + why;
    return script;
}

}  // namespace platform

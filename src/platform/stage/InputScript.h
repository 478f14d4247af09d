#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Touches and keys at given frames, as text: one event a line, "#" starts a comment.
//
//   <frame> down|move|up <x> <y>     the mouse (one touch), x and y in 960 × 640 reference units
//   <frame> key|keydown|keyup <key>  a key: "key" presses and releases it in that frame
//   <frame> blur|focus               the window loses or regains the focus
//   <frame> text <letters>           letters typed into the text field being edited (no blanks)
//   <frame> shot <name> [<screen>]   a mark: the run may take a screenshot named so after the frame;
//                                    with a screen (a class name), the run says so when another
//                                    screen is on top then
//   <frame> tap <target> [<n>]       a tap on the n-th (from 1, in drawing order) shown object named
//                                    <target> that a touch at its middle reaches: pressed in this
//                                    frame, released two frames later at the same place
//
// A tap finds its object by name wherever the window's shape puts it; x and y of the mouse are
// scaled per axis to the window, while screens scale uniformly and anchor their parts to edges,
// so a fixed point lands elsewhere at another shape. The name is a display object's name, a
// button's art name or, for a button with a text, that text. A tap that finds nothing is reported
// (see NativeStage::setTapMissHook) and pressed nowhere.
//
// Frames count from 1, the first frame a stage runs. Keys are named: a to z, 0 to 9, f1 to f12,
// back (Escape, the device back key), backspace, enter, space, tab, left, right, up, down, shift,
// ctrl, delete, quote, minus, equals, comma, period, slash; any other key by its SDL key code.
// "move" while the mouse is up moves it over the stage (hovering).
class InputScript {
  public:
    static constexpr double REFERENCE_WIDTH = 960, REFERENCE_HEIGHT = 640;

    enum class Kind { Down, Move, Up, Key, KeyDown, KeyUp, Blur, Focus, Text, Shot, Tap };
    // The longest text of one event, in bytes (what the window reports at once).
    static constexpr size_t MAX_TEXT_BYTES = 31;
    struct Event {
        int64_t frame = 0;
        Kind kind = Kind::Down;
        double x = 0, y = 0;   // reference units
        int keyCode = 0;       // SDL key code
        std::string text{};    // UTF-8; a shot's name, a tap's target
        std::string screen{};  // the screen a shot expects on top (none: any)
        int nth = 1;           // which of the objects a tap's target names
        bool operator==(const Event&) const = default;
    };

    // Null with a message naming the line when the text is not a script.
    static std::optional<InputScript> parse(const std::string& text, std::string* error = nullptr);
    static std::optional<InputScript> load(const std::filesystem::path& file, std::string* error = nullptr);

    // The events in file order (frames never go back).
    const std::vector<Event>& events() const { return _events; }
    void add(const Event& e) { _events.push_back(e); }

    // One line of the format, without its line break.
    static std::string format(const Event& e);
    // The name of an SDL key code in scripts, and back; -1 for a name that is no key.
    static std::string keyName(int sdlKeyCode);
    static int keyCode(const std::string& name);

  private:
    std::vector<Event> _events;
};

}  // namespace platform

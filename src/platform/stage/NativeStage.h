#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Timers.h"
#include "platform/events/EventDispatcher.h"
#include "platform/image/BitmapData.h"
#include "platform/stage/InputScript.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {

struct StageOptions {
    bool headless = false;      // SDL's offscreen driver, virtual clock, no pacing
    bool render = true;         // false: no window and no renderer at all (logic-only tests)
    bool virtualClock = false;  // a virtual clock even with a window (headless always has one)
    bool paced = false;         // headless yet paced to 60 frames a second: a peer runs in real time
    // false: art keeps its shapes, sizes and texts' measures, but no pixel of it is drawn (nothing
    // will ever show them: simulated matches).
    bool rasterizes = true;
    int width = 960;
    int height = 640;
    std::vector<std::string> arguments;  // the launch arguments the game sees
    std::string title = "Tarvolo";
    std::string language;  // two letters in place of the environment's, when given
};

// The data of "keyDown" and "keyUp".
struct KeyboardEventData {
    uint32_t keyCode = 0;   // letters are their upper-case code (S is 83); Escape and Backspace are KEY_BACK
    uint32_t charCode = 0;  // the character typed, 0 for none (Backspace 8, Escape 27)
    bool shift = false, ctrl = false, alt = false;
    // Set by a listener that handled the key: the platform then does nothing more with it.
    bool defaultPrevented = false;
};

struct Capabilities {
    std::string os = "desktop";
    std::string language = "en";   // two letters, from the environment's locale
    std::string locale = "en_US";  // language_TERRITORY
    double dpi = 326;              // 326 when the display cannot tell
    int screenWidth = 960;
    int screenHeight = 640;
    std::string manufacturer = "desktop";
};

// The native stage: the window (or the offscreen surface), the frame loop,
// keyboard and focus events, device capabilities, the clock and the timers.
// Each frame: input events, due timers, "enterFrame" (listeners by priority), then the render layers.
class NativeStage : public EventDispatcher {
  public:
    static constexpr uint32_t KEY_BACK = 0x01000016;
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";

    // Throws std::runtime_error when a stage exists already or the video set-up fails.
    static NativeStage& create(const StageOptions& options);
    static NativeStage& instance();
    static bool exists();
    // Whether this process started the video system (and with it the GL driver's threads); it stays
    // up until the process ends.
    static bool videoStarted();
    static void destroy();
    ~NativeStage() override;

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    bool headless() const { return _options.headless; }
    bool hasRenderer() const { return _renderer != nullptr; }
    const StageOptions& options() const { return _options; }
    // Whether art is drawn into pixels; true without a stage.
    static bool rasterizes() { return !exists() || instance()._options.rasterizes; }
    void setRasterizes(bool on) { _options.rasterizes = on; }
    const std::vector<std::string>& arguments() const { return _options.arguments; }
    const Capabilities& capabilities() const { return _capabilities; }
    Capabilities& mutableCapabilities() { return _capabilities; }

    Clock& clock() { return _clock; }
    Timers& timers() { return _timers; }
    // Shorthands on the stage's clock.
    int64_t getTimer() const { return _clock.millis(); }

    // Background colour, 0xRRGGBB.
    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb) { _color = rgb; }

    bool active() const { return _active; }
    // Focus change as the window reports it; raises "activate" or "deactivate" on a change.
    void setActive(bool active);
    // Raises a key event as the keyboard would; answers whether a listener prevented its default.
    bool injectKey(const KeyboardEventData& key, bool down);
    // While a text field is being typed into, the keys are the field's: the stage hears only Escape
    // (Backspace must delete a letter, not go back; S must type, not save a screenshot).
    void setTextEntryActive(bool active) { _textEntry = active; }
    bool textEntryActive() const { return _textEntry; }

    // One frame. Returns false once a quit was requested.
    bool step();
    // Frames until a quit or `maxFrames` (negative: no limit); paced to 60 a second with a window.
    int64_t run(int64_t maxFrames);
    void requestQuit() { _quit = true; }
    bool quitRequested() const { return _quit; }

    // Drawing is done by layers, lowest order first (GPU layer, then the native vector layer).
    int addRenderLayer(int order, std::function<void()> draw);
    void removeRenderLayer(int id);
    // Draws the layers now and reads the back buffer (the stage colour alone when nothing draws).
    BitmapData renderToBitmap();

    // Replays a script: each event comes in at the start of its frame, as if the window had reported
    // it (the game sees the same touches and keys). Replaces a script given before.
    void playInput(InputScript script);
    bool playingInput() const { return _script.has_value() && _scriptNext < _script->events().size(); }
    // Adds one event to the script being played (starting one when there is none): a player made
    // of code goes the same way as a replayed script. Its frame must not lie before the last one's.
    void queueInput(const InputScript::Event& event);
    // Called after the frame in which a script's shot mark came, once for each.
    void setShotHook(std::function<void(const InputScript::Event& shot)> hook) {
        _shotHook = std::move(hook);
    }
    // Where a script's tap lands: the middle of the n-th shown object of a name, in window pixels,
    // or none (the display framework answers while it runs).
    using TapFinder =
        std::function<std::optional<std::pair<double, double>>(const std::string& name, int nth)>;
    void setTapFinder(TapFinder finder) { _tapFinder = std::move(finder); }
    // Called in the frame of a tap that found nothing to press (without a hook, the trace says so).
    void setTapMissHook(std::function<void(const InputScript::Event& tap)> hook) {
        _tapMissHook = std::move(hook);
    }
    // Writes the mouse presses, drags and keys of the window to a script file as they come; false
    // when the file cannot be written.
    bool recordInput(const std::filesystem::path& file);
    void stopRecording();

    // Every SDL event reaches these hooks first (platform layers: touch, text input). The argument
    // is a const SDL_Event*.
    int addInputHook(std::function<void(const void* sdlEvent)> hook);
    void removeInputHook(int id);

    // Platform layers only.
    SDL_Window* sdlWindow() const { return _window; }
    SDL_Renderer* sdlRenderer() const { return _renderer; }

    static KeyboardEventData mapSdlKey(int sdlKeycode, uint16_t mod);
    static Capabilities readCapabilities(const char* localeEnv);

  private:
    explicit NativeStage(const StageOptions& options);
    void pollInput();
    void handleEvent(const SDL_Event& e);
    void playScript();
    void record(const SDL_Event& e);
    // Window pixels per reference unit.
    std::pair<double, double> referenceScale() const;
    void drawLayers();

    StageOptions _options;
    Capabilities _capabilities;
    Clock _clock;
    Timers _timers;
    int _width, _height;
    uint32_t _color = 0xffffff;
    bool _active = true;
    bool _quit = false;
    bool _textEntry = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    void (*_glFlush)() = nullptr;
    bool _sdlVideo = false;
    int _nextLayerId = 1;
    std::multimap<int, std::pair<int, std::function<void()>>> _layers;
    int _nextHookId = 1;
    std::map<int, std::function<void(const void*)>> _inputHooks;
    std::optional<InputScript> _script;
    size_t _scriptNext = 0;
    std::vector<InputScript::Event> _shots;
    std::function<void(const InputScript::Event&)> _shotHook;
    TapFinder _tapFinder;
    std::function<void(const InputScript::Event&)> _tapMissHook;
    // A tap's release, due at its frame.
    struct Release {
        int64_t frame;
        int x, y;
    };
    std::vector<Release> _releases;
    bool _scriptMouseDown = false;
    std::unique_ptr<std::ofstream> _recording;
    bool _recordMouseDown = false;
};

}  // namespace platform

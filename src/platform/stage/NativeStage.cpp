/*
 * Keeps the process's one stage behind create() and instance(), opens its SDL window and renderer,
 * and runs its frames. Events from the window and events built from a script meet in
 * handleEvent(), which passes them to the input hooks before it raises key and focus events; mouse
 * and text events go no further than the hooks. The window's events are also offered to the
 * recorder, while scripted ones enter behind it. The clock's frame count ties these parts
 * together: scripts, tap releases and recordings all compare against it or store it, so it has to
 * advance before input is polled.
 */
#include "platform/stage/NativeStage.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/core/Debug.h"
#include "platform/core/ErrorChannel.h"
#include "platform/core/NeverDestroyed.h"

namespace platform {

namespace {
// Handed out by reference so that the constructor can set it. It belongs to the process, not to a
// stage, and destroy() leaves it as it is.
bool& videoFlag() {
    static bool started = false;
    return started;
}
}  // namespace

bool NativeStage::videoStarted() {
    return videoFlag();
}

namespace {
// Singletons that go at exit still ask whether a stage exists.
std::unique_ptr<NativeStage>& current() {
    static NeverDestroyed<std::unique_ptr<NativeStage>> stage;
    return stage.get();
}
}  // namespace

// The pointer is stored once the constructor has returned: during construction exists() is still
// false and instance() throws. When the constructor throws, the slot stays empty and create() may
// be called again.
NativeStage& NativeStage::create(const StageOptions& options) {
    if (current()) throw std::runtime_error("NativeStage cannot be created twice");
    current() = std::unique_ptr<NativeStage>(new NativeStage(options));
    return *current();
}

NativeStage& NativeStage::instance() {
    if (!current()) throw std::runtime_error("NativeStage does not exist yet");
    return *current();
}

bool NativeStage::exists() {
    return current() != nullptr;
}

// Without a stage this does nothing. The slot is emptied before the destructor runs, so code
// called from there already finds exists() false and must not ask for instance().
void NativeStage::destroy() {
    current().reset();
}

NativeStage::NativeStage(const StageOptions& options)
    : _options(options),
      _clock(options.headless || options.virtualClock ? Clock::Mode::Virtual : Clock::Mode::Real),
      _width(options.width),
      _height(options.height) {
    const char* localeEnv = nullptr;
    // The first variable that is set and not empty wins; an empty LC_ALL counts as unset and
    // LC_MESSAGES is tried next.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) {
            localeEnv = v;
            break;
        }
    }
    // A chosen language stands for the environment's locale: "de" reads as "de_DE".
    std::string chosen;
    if (!options.language.empty()) {
        std::string territory = options.language;
        for (auto& c : territory) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        chosen = options.language + "_" + territory;
        // This points into the buffer of "chosen", which is why that string is declared outside
        // the block: it must live until readCapabilities() has read it.
        localeEnv = chosen.c_str();
    }
    _capabilities = readCapabilities(localeEnv);
    // A stage without rendering keeps a null window and renderer and leaves _sdlVideo false, so
    // pollInput() just plays the script and drawLayers() returns at once.
    if (!options.render) return;

    // SDL reads the driver hint while the video system starts, so it has to be set before
    // SDL_InitSubSystem below. The last argument of setenv, 0, keeps a value the environment
    // already has.
    if (options.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Mesa's software GL starts a drawing thread per core in every process; a test run starts
        // dozens of headless games at once, and past the machine's thread limit a GL context cannot
        // be made. A small stage draws as fast with two.
        setenv("LP_NUM_THREADS", "2", 0);
    }
    // Premultiplied blending needs a GL renderer; the software one cannot do it.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // The video system stays up for the rest of the process once started: shutting it down closes
    // the EGL display and unloads the GL driver, and a later stage (tests make many) pays for it all
    // again while the driver's allocations lose their names for the leak checker.
    if (!videoStarted()) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
        // Set after success alone, so a failed start is tried again by the next stage.
        videoFlag() = true;
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // nothing of an earlier stage reaches this one
    // From here on pollInput() may drain SDL's queue.
    _sdlVideo = true;
    // Likewise the GL library, which SDL would unload with the last window.
    static bool glPinned = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)glPinned;
    Uint32 flags = SDL_WINDOW_OPENGL | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _width,
                               _height, flags);
    if (!_window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!_renderer) {
        // Saved now because the second attempt below can overwrite SDL's error text, and the
        // warning is to give the reason the first one failed.
        std::string why = SDL_GetError();
        _renderer = SDL_CreateRenderer(_window, -1, 0);
        SDL_RendererInfo info{};
        if (_renderer && SDL_GetRendererInfo(_renderer, &info) == 0)
            Debug::warn("no GL renderer (" + why + "); drawing with SDL's " + info.name +
                        " renderer, slower and rotated art may look wrong");
    }
    if (!_renderer) throw std::runtime_error(std::string("cannot create the renderer: ") + SDL_GetError());

    // Looked up for headless stages alone; step() tests the pointer, so a driver that does not
    // offer the function simply gets no call.
    if (options.headless) _glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));

    // Both queries ask the first display. When one fails, the defaults of Capabilities stay, such
    // as 326 dpi.
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) _capabilities.dpi = ddpi;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        _capabilities.screenWidth = mode.w;
        _capabilities.screenHeight = mode.h;
    }
}

// Layers and hooks go first, so whatever their closures own is released while the renderer still
// exists. The renderer is then destroyed before the window it draws into.
NativeStage::~NativeStage() {
    _layers.clear();
    _inputHooks.clear();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
}

// Cuts the encoding and modifier off a locale name: "de_DE.UTF-8" gives the locale "de_DE" and the
// language "de". Null, an empty string, "POSIX" and "C.UTF-8" (cut to "C") leave the defaults "en"
// and "en_US".
Capabilities NativeStage::readCapabilities(const char* localeEnv) {
    Capabilities caps;
    std::string loc = localeEnv ? localeEnv : "";
    auto cut = loc.find_first_of(".@");
    if (cut != std::string::npos) loc = loc.substr(0, cut);
    if (loc.size() >= 2 && loc != "C" && loc != "POSIX") {
        caps.language = loc.substr(0, 2);
        for (auto& c : caps.language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        caps.locale = loc;
    }
    return caps;
}

// keyCode names the key and charCode the character typed, which stays 0 for keys without one. S
// gives keyCode 83 either way, with charCode 115 alone and 83 with shift. Caps Lock is not looked
// at.
KeyboardEventData NativeStage::mapSdlKey(int sym, uint16_t mod) {
    KeyboardEventData k;
    k.shift = (mod & KMOD_SHIFT) != 0;
    k.ctrl = (mod & KMOD_CTRL) != 0;
    k.alt = (mod & KMOD_ALT) != 0;
    if (sym >= SDLK_a && sym <= SDLK_z) {
        k.keyCode = static_cast<uint32_t>('A' + (sym - SDLK_a));
        k.charCode = static_cast<uint32_t>(k.shift ? k.keyCode : sym);
    } else if (sym >= SDLK_0 && sym <= SDLK_9) {
        k.keyCode = k.charCode = static_cast<uint32_t>(sym);
    } else if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        // SDL numbers F1 to F12 in a row, so F1 becomes 112 and F12 becomes 123.
        k.keyCode = 112 + static_cast<uint32_t>(sym - SDLK_F1);
    } else {
        switch (sym) {
            case SDLK_ESCAPE:
            case SDLK_BACKSPACE:
                // One back key; the character tells them apart for whoever edits text.
                k.keyCode = KEY_BACK;
                k.charCode = sym == SDLK_BACKSPACE ? 8 : 27;
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                k.keyCode = 13;
                k.charCode = 13;
                break;
            case SDLK_SPACE:
                k.keyCode = 32;
                k.charCode = 32;
                break;
            case SDLK_TAB:
                k.keyCode = 9;
                break;
            case SDLK_LEFT:
                k.keyCode = 37;
                break;
            case SDLK_UP:
                k.keyCode = 38;
                break;
            case SDLK_RIGHT:
                k.keyCode = 39;
                break;
            case SDLK_DOWN:
                k.keyCode = 40;
                break;
            case SDLK_LSHIFT:
            case SDLK_RSHIFT:
                k.keyCode = 16;
                break;
            case SDLK_LCTRL:
            case SDLK_RCTRL:
                k.keyCode = 17;
                break;
            case SDLK_DELETE:
                k.keyCode = 46;
                break;
            case SDLK_QUOTE:
                k.keyCode = 222;
                k.charCode = '\'';
                break;
            case SDLK_MINUS:
                k.keyCode = 189;
                k.charCode = k.shift ? '_' : '-';
                break;
            case SDLK_EQUALS:
                k.keyCode = 187;
                k.charCode = '=';
                break;
            case SDLK_COMMA:
                k.keyCode = 188;
                k.charCode = ',';
                break;
            case SDLK_PERIOD:
                k.keyCode = 190;
                k.charCode = '.';
                break;
            case SDLK_SLASH:
                k.keyCode = 191;
                k.charCode = '/';
                break;
            default:
                // SDL marks key codes made from scancodes with a bit above the low sixteen; the
                // mask drops it.
                k.keyCode = static_cast<uint32_t>(sym) & 0xffff;
                break;
        }
    }
    return k;
}

// Repeated reports of the same state raise nothing. The field changes before the event goes out,
// so listeners asking active() see the new state.
void NativeStage::setActive(bool active) {
    if (active == _active) return;
    _active = active;
    dispatchEventWith(active ? ACTIVATE : DEACTIVATE);
}

// The answer is read back from the event after dispatch, since that is where a listener sets
// defaultPrevented.
bool NativeStage::injectKey(const KeyboardEventData& key, bool down) {
    Event e(down ? KEY_DOWN : KEY_UP, key);
    dispatchEvent(e);
    const auto* after = e.dataAs<KeyboardEventData>();
    return after && after->defaultPrevented;
}

void NativeStage::pollInput() {
    if (_sdlVideo) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // Recorded before it is handled, so the script holds the event even if handling it
            // changes the stage. Scripted events skip this step, and a replay is not written into
            // a recording.
            record(e);
            handleEvent(e);
        }
    }
    playScript();
}

void NativeStage::handleEvent(const SDL_Event& e) {
    // Runs over a copy, because a hook may add or remove hooks while it is called. A hook removed
    // in this pass is still called in it if its turn had not come; one added waits for the next
    // event.
    for (auto& entry : std::map<int, std::function<void(const void*)>>(_inputHooks))
        ErrorChannel::guard([&] { entry.second(&e); });
    switch (e.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Tests the SDL key and not the mapped code, as Escape and Backspace both map to
            // KEY_BACK and just Escape may pass. The hooks above have seen the key either way.
            if (_textEntry && e.key.keysym.sym != SDLK_ESCAPE) break;
            injectKey(mapSdlKey(e.key.keysym.sym, e.key.keysym.mod), e.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
            break;
        default:
            break;
    }
}

// Each axis has its own factor: a 1920 × 960 window gives 2 and 1.5, which puts reference point
// (480, 320) at pixel (960, 480). Without a window the size from the options is used.
std::pair<double, double> NativeStage::referenceScale() const {
    int w = _width, h = _height;
    if (_window) SDL_GetWindowSize(_window, &w, &h);
    return {w / InputScript::REFERENCE_WIDTH, h / InputScript::REFERENCE_HEIGHT};
}

// Frames in a script are absolute frames of the stage's clock, not counted from this call. A
// script handed over at frame 100 has all its events up to the current frame delivered together at
// the next poll. Tap releases still waiting from the earlier script are dropped.
void NativeStage::playInput(InputScript script) {
    _script = std::move(script);
    _scriptNext = 0;
    _scriptMouseDown = false;
    _releases.clear();
}

// A script that has played to its end stays in place with _scriptNext behind its last event, so
// the event added here is the next one to be played.
void NativeStage::queueInput(const InputScript::Event& event) {
    if (!_script) {
        _script.emplace();
        _scriptNext = 0;
        _scriptMouseDown = false;
    }
    _script->add(event);
}

void NativeStage::playScript() {
    if (!_script) return;
    const auto& events = _script->events();
    auto [sx, sy] = referenceScale();
    // Sends a left press or release in window pixels through the same path as a real one. The
    // zeroed event leaves the mouse id at 0, so it does not pass for a mouse event SDL made from a
    // touch.
    auto button = [this](bool down, Sint32 x, Sint32 y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        _scriptMouseDown = down;
        handleEvent(e);
    };
    // Due releases come before this frame's events, so a tap scripted for the frame in which an
    // earlier one ends starts with the mouse up.
    for (auto it = _releases.begin(); it != _releases.end();) {
        if (it->frame > _clock.frameCount()) {
            ++it;
            continue;
        }
        button(false, it->x, it->y);
        it = _releases.erase(it);
    }
    // The comparison takes late events too, so none is skipped when its frame has already passed.
    // It stops at the first event still to come, which is why frames must not go back within a
    // script.
    while (_scriptNext < events.size() && events[_scriptNext].frame <= _clock.frameCount()) {
        // The position moves on before the event is handled, so a listener asking playingInput()
        // during the last event gets false.
        const InputScript::Event& ev = events[_scriptNext++];
        SDL_Event e{};
        auto px = static_cast<Sint32>(std::lround(ev.x * sx));
        auto py = static_cast<Sint32>(std::lround(ev.y * sy));
        switch (ev.kind) {
            case InputScript::Kind::Down:
            case InputScript::Kind::Up:
                e.type = ev.kind == InputScript::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = ev.kind == InputScript::Kind::Down ? SDL_PRESSED : SDL_RELEASED;
                e.button.clicks = 1;
                e.button.x = px;
                e.button.y = py;
                _scriptMouseDown = ev.kind == InputScript::Kind::Down;
                handleEvent(e);
                break;
            case InputScript::Kind::Move:
                e.type = SDL_MOUSEMOTION;
                // The held button is what tells a drag from hovering; it follows the last scripted
                // press or release, taps included.
                e.motion.state = _scriptMouseDown ? SDL_BUTTON_LMASK : 0;
                e.motion.x = px;
                e.motion.y = py;
                handleEvent(e);
                break;
            case InputScript::Kind::Text:
                e.type = SDL_TEXTINPUT;
                // SDL's text field holds 32 bytes with the terminator, which matches
                // MAX_TEXT_BYTES of 31; longer text is cut.
                std::snprintf(e.text.text, sizeof e.text.text, "%s", ev.text.c_str());
                handleEvent(e);
                break;
            case InputScript::Kind::Shot:
                // Held back until step() has drawn the frame, so that the hook finds this frame's
                // picture and not the previous one.
                _shots.push_back(ev);
                break;
            case InputScript::Kind::Tap: {
                // Without a finder every tap counts as a miss.
                auto at = _tapFinder ? _tapFinder(ev.text, ev.nth) : std::nullopt;
                if (!at) {
                    if (_tapMissHook)
                        _tapMissHook(ev);
                    else
                        Debug::warn("input script: frame " + std::to_string(ev.frame) +
                                    ": nothing shown is named " + ev.text);
                    break;
                }
                // The finder answers in window pixels, so the reference scale is not applied here.
                auto x = static_cast<Sint32>(std::lround(at->first));
                auto y = static_cast<Sint32>(std::lround(at->second));
                button(true, x, y);
                // Keeps the place of the press, so the release lands there even if the object has
                // moved. A tap of frame 10 is released in frame 12.
                _releases.push_back({ev.frame + 2, x, y});
                break;
            }
            case InputScript::Kind::Blur:
            case InputScript::Kind::Focus:
                e.type = SDL_WINDOWEVENT;
                e.window.event = ev.kind == InputScript::Kind::Blur ? SDL_WINDOWEVENT_FOCUS_LOST
                                                                    : SDL_WINDOWEVENT_FOCUS_GAINED;
                handleEvent(e);
                break;
            case InputScript::Kind::Key:
            case InputScript::Kind::KeyDown:
            case InputScript::Kind::KeyUp:
                // The modifier bits stay zero, so a scripted "s" arrives with keyCode 83 and
                // charCode 115.
                e.key.keysym.sym = ev.keyCode;
                // A plain Key event passes this test and the one below, and so is pressed and
                // released within one frame; KeyDown and KeyUp pass one each.
                if (ev.kind != InputScript::Kind::KeyUp) {
                    e.type = SDL_KEYDOWN;
                    e.key.state = SDL_PRESSED;
                    handleEvent(e);
                }
                if (ev.kind != InputScript::Kind::KeyDown) {
                    e.type = SDL_KEYUP;
                    e.key.state = SDL_RELEASED;
                    handleEvent(e);
                }
                break;
        }
    }
}

// The new file is opened and checked before the member is touched: on failure a recording already
// running goes on, on success it is closed and replaced.
bool NativeStage::recordInput(const std::filesystem::path& file) {
    auto out = std::make_unique<std::ofstream>(file, std::ios::trunc);
    if (!*out) return false;
    *out << "# frame down|move|up x y (960x640 reference units), or frame key|keydown|keyup name\n";
    out->flush();
    _recording = std::move(out);
    // Counts the mouse as up, so a drag already under way is not written until the next press.
    _recordMouseDown = false;
    return true;
}

void NativeStage::stopRecording() {
    if (_recording) _recording->flush();
    _recording.reset();
}

// Turns a window event into one script line, stamped with the current frame. Positions are divided
// by the scale that playScript() multiplies with: in a 1920 pixel wide window x = 300 is written
// as 150 and replayed as 300.
void NativeStage::record(const SDL_Event& e) {
    if (!_recording) return;
    InputScript::Event ev;
    ev.frame = _clock.frameCount();
    auto [sx, sy] = referenceScale();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events under a special id; those and the other
            // buttons are left out before the held state changes.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputScript::Kind::Down : InputScript::Kind::Up;
            _recordMouseDown = e.type == SDL_MOUSEBUTTONDOWN;
            ev.x = e.button.x / sx;
            ev.y = e.button.y / sy;
            break;
        case SDL_MOUSEMOTION:
            // Only drags: a pointer wandering over the window changes nothing a screen reacts to.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_recordMouseDown) return;
            ev.kind = InputScript::Kind::Move;
            ev.x = e.motion.x / sx;
            ev.y = e.motion.y / sy;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ev.kind = e.type == SDL_KEYDOWN ? InputScript::Kind::KeyDown : InputScript::Kind::KeyUp;
            ev.keyCode = e.key.keysym.sym;
            break;
        case SDL_TEXTINPUT:
            ev.kind = InputScript::Kind::Text;
            ev.text = e.text.text;
            // A blank ends a word of the script: the space bar's key event stands for it.
            if (ev.text.empty() || ev.text.find_first_of(" \t\r\n") != std::string::npos) return;
            break;
        default:
            return;
    }
    *_recording << InputScript::format(ev) << '\n';
    _recording->flush();
}

void NativeStage::drawLayers() {
    if (!_renderer) return;
    // A layer may have left a texture as the target; the clear below must reach the window.
    SDL_SetRenderTarget(_renderer, nullptr);
    // Unpacks 0xRRGGBB: 0x3366CC becomes 51, 102 and 204.
    SDL_SetRenderDrawColor(_renderer, (_color >> 16) & 0xff, (_color >> 8) & 0xff, _color & 0xff, 255);
    SDL_RenderClear(_renderer);
    // A copy: a layer may add or remove layers while it draws.
    auto layers = _layers;
    // The multimap runs from the lowest order up, and layers of equal order in the order they were
    // added. A layer removed by an earlier one is still drawn in this pass.
    for (auto& entry : layers) ErrorChannel::guard([&] { entry.second.second(); });
}

// A quit requested during the frame does not cut it short: timers, listeners, drawing and shot
// hooks still run, and the return value then ends the loop.
bool NativeStage::step() {
    _clock.beginFrame();
    pollInput();
    _timers.run(_clock.millis());
    Event frame(ENTER_FRAME);
    dispatchEvent(frame);
    if (_renderer) {
        drawLayers();
        SDL_RenderPresent(_renderer);
        // An offscreen surface never swaps, so nothing makes the driver run the queued commands;
        // without a flush they pile up frame after frame.
        if (_glFlush) _glFlush();
    }
    std::vector<InputScript::Event> shots;
    // Emptied before the hooks run, so marks are reported once and are dropped when no hook is
    // set.
    shots.swap(_shots);
    if (_shotHook)
        for (const auto& shot : shots) _shotHook(shot);
    return !_quit;
}

// Returns the number of frames run, counting the one in which the quit came. With maxFrames 0, or
// a quit requested earlier, no frame runs and the result is 0.
int64_t NativeStage::run(int64_t maxFrames) {
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::nanoseconds(1000000000LL / Clock::FRAME_RATE);
    auto next = clock::now();
    int64_t frames = 0;
    while (!_quit && (maxFrames < 0 || frames < maxFrames)) {
        step();
        ++frames;
        if (!_options.headless || _options.paced) {
            // Deadlines follow from one another and not from the time of waking, so small
            // oversleeps do not add up. At 60 frames a second the period is about 16.7 ms: 30 ms
            // behind is caught up by frames without a sleep, while 100 ms behind exceeds four
            // periods and restarts the schedule from now.
            next += period;
            auto now = clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else if (now - next > 4 * period)
                next = now;  // fell far behind: do not race to catch up
        }
    }
    return frames;
}

// The order is the map's key and may repeat; the id returned is unique within the stage and is
// what removeRenderLayer() needs.
int NativeStage::addRenderLayer(int order, std::function<void()> draw) {
    int id = _nextLayerId++;
    _layers.emplace(order, std::make_pair(id, std::move(draw)));
    return id;
}

// Searches by id because the map is sorted by order. An unknown id changes nothing.
void NativeStage::removeRenderLayer(int id) {
    for (auto it = _layers.begin(); it != _layers.end(); ++it)
        if (it->second.first == id) {
            _layers.erase(it);
            return;
        }
}

// Ids grow and are the map's keys, so hooks are called in the order they were added.
int NativeStage::addInputHook(std::function<void(const void*)> hook) {
    int id = _nextHookId++;
    _inputHooks.emplace(id, std::move(hook));
    return id;
}

void NativeStage::removeInputHook(int id) {
    _inputHooks.erase(id);
}

BitmapData NativeStage::renderToBitmap() {
    if (!_renderer) {
        // The stage colour is made opaque: 0x3366CC fills the bitmap with 0xFF3366CC.
        BitmapData plain(_width, _height, 0xff000000u | _color);
        return plain;
    }
    // Drawn afresh, since the back buffer's content cannot be relied on after a present, and read
    // below without presenting it.
    drawLayers();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    BitmapData out(w, h);
    // Four bytes a pixel and no padding between rows make the pitch w * 4. The size comes from the
    // renderer's output, which can differ from the window's size.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels(), w * 4) != 0) {
        Debug::warn(std::string("cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    return out;
}

}  // namespace platform

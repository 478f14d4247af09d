/*
 * Drives the game with random input and looks for faults after each frame. run() calls plan(),
 * which may queue a whole gesture ahead, then steps the stage, then calls check(); warnings and
 * uncaught errors reach the same findings list through listeners set up in the constructor. The
 * loop ends after the first frame that leaves a finding. Input passes through queue(), which gives
 * it to the stage and to the script alike, so the script replays what the game received. A
 * separate thread watches the start time of the current frame through atomics and ends the process
 * when it is too old.
 */
#include "app/MonkeyRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>

#include "kw/errors/BaseError.h"
#include "kw/scheduler/Scheduler.h"
#include "kw/utils/Random.h"
#include "kw/warning.h"
#include "model/Cache.h"
#include "model/UserSession.h"
#include "platform/core/ErrorChannel.h"
#include "platform/core/JsonInput.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"
#include "platform/files/Files.h"
#include "platform/stage/NativeStage.h"
#include "platform/storage/LocalStore.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VTextField.h"
#include "ui/LoadingScreen.h"
#include "ui/Screen.h"
#include "view/AssetsManager.h"

namespace app {

namespace {
using Kind = platform::InputScript::Kind;
namespace fs = std::filesystem;

constexpr double W = platform::InputScript::REFERENCE_WIDTH, H = platform::InputScript::REFERENCE_HEIGHT;
// One frame in eight starts something when nothing is under way: a few hundred gestures a run.
constexpr double START_CHANCE = 0.125;

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Keeps a coordinate within 0 to hi - 1: with hi 100, -3 becomes 0 and 120 becomes 99.
double clampTo(double v, double hi) {
    return v < 0 ? 0 : (v > hi - 1 ? hi - 1 : v);
}
}  // namespace

nlohmann::json MonkeyRun::startProfile(int64_t seed) {
    // Apart from the player's own draws, so a seed's profile never depends on how it plays.
    std::mt19937_64 r(static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 7);
    static const int LEVELS[] = {1, 2, 3, 4, 5, 6, 8, 12, 20, 30, 40};
    static const int64_t COINS[] = {0, 150, 5000, 250000, 2000000000};
    static const int64_t CASH[] = {0, 10, 300, 100000, 2000000000};
    // The table is taken by reference so that it stays an array and sizeof yields its length.
    auto pick = [&](auto& table) { return table[r() % (sizeof table / sizeof table[0])]; };
    nlohmann::json user = {{"level", pick(LEVELS)}, {"gp", pick(COINS)}, {"pp", pick(CASH)}};
    return {{model::UserSession::KEY, user}};
}

MonkeyRun::MonkeyRun(platform::NativeStage& stage, const Options& options)
    : _stage(stage), _options(options), _random(static_cast<uint64_t>(options.seed)) {
    std::error_code ec;
    fs::create_directories(_options.out, ec);
    std::string profile = startProfile(_options.seed).dump(2);
    // The storage folder's copy is what the game loads, so it must be written before the game is
    // built. The second copy stays beside the script for the replay, as the game may overwrite the
    // first.
    std::ofstream(platform::Files::storageDirectory() / "user.json") << profile;
    std::ofstream(profileFile()) << profile;
    _script.open(scriptFile(), std::ios::trunc);
    _script << "# tarvolo --monkey " << _options.seed << " --frames " << _options.frames
            << ": the input of a random player. It replays with\n"
            << "#   mkdir d && cp " << profileFile().filename().string()
            << " d/user.json && tarvolo --headless --data-dir d --input " << scriptFile().filename().string()
            << " --frames " << _options.frames << "\n";
    _script.flush();

    _warningListener = kw::warning::warningManagerInstance().addEventListener(
        kw::warning::warningEventType(),
        [this](platform::Event& e) {
            if (const auto* w = e.dataAs<kw::warning>())
                finding(_stage.clock().frameCount(), std::string("warning: ") + w->what());
        },
        platform::ListenerOptions{100});
    platform::ErrorChannel::setObserver([this](std::exception_ptr error) {
        // A warning is heard above; anything else thrown out of a handler is a fault.
        try {
            std::rethrow_exception(error);
        } catch (const kw::warning&) {
        } catch (...) {
            finding(_stage.clock().frameCount(),
                    "uncaught error: " + platform::ErrorChannel::describe(error));
        }
    });
    // Set before the thread starts, or the first look would measure from zero and report a hang.
    // Until run() sets a frame, the time the caller takes to build the game counts against the
    // limit too, as frame 0.
    _frameStarted = nowMs();
    // Looks every 100 ms and touches nothing but the atomics and the options, which stay unchanged
    // after construction.
    _watchdog = std::thread([this] {
        while (!_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (_stop) return;
            int64_t started = _frameStarted;
            if (nowMs() - started > _options.watchdogMs) {
                std::fprintf(stderr, "monkey: seed %lld: HANG: frame %lld has run for over %lld ms\n",
                             static_cast<long long>(_options.seed),
                             static_cast<long long>(_frameNumber.load()),
                             static_cast<long long>(_options.watchdogMs));
                std::fflush(stderr);
                // Leaves at once with status 3 and runs no destructors, since the main thread is
                // stuck. The script is complete on disk by then because plan() flushes it before
                // the frame is stepped.
                std::_Exit(3);
            }
        }
    });
}

// The thread is joined first, which takes up to about 100 ms, because destroying a joinable thread
// ends the process. The observer and the listeners hold this object and must go before it does;
// the user's listener is removed only while the cache and its user still exist.
MonkeyRun::~MonkeyRun() {
    _stop = true;
    if (_watchdog.joinable()) _watchdog.join();
    platform::ErrorChannel::setObserver(nullptr);
    kw::warning::warningManagerInstance().removeEventListener(_warningListener);
    if (model::Cache::exists())
        if (model::UserSession* user = model::Cache::instance().user()) user->removeListenersOf(this);
}

fs::path MonkeyRun::scriptFile() const {
    return _options.out / ("monkey-" + std::to_string(_options.seed) + ".txt");
}

fs::path MonkeyRun::profileFile() const {
    return _options.out / ("monkey-" + std::to_string(_options.seed) + ".user.json");
}

// Only records. run() looks at the list after the frame, so several findings of one frame are all
// reported.
void MonkeyRun::finding(int64_t frame, const std::string& what) {
    _findings.push_back("frame " + std::to_string(frame) + ": " + what);
}

// The one way input reaches the stage. _busyUntil moves to the latest frame queued, which keeps
// plan() from starting another gesture before this one ends.
void MonkeyRun::queue(platform::InputScript::Event e) {
    _stage.queueInput(e);
    _script << platform::InputScript::format(e) << '\n';
    _busyUntil = std::max(_busyUntil, e.frame);
}

void MonkeyRun::touch(Kind kind, int64_t frame, double x, double y) {
    platform::InputScript::Event e;
    e.frame = frame;
    e.kind = kind;
    // Whole reference units keep the script short; the scale is 1 on the default stage.
    e.x = std::round(clampTo(x, W));
    e.y = std::round(clampTo(y, H));
    queue(e);
}

// A hidden, untouchable or fully transparent object rules out its whole subtree. An object and its
// ancestors can both be targets when both listen for touches.
void MonkeyRun::collect(platform::DisplayObject* o, std::vector<Target>& out) const {
    if (!o || !o->visible() || !o->touchable() || o->alpha() <= 0) return;
    if (o->hasEventListener(platform::TouchEvent::TOUCH)) {
        auto b = o->getBounds(&platform::DisplayFramework::instance().stage());
        // Cuts the area to the stage so that a picked point can be reached: bounds from -30 with a
        // width of 100 become 0 to 70. Under 2 units either way, the target is dropped.
        double left = std::max(0.0, b.x), top = std::max(0.0, b.y);
        double right = std::min(W, b.x + b.width), bottom = std::min(H, b.y + b.height);
        if (right - left >= 2 && bottom - top >= 2) out.push_back({{left, top, right - left, bottom - top}});
    }
    if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(o))
        for (const auto& child : c->children()) collect(child.get(), out);
}

std::vector<MonkeyRun::Target> MonkeyRun::targets() const {
    std::vector<Target> out;
    if (platform::DisplayFramework::exists()) collect(&platform::DisplayFramework::instance().stage(), out);
    // The native layer's buttons and text inputs (team names, the developer tools).
    if (!platform::NativeLayer::exists()) return out;
    // Walks the native tree with a stack of its own. These bounds are not cut to the stage as in
    // collect(), but touch() still clamps the final point.
    std::vector<platform::VNode*> walk = {&platform::NativeLayer::instance().root()};
    while (!walk.empty()) {
        platform::VNode* n = walk.back();
        walk.pop_back();
        if (!n->visible()) continue;
        auto* field =
            n->kind() == platform::VKind::TextField ? static_cast<platform::VTextField*>(n) : nullptr;
        bool input = field && field->type() == platform::VTextField::Type::Input;
        if (input || n->kind() == platform::VKind::Button) {
            auto b = n->getBounds(&platform::NativeLayer::instance().root());
            if (b.width >= 2 && b.height >= 2) out.push_back({b, input});
        }
        if (auto* c = dynamic_cast<platform::VContainer*>(n))
            for (platform::VNode* child : c->children()) walk.push_back(child);
    }
    return out;
}

// Picks one gesture by a single roll: tap 50%, swipe 15%, drag or hold 11%, back 6%, held key 6%,
// typing 6%, loss of focus 3%, double tap 3%. All its events are queued now for frame f and later,
// aimed at what the stage shows before f is stepped.
void MonkeyRun::plan(int64_t f) {
    // No number is drawn while a gesture is under way. Adding, dropping or reordering draws in
    // this method changes what a seed plays from there on; saved scripts are not affected, as they
    // hold events. A tap from frame 100 to 103 lets the next gesture start at 104 at the earliest.
    if (f <= _busyUntil || uniform() >= START_CHANCE) return;
    auto shown = targets();
    // Stays within the middle 70% of each side, off the edges: for x 200 and width 100 the point
    // falls between 215 and 285.
    auto pointIn = [&](const platform::Rectangle& r, double& x, double& y) {
        x = r.x + r.width * (0.15 + 0.7 * uniform());
        y = r.y + r.height * (0.15 + 0.7 * uniform());
    };
    // Falls back to any point of the stage when nothing is listed as a target, so a gesture still
    // happens.
    auto somewhere = [&](double& x, double& y, bool onStage) {
        if (onStage && !shown.empty()) {
            pointIn(shown[below(static_cast<int>(shown.size()))].area, x, y);
        } else {
            x = uniform() * W;
            y = uniform() * H;
        }
    };
    auto key = [&](int64_t frame, Kind kind, int code) {
        platform::InputScript::Event e;
        e.frame = frame;
        e.kind = kind;
        e.keyCode = code;
        queue(e);
    };
    double roll = uniform(), x = 0, y = 0;
    if (roll < 0.50) {
        // A tap, mostly on something that listens.
        somewhere(x, y, uniform() < 0.85);
        touch(Kind::Down, f, x, y);
        touch(Kind::Up, f + 1 + below(3), x, y);
    } else if (roll < 0.65) {
        // A swipe: pages, pagers, shots.
        somewhere(x, y, uniform() < 0.6);
        bool sideways = uniform() < 0.7;
        double length = 80 + uniform() * 420, sign = uniform() < 0.5 ? -1 : 1;
        // The main direction gets the full 80 to 500 units and the other a slight drift, up to 30
        // for a sideways swipe and 60 for a vertical one.
        double dx = sideways ? sign * length : (uniform() - 0.5) * 120;
        double dy = sideways ? (uniform() - 0.5) * 60 : sign * length;
        int steps = 3 + below(10);
        touch(Kind::Down, f, x, y);
        // Moves in equal parts, one a frame: dx 100 in 4 steps gives 25, 50, 75 and 100 on frames
        // f + 1 to f + 4, and the finger lifts at the end point on f + 5.
        for (int i = 1; i <= steps; ++i) touch(Kind::Move, f + i, x + dx * i / steps, y + dy * i / steps);
        touch(Kind::Up, f + steps + 1, x + dx, y + dy);
    } else if (roll < 0.76) {
        // A drag or a hold: the move stick in the lower left, or what the stage shows.
        if (uniform() < 0.5) {
            x = 40 + uniform() * 260;
            y = H - 40 - uniform() * 260;
        } else {
            somewhere(x, y, true);
        }
        int steps = 10 + below(110);
        double dx = 0, dy = 0;
        touch(Kind::Down, f, x, y);
        for (int i = 1; i <= steps; ++i) {
            // About half of the frames send no move, so the finger rests there. The offsets add up
            // to a random walk of at most 12 units a step each way; touch() clamps the point sent,
            // not the running sum.
            if (uniform() < 0.5) {
                dx += (uniform() - 0.5) * 24;
                dy += (uniform() - 0.5) * 24;
                touch(Kind::Move, f + i, x + dx, y + dy);
            }
        }
        touch(Kind::Up, f + steps + 1, x + dx, y + dy);
    } else if (roll < 0.82) {
        key(f, Kind::Key, platform::InputScript::keyCode("back"));
    } else if (roll < 0.88) {
        // Keys held a while: the keyboard's finger on the move stick, shooting, typing keys.
        static const char* KEYS[] = {"left", "right", "up",    "down",  "w",         "a",   "s",
                                     "d",    "shift", "space", "enter", "backspace", "tab", "quote"};
        int code = platform::InputScript::keyCode(KEYS[below(static_cast<int>(std::size(KEYS)))]);
        key(f, Kind::KeyDown, code);
        // Released 1 to 60 frames after the press. The release is queued together with the press,
        // so a key is not left down by a later choice.
        key(f + 1 + below(60), Kind::KeyUp, code);
    } else if (roll < 0.94) {
        // A word typed, into a text field when one shows.
        std::vector<const Target*> fields;
        for (const auto& t : shown)
            if (t.isText) fields.push_back(&t);
        int64_t at = f;
        // With a field showing, a tap comes first: for f = 100, down at 100, up at 101, text at
        // 102 and the closing key, if any, at 103. With none, the text goes out at 101.
        if (!fields.empty()) {
            pointIn(fields[below(static_cast<int>(fields.size()))]->area, x, y);
            touch(Kind::Down, at, x, y);
            touch(Kind::Up, ++at, x, y);
        }
        static const std::string LETTERS =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.!";
        platform::InputScript::Event e;
        e.frame = ++at;
        e.kind = Kind::Text;
        int n = 1 + below(16);
        for (int i = 0; i < n; ++i)
            e.text += LETTERS[static_cast<size_t>(below(static_cast<int>(LETTERS.size())))];
        if (uniform() < 0.2) e.text += "\xc3\xa9";  // é: more than one byte
        // The two-byte letter can only stand last, so cutting to two bytes below the limit falls
        // before it and cannot leave half of it.
        if (e.text.size() > platform::InputScript::MAX_TEXT_BYTES)
            e.text.resize(platform::InputScript::MAX_TEXT_BYTES - 2);
        queue(e);
        if (uniform() < 0.4)
            key(at + 1, Kind::Key, platform::InputScript::keyCode(uniform() < 0.5 ? "enter" : "backspace"));
    } else if (roll < 0.97) {
        // The window goes to the background and comes back.
        platform::InputScript::Event e;
        e.frame = f;
        e.kind = Kind::Blur;
        queue(e);
        // Focus returns 5 to 124 frames later. As _busyUntil covers that span, no other gesture is
        // planned while the window is in the background.
        e.frame = f + 5 + below(120);
        e.kind = Kind::Focus;
        queue(e);
    } else {
        // Two taps in a row on one place.
        somewhere(x, y, true);
        for (int i = 0; i < 2; ++i) {
            // For f = 100 the taps run from 100 to 101 and from 103 to 104.
            touch(Kind::Down, f + 3 * i, x, y);
            touch(Kind::Up, f + 3 * i + 1, x, y);
        }
    }
    // Written out before the frame runs, so a crash or hang within it still leaves the events that
    // led there.
    _script.flush();
}

// Reads the saved file back, then loads its profile in a forked child. The child answers through
// its exit status alone: anything but a normal exit with 0, a crash included, becomes a finding in
// the parent.
void MonkeyRun::checkStoredProfile(int64_t frame) {
    fs::path file = platform::Files::storageDirectory() / "user.json";
    auto text = platform::Files::readText(file, platform::LocalStore::MAX_FILE_BYTES);
    if (!text) return finding(frame, "the profile on disk cannot be read after a save");
    nlohmann::json stored = platform::JsonInput::parse(*text);
    auto entry = stored.is_object() ? stored.find(model::UserSession::KEY) : stored.end();
    if (entry == stored.end() || !entry->is_object())
        return finding(frame, "the profile on disk holds no profile after a save");
    // Loaded as the next start would load it, and nothing of it may be refused: in a child process,
    // so that the load changes nothing of the running game (its draws, its tables) and a replay
    // of the script goes the same way.
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        auto engine = std::make_shared<std::mt19937_64>(7);
        // Gives the child draws of its own from a fixed seed. The parent's source is untouched, as
        // the child works on a copy of memory.
        kw::Random::setSource([engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); });
        // The warning listener from the constructor works in the child too and adds to the child's
        // copy of the list, so growth past this count means the load raised a warning.
        size_t before = _findings.size();
        {
            // Scoped so that the session is destroyed before the count is compared, and a warning
            // raised by its destructor counts as well.
            model::UserSession scratch(nullptr, _options.formatVersion);
            scratch.fromObject(*entry);
        }
        // _exit() does not flush stdio, so what the child printed must be written here. It also
        // skips static destructors and exit handlers, which belong to the parent.
        std::fflush(nullptr);
        ::_exit(_findings.size() > before ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return;  // no check without a process
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        finding(frame, "the profile saved at this frame does not load cleanly");
}

// Runs between frames, after ms has been measured, so the cost of the checks is not charged to the
// frame.
void MonkeyRun::check(int64_t frame, double ms) {
    model::UserSession* user = model::Cache::exists() ? model::Cache::instance().user() : nullptr;
    // The user may not exist on the first frames, so the listener goes on when one is first seen,
    // and once only.
    if (user && !_profileWatched) {
        _profileWatched = true;
        user->addEventListener(
            model::UserSession::CHANGE_EVENT,
            [this](platform::Event&) {
                ++_saves;
                // Marks the change and no more: the file is read after the step, once for a frame
                // however many changes it had.
                _saveToCheck = true;
            },
            platform::ListenerOptions{0, this});
    }
    if (user && (user->gp() < 0 || user->pp() < 0))
        finding(frame, "the balance is below zero: " + std::to_string(user->gp()) + " coins, " +
                           std::to_string(user->pp()) + " cash");
    if (_saveToCheck) {
        _saveToCheck = false;
        checkStoredProfile(frame);
    }
    bool loading = false;
    if (auto* root = ui::Screen::root())
        for (const auto& child : root->children()) {
            if (auto* l = dynamic_cast<ui::LoadingScreen*>(child.get()); l && l->visible()) loading = true;
            if (auto* s = dynamic_cast<ui::Screen*>(child.get()))
                _screens.insert(kw::demangledName(typeid(*s)));
        }
    // Counts consecutive frames; one frame without a visible loading screen starts it over.
    _loadingFrames = loading ? _loadingFrames + 1 : 0;
    // Headless, a scene's art is drawn in one frame (the virtual clock never ends a loading slice),
    // and its pages go up a little later: those frames say nothing of how the game runs. Screens
    // without a loading screen load too: the art queue moving or a texture going up tells.
    uint64_t uploads = platform::Texture::uploadCount();
    uint64_t queued = 0;
    if (view::AssetsManager::exists())
        queued = (uint64_t(view::AssetsManager::instance().queue().count()) << 32) |
                 view::AssetsManager::instance().queue().cursor();
    bool artWork = uploads != _uploads || queued != _queued;
    _uploads = uploads;
    _queued = queued;
    _sinceLoading = loading || artWork ? 0 : _sinceLoading + 1;
    // The first two quiet frames after loading still count as loading; the third is the first held
    // to hangMs. Slower frames before that go into _slowestLoading and are no finding.
    if (_sinceLoading > 2) {
        _slowest = std::max(_slowest, ms);
        if (ms > static_cast<double>(_options.hangMs))
            finding(frame, "the frame took " + std::to_string(static_cast<int64_t>(ms)) + " ms");
    } else {
        _slowestLoading = std::max(_slowestLoading, ms);
    }
    // Tests for equality so that one long load is reported once and not again on each later frame.
    if (_loadingFrames == LOADING_LIMIT_FRAMES)
        finding(frame, "a screen has been loading for " + std::to_string(LOADING_LIMIT_FRAMES) + " frames");
}

int MonkeyRun::run(std::ostream& report) {
    for (int64_t i = 0; i < _options.frames && !_stage.quitRequested(); ++i) {
        // Planning aims at the frame about to be stepped, so its events must be queued before
        // step() runs.
        int64_t frame = _stage.clock().frameCount() + 1;
        plan(frame);
        auto t0 = std::chrono::steady_clock::now();
        // The number is stored before the start time, so a fresh time is not paired with the
        // number of the frame before.
        _frameNumber = frame;
        _frameStarted = nowMs();
        _stage.step();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        check(frame, ms);
        if (!_findings.empty()) break;
    }
    _script.flush();
    // Ends the watch here, as no new frame will refresh the start time while the report is
    // written.
    _stop = true;
    for (const auto& f : _findings) report << "monkey: seed " << _options.seed << ": " << f << "\n";
    report << "monkey: seed " << _options.seed << ": " << (_findings.empty() ? "clean" : "FAILED")
           << " after " << _stage.clock().frameCount() << " frames, " << _saves
           << " saves checked, slowest frame " << static_cast<int64_t>(_slowest) << " ms (loading "
           << static_cast<int64_t>(_slowestLoading) << " ms)\n";
    std::string screens;
    for (const auto& name : _screens) screens += (screens.empty() ? "" : " ") + name;
    report << "monkey: seed " << _options.seed << ": screens " << screens << "\n";
    if (!_findings.empty()) {
        report << "monkey: seed " << _options.seed << ": replay: " << scriptFile().string()
               << " (see its header)\n";
        return 1;
    }
    // A clean run has nothing to replay. The script is closed before its file is removed, and a
    // failed removal is ignored, leaving the result at 0.
    _script.close();
    std::error_code ec;
    fs::remove(scriptFile(), ec);
    fs::remove(profileFile(), ec);
    return 0;
}

}  // namespace app

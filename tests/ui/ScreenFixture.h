/*
 * Gives the screen tests a stage with the screen root on it, screens that write down their life
 * cycle, and helpers that inject input and load art. The set-up starts the display, a silent
 * mixer, the sound manager and the root in that order, and the tear-down releases the screens
 * before the rest. Screens made through the fixture share its log, where the line for a step is
 * written before the step runs, so comparing log lines shows the order of events. Timers and fades
 * advance as the test runs frames.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "controller/AmbientManager/Ambient.h"
#include "kw/sounds/SoundData.h"
#include "kw/sounds/SoundManager.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/sound/SoundMixer.h"
#include "platform/stage/NativeStage.h"
#include "ui/Button.h"
#include "ui/Screen.h"
#include "view/SkinnedTextfields.h"
#include "view/SoundTable.h"
#include "view/TextureCache.h"
#include "view/ViewFixture.h"

namespace screentest {

// What the screens of a test did, in order.
struct Log {
    // Each line is the screen's name, a space and what happened, as in "A init". Tests clear the
    // vector to judge only what follows.
    std::vector<std::string> lines;
    void add(const std::string& line) { lines.push_back(line); }
    bool has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    size_t count(const std::string& line) const {
        size_t n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

// A screen that writes its life cycle to a log.
class RecordingScreen : public ui::Screen {
  public:
    RecordingScreen(std::string name, Log* log, bool saveScreen = true, bool tweenHide = true,
                    bool backButton = false)
        : Screen(saveScreen, tweenHide), _name(std::move(name)), _log(log), _withBack(backButton) {
        // A screen disposed as it hands over to the next one hears no event, so "hidden" and
        // "dispose" in the log tell the two endings apart.
        addEventListener(HIDDEN_EVENT, [this](platform::Event&) { _log->add(_name + " hidden"); });
    }
    const std::string& name() const { return _name; }
    void dispose() override {
        // Repeated calls log one line, so a count of "dispose" lines is a count of disposed
        // screens.
        if (!isDisposed()) _log->add(_name + " dispose");
        Screen::dispose();
    }

  protected:
    void note(const std::string& what) { _log->add(_name + " " + what); }
    void loadAssets() override {
        _log->add(_name + " loadAssets");
        Screen::loadAssets();
    }
    // The back button is made at build time, so backButton() is worth reading only once the "init"
    // line is in the log.
    void init() override {
        _log->add(_name + " init");
        if (_withBack) createBackButton("buttonBack");
    }
    void hideTimeout() override {
        _log->add(_name + " hideTimeout");
        Screen::hideTimeout();
    }
    void backClickedHandler(platform::Event& e) override {
        _log->add(_name + " back");
        Screen::backClickedHandler(e);
    }
    void setAmbient(double) override {}

  private:
    std::string _name;
    // Not owned. The log has to outlive the screen, which still writes to it when disposed.
    Log* _log;
    bool _withBack;
};

// The display framework with the screen root on its stage, the asset manager, and the sound
// manager over a silent mixer (button clicks are heard as tracked sounds).
template <bool Render>
class ScreenAppT : public viewtest::ViewAppT<Render> {
  protected:
    void SetUp() override {
        // The final 0 keeps a driver that the environment already sets.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        viewtest::ViewAppT<Render>::SetUp();
        platform::SoundOptions o;
        o.mode = platform::AudioMode::Silent;
        platform::SoundMixer::init(o);
        kw::SoundManager::build(nullptr);
        view::SoundTable::instance();
        ui::Screen::initRoot(&this->dstage());
    }
    void TearDown() override {
        // Screens go first, while the sound manager and the mixer still exist.
        ui::Screen::releaseAll();
        controller::Ambient::reset();
        if (kw::SoundManager::exists()) kw::SoundManager::instance().dispose();
        view::SoundTable::resetForTests();
        platform::SoundMixer::shutdown();
        viewtest::ViewAppT<Render>::TearDown();
    }

    RecordingScreen* screen(const std::string& name, bool saveScreen = true, bool tweenHide = true,
                            bool backButton = false) {
        auto* s = ui::Screen::create<RecordingScreen>(name, &log, saveScreen, tweenHide, backButton);
        // A plain pointer that owns nothing: a second screen of the same name replaces it, and
        // after the screen is freed it must not be followed.
        named[name] = s;
        return s;
    }
    // The screens on the root, bottom first.
    std::vector<ui::Screen*> onRoot() {
        std::vector<ui::Screen*> out;
        for (const auto& c : ui::Screen::root()->children())
            if (auto* s = dynamic_cast<ui::Screen*>(c.get())) out.push_back(s);
        return out;
    }
    // Presses and releases the device back key; answers whether its default was prevented.
    bool backKey() {
        platform::KeyboardEventData key;
        key.keyCode = platform::NativeStage::KEY_BACK;
        // The answer comes from the press; the release only completes the key stroke.
        bool prevented = this->stage().injectKey(key, true);
        this->stage().injectKey(key, false);
        return prevented;
    }
    // Sends two touch events, a press and a release. A negative end coordinate means "where it
    // began", so a release left of or above the stage cannot be asked for.
    void tap(double x, double y, double endX = -1, double endY = -1) {
        this->display().injectTouch(0, platform::TouchPhase::Began, x, y);
        this->display().injectTouch(0, platform::TouchPhase::Ended, endX < 0 ? x : endX, endY < 0 ? y : endY);
    }
    size_t soundsPlayed() const { return kw::SoundManager::instance().sounds().size(); }
    // Registers what `add` registers and draws it at once, as a scene's loading would.
    template <class F>
    void loadArt(F add) {
        add();
        auto& assets = view::AssetsManager::instance();
        // The empty body is deliberate: calling progress() is all the loop does. It gives up after
        // 1000 calls without failing the test, so art that is still unfinished shows up only in
        // later checks.
        for (int i = 0; i < 1000 && assets.progress() < 1; ++i) {
        }
        view::TextureCache::flushAtlas();
    }
    // The scene's common text styles ("textFields"), for captions.
    void loadTextFields() {
        loadArt([] {
            view::AssetsManager::instance().registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(),
                                                                  "textFields");
        });
    }

    Log log;
    std::map<std::string, RecordingScreen*> named;
};

using ScreenApp = ScreenAppT<false>;
using RenderedScreenApp = ScreenAppT<true>;

}  // namespace screentest

/*
 * Builds the desktop game on a headless 960x640 stage so that tests can start it, run it frame by
 * frame and reach its parts. SetUp prepares a temporary application folder with a default
 * configuration; a test may rewrite that or add a catalogue, then calls startGame, which creates
 * the platform pieces and the Main that runs on them. Nothing of the game exists before that call,
 * so helpers that use pieces need it first.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "StartupReset.h"
#include "app/DesktopStartup.h"
#include "app/Game.h"
#include "app/Main.h"
#include "app/MobileConfig.h"
#include "kw/System.h"
#include "kw/Time.h"
#include "kw/errors/ErrorPanel.h"
#include "kw/errors/ErrorsManager.h"
#include "kw/i18n/Catalogue.h"
#include "kw/i18n/TextFieldManager.h"
#include "model/AchievementsData.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Stage.h"
#include "platform/image/ImageCodec.h"
#include "platform/stage/InputScript.h"
#include "support/Catalogues.h"
#include "support/HeadlessApp.h"

namespace testsupport {

using kw::ErrorPanel;

// The desktop build's own pieces over a headless stage with GL, and an application folder holding
// the build's art, fonts and sounds beside a configuration of the test's.
class DesktopStart : public testsupport::HeadlessApp {
  protected:
    // The singletons are reset before the stage starts, and the real application folder is read
    // before the temporary one replaces it, since the links must point at the build's own assets.
    void SetUp() override {
        resetAll();
        start(true, _stageWidth, _stageHeight);
        auto assets = platform::Files::applicationDirectory();
        for (const char* dir : {"art", "fonts", "sounds"})
            std::filesystem::create_directory_symlink(assets / dir, _app.path() / dir);
        platform::Files::setApplicationDirectory(_app.path());
        writeConfig(true);
    }
    // Main goes first because it was built from what pieces hands out; the singletons are reset
    // only once both are gone.
    void TearDown() override {
        main.reset();
        pieces.reset();
        resetAll();
        // The frame statistics and the developer console leave their font behind.
        platform::BitmapFont::clearFonts();
        HeadlessApp::TearDown();
    }
    static void resetAll() { starttest::resetStartupSingletons(); }
    void writeConfig(bool panel) {
        std::ofstream(_app.path() / "mobile.config")
            << R"({"appId": "1", "revision": "1", "version": 3, "showErrorsPanel": )"
            << (panel ? "true" : "false") << "}";
    }
    void writeCatalogue(const std::string& locale, const testsupport::CatalogueEntries& entries) {
        ASSERT_TRUE(testsupport::writeCatalogue(_app.path(), locale, entries));
    }
    void startGame() {
        pieces = std::make_unique<app::DesktopStartup>(stage());
        main = std::make_unique<app::Main>(stage(), pieces->pieces());
    }
    // Frames until the main menu has built and shown itself, at most `limit`.
    bool untilMenuReady(int limit = 900) {
        // Frames run one at a time so that the wait stops on the first frame that finds the menu
        // ready.
        for (int i = 0; i < limit && !pieces->mainMenu.ready(); ++i) frames(1);
        return pieces->mainMenu.ready();
    }
    // A tap on what the player sees of `o` (by default its middle), through the window's input path.
    void tap(const platform::DisplayObject* o, double fx = 0.5, double fy = 0.5) {
        ASSERT_NE(o, nullptr);
        auto b = o->getBounds(&platform::DisplayFramework::instance().stage());
        double x = b.x + b.width * fx, y = b.y + b.height * fy;
        platform::InputScript script;
        // With the frame count at 100, the press is set for 101 and the release for 103, hence the
        // three frames run below.
        int64_t next = stage().clock().frameCount() + 1;
        script.add({next, platform::InputScript::Kind::Down, x, y});
        script.add({next + 2, platform::InputScript::Kind::Up, x, y});
        stage().playInput(std::move(script));
        frames(3);
    }
    void throwNextFrame(const std::string& message) {
        // The listener fires once, so the error is thrown in a single frame and later frames run
        // normally.
        platform::ListenerOptions once;
        once.once = true;
        stage().addEventListener(
            platform::NativeStage::ENTER_FRAME,
            [message](platform::Event&) { throw std::runtime_error(message); }, once);
    }
    static ErrorPanel::Box onStage(const ErrorPanel::Box& box) {
        // The layout is fixed at 960x640, so these boxes fit only a stage of the default size.
        ErrorPanel layout("", 960, 640);
        return layout.onStage(box);
    }
    static void keep(const platform::BitmapData& shot, const std::string& name) {
        if (const char* dir = std::getenv("TARVOLO_ART_PREVIEW"))
            platform::ImageCodec::writePng(shot, std::filesystem::path(dir) / (name + ".png"));
    }

    // SetUp reads these, so another size has to be set before it runs.
    int _stageWidth = 960, _stageHeight = 640;
    testsupport::TempDir _app;
    // Declared before main so that main is also destroyed first if TearDown has not already
    // released both.
    std::unique_ptr<app::DesktopStartup> pieces;
    std::unique_ptr<app::Main> main;
};

}  // namespace testsupport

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
#include "platform/image/ImageCodec.h"
#include "support/Catalogues.h"
#include "support/HeadlessApp.h"

namespace testsupport {

using kw::ErrorPanel;

// The desktop build's own pieces over a headless stage with GL, and an application folder holding
// the build's art, fonts and sounds beside a configuration of the test's.
class DesktopStart : public testsupport::HeadlessApp {
  protected:
    void SetUp() override {
        resetAll();
        start(true, _stageWidth, _stageHeight);
        auto assets = platform::Files::applicationDirectory();
        for (const char* dir : {"art", "fonts", "sounds"})
            std::filesystem::create_directory_symlink(assets / dir, _app.path() / dir);
        platform::Files::setApplicationDirectory(_app.path());
        writeConfig(true);
    }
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
        for (int i = 0; i < limit && !pieces->mainMenu.ready(); ++i) frames(1);
        return pieces->mainMenu.ready();
    }
    void throwNextFrame(const std::string& message) {
        platform::ListenerOptions once;
        once.once = true;
        stage().addEventListener(
            platform::NativeStage::ENTER_FRAME,
            [message](platform::Event&) { throw std::runtime_error(message); }, once);
    }
    static ErrorPanel::Box onStage(const ErrorPanel::Box& box) {
        ErrorPanel layout("", 960, 640);
        return layout.onStage(box);
    }
    static void keep(const platform::BitmapData& shot, const std::string& name) {
        if (const char* dir = std::getenv("TARVOLO_ART_PREVIEW"))
            platform::ImageCodec::writePng(shot, std::filesystem::path(dir) / (name + ".png"));
    }

    int _stageWidth = 960, _stageHeight = 640;
    testsupport::TempDir _app;
    std::unique_ptr<app::DesktopStartup> pieces;
    std::unique_ptr<app::Main> main;
};

}  // namespace testsupport

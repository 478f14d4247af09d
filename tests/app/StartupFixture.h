/*
 * Gives the start-up tests a common base with clean process-wide state and temporary application
 * and storage folders. After SetUp a test writes its configuration, profile or catalogue, calls
 * startStage, adjusts the stage if needed, and calls startMain. From then on the start advances as
 * frames steps the stage.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RecordingPieces.h"
#include "StartupReset.h"
#include "app/Game.h"
#include "app/Main.h"
#include "app/MobileConfig.h"
#include "kw/System.h"
#include "kw/Time.h"
#include "kw/errors/ErrorsManager.h"
#include "kw/i18n/Catalogue.h"
#include "kw/i18n/TextFieldManager.h"
#include "model/AchievementsData.h"
#include "model/UserSession.h"
#include "platform/storage/LocalStore.h"
#include "support/Catalogues.h"
#include "support/HeadlessApp.h"

namespace testsupport {

// A headless stage (no GL) with the given launch arguments, an application folder of the test's
// own, and every process-wide piece of the start-up reset before and after.
class StartupFixture : public ::testing::Test {
  protected:
    static constexpr const char* SHIPPED_CONFIG =
        R"({"appId": "104729365018432", "revision": "1488", "version": 3, "showAdminPanel": "false", "multiplayer": "false"})";

    void SetUp() override {
        resetAll();
        rec = std::make_unique<RecordingPieces>();
        platform::Files::reset();
        platform::Files::setApplicationDirectory(_appDir.path());
        platform::Files::setStorageDirectory(_dataDir.path());
        writeConfig(SHIPPED_CONFIG);
        rec->watchProfile();
    }
    // main goes while the stage and the pieces it uses still exist. Some tests call TearDown and
    // SetUp in a loop for a fresh start per case, so both have to work repeatedly within one test.
    void TearDown() override {
        main.reset();
        resetAll();
        if (platform::NativeStage::exists()) platform::NativeStage::destroy();
        platform::Files::reset();
    }
    static void resetAll() {
        starttest::resetStartupSingletons();
        platform::ErrorChannel::setHandler(nullptr);
    }

    // A stored profile for the next start; the store is read again from disk.
    void storeProfile(const nlohmann::json& entry) {
        auto opened = platform::LocalStore::open("user", _dataDir.path());
        opened.store->set("user", entry);
        ASSERT_TRUE(opened.store->flush());
        // Dropping the cache lets the next start see the new entry; the watch is then set again.
        mobile::MobileClientCache::resetInstance();
        rec->watchProfile();
    }
    model::UserSession* profile() const { return model::Cache::instance().user(); }

    // SetUp has already written SHIPPED_CONFIG, so a test's own text replaces it and has to be
    // written before startMain.
    void writeConfig(const std::string& text) { std::ofstream(_appDir.path() / "mobile.config") << text; }
    // Compiles a catalogue for `locale` into the application folder.
    void writeCatalogue(const std::string& locale, const testsupport::CatalogueEntries& entries) {
        ASSERT_TRUE(testsupport::writeCatalogue(_appDir.path(), locale, entries));
    }

    platform::NativeStage& startStage(std::vector<std::string> arguments = {}, int width = 960,
                                      int height = 640) {
        platform::StageOptions o;
        o.headless = true;
        o.render = false;
        o.width = width;
        o.height = height;
        o.arguments = std::move(arguments);
        return platform::NativeStage::create(o);
    }
    void startMain() { main = std::make_unique<app::Main>(platform::NativeStage::instance(), rec->pieces()); }
    // Each step is one frame. Without launch arguments the framework starts in the second, the
    // root arrives in the third and the catalogue is read in the fourth.
    void frames(int n) {
        for (int i = 0; i < n; ++i) platform::NativeStage::instance().step();
    }

    TempDir _appDir, _dataDir;
    std::unique_ptr<RecordingPieces> rec;
    // Declared last, so it is destroyed first, before the pieces and the folders.
    std::unique_ptr<app::Main> main;
};

}  // namespace testsupport

/*
 * Stands in for the services, sound, display framework, menu, shell, content and error panel that
 * a start-up is handed, so a test can read back what was asked of them and in what order. The
 * nested fakes reach the enclosing recorder through their r pointer and write plain text entries
 * to its single log, which makes calls to different pieces comparable by position. A test passes
 * the result of pieces() to the code under test, lets frames run, then queries the log, the frame
 * map or the state kept in the fakes.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/IDesktopShell.h"
#include "app/IDisplayFramework.h"
#include "app/IGameContent.h"
#include "app/IMainMenu.h"
#include "app/IPlatformServices.h"
#include "app/ISoundControl.h"
#include "app/ProfileGate.h"
#include "app/StartupPieces.h"
#include "kw/errors/ErrorPanel.h"
#include "kw/errors/IErrorPanelView.h"
#include "mobile/cache/MobileClientCache.h"
#include "platform/services/BuildSettings.h"
#include "platform/stage/NativeStage.h"

namespace testsupport {

// Every piece of the start-up, writing what it was asked into one shared log, with the frame.
struct RecordingPieces {
    // The fakes dereference r without a check, so a new fake that logs has to be added to this
    // chain.
    RecordingPieces() {
        services.r = sound.r = framework.r = mainMenu.r = shell.r = content.r = panel.r = this;
    }
    // A copy's fakes would still point at the source recorder and write into its log, so copying
    // is ruled out.
    RecordingPieces(const RecordingPieces&) = delete;
    RecordingPieces& operator=(const RecordingPieces&) = delete;

    std::vector<std::string> log;
    // Frame of the first occurrence of an entry, keyed by its full text, arguments included.
    std::map<std::string, int64_t> frameOf;

    void note(const std::string& what) {
        log.push_back(what);
        // Only the first occurrence sets the frame: "mute" noted at frames 3 and 7 gives two log
        // entries but frameOf stays 3. Without a stage the frame is -1.
        if (!frameOf.count(what))
            frameOf[what] =
                platform::NativeStage::exists() ? platform::NativeStage::instance().clock().frameCount() : -1;
    }
    // Compares whole entries, so "rating" alone doesn't match one logged with its arguments.
    bool has(const std::string& what) const {
        for (auto& l : log)
            if (l == what) return true;
        return false;
    }
    // Index of the first entry, or -1.
    int indexOf(const std::string& what) const {
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i] == what) return static_cast<int>(i);
        return -1;
    }

    struct Services : app::IPlatformServices {
        RecordingPieces* r = nullptr;
        // Borrowed from the caller of initGameServices and null until that call.
        app::ProfileGate* gate = nullptr;
        void initSocial() override { r->note("social"); }
        void initGameServices(app::ProfileGate& g) override {
            gate = &g;
            r->note("gameServices");
        }
        void initAdConversion(const std::string& id, const std::string& label,
                              const std::string& value) override {
            r->note("adConversion " + id + " " + label + " " + value);
        }
        void reportInstall(const std::string& appId) override { r->note("install " + appId); }
        void buildAnalytics() override { r->note("analytics"); }
        void startAnalyticsSession() override { r->note("analyticsStart"); }
        void stopAnalyticsSession() override { r->note("analyticsStop"); }
        void initRating(const std::string& storeId, int interval, int first) override {
            r->note("rating " + storeId + " " + std::to_string(interval) + " " + std::to_string(first));
        }
        void setAdvertKeys(const std::string& appId, const std::string& signature) override {
            r->note("advertKeys " + appId + " " + signature);
        }
    } services;

    struct Sound : app::ISoundControl {
        RecordingPieces* r = nullptr;
        bool muted = false;
        void build() override { r->note("soundBuild"); }
        void muteSound() override {
            muted = true;
            r->note("mute");
        }
        void unMuteSound() override {
            muted = false;
            r->note("unmute");
        }
        void enableVolumeTweening() override { r->note("volumeTweening"); }
    } sound;

    // Holds the root-created notice until the test (or the next frame, when `autoRoot`) delivers it.
    struct Framework : app::IDisplayFramework {
        RecordingPieces* r = nullptr;
        std::function<void()> rootCreated;
        app::Viewport viewport;
        bool autoRoot = true;
        bool screenRoot = false;
        void setHandleLostContext(bool h) override {
            r->note(std::string("lostContext ") + (h ? "on" : "off"));
        }
        void start(const app::Viewport& v, std::function<void()> created) override {
            viewport = v;
            rootCreated = std::move(created);
            r->note("frameworkStart");
            // Even a zero delay goes through the stage's timers, so start() returns before the
            // root is announced. The timer captures this fake, which must still exist when it
            // fires. With autoRoot off, the test calls deliverRoot() itself.
            if (autoRoot) platform::NativeStage::instance().timers().setTimeout(0, [this] { deliverRoot(); });
        }
        void deliverRoot() {
            if (rootCreated) {
                // The callback is moved out and the member cleared before the call, so it runs
                // once per start(). A second delivery does nothing, and a start() made from inside
                // the callback can store a new one without it being wiped.
                auto fn = std::move(rootCreated);
                rootCreated = nullptr;
                fn();
            }
        }
        // std::to_string prints six decimals, so a scale of 1 is logged as "stats 1.000000".
        void showStats(double scale) override { r->note("stats " + std::to_string(scale)); }
        void setRootBlendNone() override { r->note("blendNone"); }
        void initScreenRoot() override {
            // Throws before noting, so a repeated call shows up as an exception and "screenRoot"
            // is logged at most once.
            if (screenRoot) throw std::logic_error("can't change root");
            screenRoot = true;
            r->note("screenRoot");
        }
        void setRootVisible(bool v) override { r->note(std::string("rootVisible ") + (v ? "on" : "off")); }
        void removeNativeChildrenExceptButtons() override { r->note("nativeCleared"); }
    } framework;

    struct Menu : app::IMainMenu {
        RecordingPieces* r = nullptr;
        void display(bool fromStart) override {
            // When fromStart is false the entry is "mainMenu " with its trailing space, which an
            // exact lookup has to include.
            r->note(std::string("mainMenu ") + (fromStart ? "fromStart" : ""));
        }
    } mainMenu;

    struct Shell : app::IDesktopShell {
        RecordingPieces* r = nullptr;
        void setWindowBounds(int x, int y, int w, int h) override {
            r->note("bounds " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
                    std::to_string(h));
        }
        void saveScreenshot() override { r->note("screenshot"); }
    } shell;

    struct Content : app::IGameContent {
        RecordingPieces* r = nullptr;
        void initGameData() override { r->note("gameData"); }
        void initPlayerAssets() override { r->note("playerAssets"); }
    } content;

    // The real profile is loaded over the store's back end: its load is noted from there.
    void watchProfile() {
        // Must be registered before the load event is dispatched, or no "profileLoad" entry
        // appears. The listener captures this recorder.
        mobile::MobileClientCache::instance().addEventListener(
            mobile::CacheSerizalizer::LOADED_EVENT, [this](platform::Event&) { note("profileLoad"); },
            platform::ListenerOptions{0, this});
    }

    // Each value names itself, so the log shows which one reached a call.
    platform::BuildSettings settings = *platform::BuildSettings::parse(R"({
        "advertConversion": {"id": "<advert.conversionId>", "label": "<advert.conversionLabel>"},
        "adverts": {"android": {"applicationId": "<advert.android.appId>", "signature": "<advert.android.signature>"},
                    "ios": {"applicationId": "<advert.ios.appId>", "signature": "<advert.ios.signature>"}},
        "store": {"iosAppId": "<store.appId>"}})");

    // Keeps the text as it was at the latest show(): changed() doesn't refresh it, and hide()
    // empties it but leaves the count of shows. Neither of those two is logged.
    struct PanelView : kw::IErrorPanelView {
        RecordingPieces* r = nullptr;
        std::string text;
        int shows = 0;
        void show(kw::ErrorPanel& panel) override {
            ++shows;
            text = panel.text();
            r->note("panelShow");
        }
        void changed(kw::ErrorPanel&) override {}
        void hide() override { text.clear(); }
    } panel;

    // The pointers lead into this recorder, so it has to outlive whatever uses the returned
    // struct. Their order must follow the field order of StartupPieces.
    app::StartupPieces pieces() {
        return {&services, &sound, &framework, &mainMenu, &shell, &content, &settings, &panel};
    }
};

}  // namespace testsupport

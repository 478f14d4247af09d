#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/ActionLogger.h"
#include "controller/GameCenterManager.h"
#include "controller/RatingManager.h"
#include "controller/SocialManager.h"
#include "controller/fakes/RecordingServices.h"
#include "kw/System.h"
#include "model/Cache.h"
#include "model/ContentReport.h"
#include "model/UserSession.h"
#include "platform/services/BuildSettings.h"
#include "ui/ScreenFixture.h"
#include "ui/TopMenuBar.h"
#include "ui/manage/PlayerAsset.h"
#include "ui/popups/GenericPopup.h"

namespace chrometest {

// Analytics events as the screens logged them, without the context.
class EventLog : public controller::ActionLogger {
  public:
    explicit EventLog(std::vector<std::string>* events) : _events(events) {}

  protected:
    void internalLogEvent(const std::string& event, const nlohmann::json&) override {
        _events->push_back(event);
    }
    nlohmann::json context() override { return nlohmann::json::object(); }

  private:
    std::vector<std::string>* _events;
};

// The screen framework with a fresh profile kept in memory, analytics that record the events, the
// rating service over the store "rating", the game services and share sheets as recording fakes,
// and the scene's common styles loaded.
template <bool Render>
class ChromeAppT : public screentest::ScreenAppT<Render> {
  protected:
    static constexpr int32_t FORMAT_VERSION = 3;

    void SetUp() override {
        screentest::ScreenAppT<Render>::SetUp();
        view::AssetsManager::scale = 1;
        model::ContentReport::prepareContent();
        model::Cache::resetForTests();
        model::Cache::instance().init(nullptr, FORMAT_VERSION);
        controller::ActionLogger::build(std::make_unique<EventLog>(&events));
        startRating();
        controller::GameCenterManager::reset();
        controller::GameCenterManager::bind({&services, nullptr, nullptr, [] { return user(); }});
        controller::SocialManager::bind(&share);
    }
    void TearDown() override {
        ui::TopMenuBar::release();
        ui::PlayerAsset::resetForTests();
        screentest::ScreenAppT<Render>::TearDown();
        rating.reset();
        controller::GameCenterManager::reset();
        controller::SocialManager::reset();
        controller::ActionLogger::resetInstance();
        model::Cache::resetForTests();
        kw::System::resetForTests();
    }

    static model::UserSession* user() { return model::Cache::instance().user(); }
    // The game starts again: a new rating service over the stored schedule.
    void startRating() {
        rating.reset();
        rating = std::make_unique<controller::RatingManager>(
            controller::RatingManager::Ports{&urls, &settings, [] { return user(); }});
        rating->init("123456789");
    }
    // What a menu scene registers for the bar, the money panel and the rating prompt.
    void loadMenuArt() {
        this->loadArt([] {
            auto& assets = view::AssetsManager::instance();
            assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), "textFields");
            ui::TopMenuBar::registerAssets();
        });
    }
    // Taps the middle of a display object.
    void tapOn(platform::DisplayObject* o) {
        auto b = o->getBounds(nullptr);
        this->tap(b.x + b.width / 2, b.y + b.height / 2);
        this->frames(1);
    }
    // Runs the virtual clock on for `seconds`.
    void wait(double seconds) { this->frames(static_cast<int>(seconds * 60 + 0.5)); }

    const platform::BuildSettings settings = *platform::BuildSettings::parse(R"({"store": {
        "iosAppPage": "https://apps.example/app/id{id}",
        "iosReviewPage": "https://apps.example/review?id={id}",
        "androidDetails": "https://play.example/details?id={id}",
        "androidApplicationId": "air.com.tarvolo.game"}})");
    fakes::RecordingUrls urls;
    fakes::RecordingGameServices services;
    fakes::RecordingShare share;
    std::unique_ptr<controller::RatingManager> rating;
    std::vector<std::string> events;
};

using ChromeApp = ChromeAppT<false>;
using RenderedChromeApp = ChromeAppT<true>;

}  // namespace chrometest

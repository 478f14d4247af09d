#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/Texture.h"
#include "ui/Button.h"
#include "ui/ChromeFixture.h"
#include "ui/RatingScreen.h"

using ui::RatingScreen;

namespace {

constexpr int64_t HOUR = 3600000;  // ms

class RatingPrompt : public chrometest::ChromeApp {
  protected:
    void SetUp() override {
        chrometest::ChromeApp::SetUp();
        startedAt = stage().clock().wallMillis();
        // The story map registers the prompt's art with its own.
        loadArt([] { RatingScreen::registerAssets(); });
        user()->setLevel(5);
        map = screen("map");
        map->display();
        frames(2);
    }
    // Moves the wall clock to `ms` after the start.
    void at(int64_t ms) {
        auto& clock = stage().clock();
        clock.setVirtualEpoch(clock.wallMillis() - clock.millis() + (startedAt + ms - clock.wallMillis()));
    }
    // What the story map does after a level-up: the prompt when the service says it is due.
    RatingScreen* levelUp() {
        if (!rating->incrementActions() || user()->level() <= 3 || user()->rated()) return nullptr;
        auto* prompt = ui::Screen::create<RatingScreen>();
        prompt->display(false);
        frames(1);
        return prompt;
    }
    // The level-ups it takes until the prompt shows, none after `limit`.
    RatingScreen* levelUpsUntilPrompt(int limit, int* count) {
        for (*count = 1; *count <= limit; ++*count)
            if (auto* prompt = levelUp()) return prompt;
        return nullptr;
    }
    double storedActions() const { return rating->ratingData()["actions"].get<double>(); }
    // A fresh install from now on: no rating schedule, a new profile at level 5.
    void freshInstall() {
        rating.reset();
        for (const char* file : {"rating.json", "rating.json.bak"}) std::filesystem::remove(dataDir() / file);
        model::Cache::resetForTests();
        model::Cache::instance().init(nullptr, FORMAT_VERSION);
        user()->setLevel(5);
        startedAt = stage().clock().wallMillis();
        startRating();
        events.clear();
    }

    screentest::RecordingScreen* map = nullptr;
    int64_t startedAt = 0;
};

}  // namespace

TEST_F(RatingPrompt, OutcomesOfEachAnswerOnTheClock) {
    enum class Answer { Rate, Never, Close, BackKey };
    struct Case {
        const char* what;
        Answer answer;
        int32_t coins;
        std::vector<std::string> events;
        bool stopped;  // no prompt ever after, in this run or the next
    } cases[] = {
        {"Rate!", Answer::Rate, RatingScreen::GOLD_REWARD, {"rated_event"}, true},
        {"Never", Answer::Never, 0, {"not_rated_event"}, true},
        {"close button", Answer::Close, 0, {}, false},
        {"back key", Answer::BackKey, 0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        freshInstall();
        at(24 * HOUR + 1);
        int count = 0;
        RatingScreen* prompt = levelUpsUntilPrompt(20, &count);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(count, 5) << "the fifth counted action, a day after the install";
        ASSERT_TRUE(prompt->onRoot());
        const int32_t before = user()->gp();
        events.clear();

        switch (c.answer) {
            case Answer::Rate:
                tapOn(prompt->rateButton());
                break;
            case Answer::Never:
                tapOn(prompt->neverButton());
                break;
            case Answer::Close:
                tapOn(prompt->backButton());
                break;
            case Answer::BackKey:
                backKey();
                break;
        }
        frames(10);
        EXPECT_FALSE(prompt->onRoot()) << "it faded out";
        EXPECT_TRUE(map->onRoot()) << "the map stays";
        EXPECT_EQ(user()->gp() - before, c.coins);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(user()->rated(), c.stopped);
        EXPECT_EQ(storedActions() == -1, c.stopped);

        // Another day on, the next due slot (eight actions later) asks again unless stopped.
        at(49 * HOUR);
        startRating();
        RatingScreen* again = levelUpsUntilPrompt(20, &count);
        EXPECT_EQ(again != nullptr, !c.stopped);
        if (again) {
            EXPECT_EQ(count, 8);
        }
    }
}

TEST_F(RatingPrompt, RatePaysOnceOpensTheStoreWhereThereIsOneAndStopsAllTheSame) {
    struct Case {
        const char* manufacturer;
        std::vector<std::string> opened;
    } cases[] = {
        {"desktop", {}},
        {"Apple iOS", {"https://apps.example/review?id=123456789"}},
        {"Android", {"https://play.example/details?id=air.com.tarvolo.game"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manufacturer);
        stage().mutableCapabilities().manufacturer = c.manufacturer;
        freshInstall();
        urls.opened.clear();
        const int32_t before = user()->gp();
        auto* prompt = ui::Screen::create<RatingScreen>();
        prompt->display(false);
        frames(1);
        // Two quick taps before the fade-out ends: one answer.
        tapOn(prompt->rateButton());
        tapOn(prompt->rateButton());
        frames(10);
        EXPECT_EQ(urls.opened, c.opened);
        EXPECT_EQ(user()->gp() - before, RatingScreen::GOLD_REWARD);
        EXPECT_EQ(events, std::vector<std::string>{"rated_event"});
        EXPECT_EQ(storedActions(), -1);
        events.clear();
        // A stored stop means no more coins: the prompt was not due.
        auto* late = ui::Screen::create<RatingScreen>();
        late->display(false);
        frames(1);
        tapOn(late->rateButton());
        frames(10);
        EXPECT_EQ(user()->gp() - before, RatingScreen::GOLD_REWARD);
        EXPECT_EQ(events, std::vector<std::string>{"rated_event"});
        prompt->dispose();
        late->dispose();
        EXPECT_EQ(prompt->texbg, nullptr) << "the picture goes with the screen";
    }
}

TEST_F(RatingPrompt, TheMapBehindTakesNoTaps) {
    auto* button = map->addChild(ui::Button::createButton("buttonBlue"));
    button->setPosition(10, 560);
    int clicks = 0;
    button->addEventListener(ui::Button::EVENT_CLICK, [&](platform::Event&) { ++clicks; });
    tapOn(button);
    ASSERT_EQ(clicks, 1);
    auto* prompt = ui::Screen::create<RatingScreen>();
    prompt->display(false);
    frames(1);
    ASSERT_NE(prompt->texbg, nullptr);
    tapOn(button);
    EXPECT_EQ(clicks, 1);
    // The panel is centred and the close button stands on its top right corner.
    auto panel = prompt->panel()->getBounds(nullptr);
    EXPECT_NEAR(panel.x + panel.width / 2, 480, 1);
    EXPECT_NEAR(panel.y + panel.height / 2, 320, 1);
    auto close = prompt->backButton()->getBounds(nullptr);
    EXPECT_GT(close.right(), panel.right());
    EXPECT_LT(close.top(), panel.top());
}

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/MatchRun.h"
#include "controller/AmbientManager/Ambient.h"
#include "kw/i18n/I18n.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/LayoutAudit.h"
#include "platform/image/ImageCodec.h"
#include "platform/stage/NativeStage.h"
#include "support/PreMatch.h"
#include "support/ScreenRunApp.h"
#include "ui/AdvancedControlPanel.h"
#include "ui/ArcadeGameScreen.h"
#include "ui/Button.h"
#include "ui/OptionsPopup.h"
#include "ui/PauseScreen.h"
#include "ui/gamescreen/ScorePanel.h"
#include "ui/popups/ThirdHalfPopup.h"
#include "view/AssetsManager.h"

namespace {

// A story match whose clock the test runs out on a level score.
class OverlaidMatch : public ui::ArcadeGameScreen {
  public:
    explicit OverlaidMatch(int level) : ArcadeGameScreen(level) {}
    void drawAtTheWhistle() {
        _session->scores() = {1, 1};
        _session->resume();
        _session->fakeStartTs(static_cast<uint32_t>(platform::NativeStage::instance().getTimer()) - 121000);
        _session->update(_stats.get(), _statsHome);
        whistle(true);
    }
};

struct Shape {
    int width, height;
};
// The reference stage, a tall phone and a tablet.
constexpr Shape SHAPES[] = {{960, 640}, {1386, 640}, {1024, 768}};
constexpr const char* LOCALES[] = {"en_EN", "de_DE"};

bool overlap(const platform::Rectangle& a, const platform::Rectangle& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// What the match draws above the play, at each stage shape: the pause menu, the options, the
// third-half offer and the toggles at the top left.
class MatchOverlayLayoutTest : public testsupport::ScreenRunApp {
  protected:
    void release() override { run.reset(); }
    void resetAfter() override {
        model::GameSession::resetForTests();
        controller::Ambient::reset();
    }
    void open(Shape shape, const char* locale, int level = 6) {
        run.reset();
        match = nullptr;
        stop();
        start(true, shape.width, shape.height);
        run = std::make_unique<app::MatchRun>(level, locale, 3, [&](int l) {
            match = ui::Screen::create<OverlaidMatch>(l);
            return match;
        });
        model::Cache::instance().user()->setLevel(level);
        for (int i = 0; i < 1500 && !match->canPause(); ++i) {
            testsupport::leavePreMatch(match->startScreen());
            frames(1);
        }
        frames(testsupport::PRE_MATCH_FADE_FRAMES);
        for (int i = 0; i < 120 && match->scorePanel()->y() < 0; ++i) frames(1);
    }
    // Every row of a popup's content about the stage's vertical centre line, and the whole on the stage.
    void expectCentred(platform::DisplayObjectContainer* content, const char* what) {
        ASSERT_NE(content, nullptr) << what;
        const double W = stage().stageWidth(), H = stage().stageHeight();
        for (int i = 0; i < content->numChildren(); ++i) {
            const auto b = content->getChildAt(i)->getBounds(nullptr);
            EXPECT_NEAR(b.x + b.width / 2, W / 2, 2) << what << ", row " << i;
        }
        const auto all = content->getBounds(nullptr);
        EXPECT_GE(all.y, 0) << what;
        EXPECT_LE(all.bottom(), H + 0.5) << what;
    }
    // A look at the stage for whoever asks for one (TARVOLO_ART_PREVIEW names the folder).
    void preview(const std::string& name) {
        if (const char* dir = std::getenv("TARVOLO_ART_PREVIEW"))
            platform::ImageCodec::writePng(stage().renderToBitmap(),
                                           std::filesystem::path(dir) / (name + ".png"));
    }
    std::unique_ptr<app::MatchRun> run;
    OverlaidMatch* match = nullptr;
};

}  // namespace

// The pause menu and its title stood some 50 px right of the centre; centred, the title must still
// keep off the score panel at the top right. The options popup that follows is centred too.
TEST_F(MatchOverlayLayoutTest, ThePauseMenuAndTheOptionsAreCentredAndTheTitleKeepsOffTheScore) {
    for (Shape shape : SHAPES)
        for (const char* locale : LOCALES) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " " + locale);
            open(shape, locale);
            match->displayPauseMenu();
            frames(30);
            auto* pause = onTop<ui::PauseScreen>();
            ASSERT_NE(pause, nullptr);
            ASSERT_NE(pause->titleField(), nullptr);
            expectCentred(pause->container(), "pause menu");
            EXPECT_FALSE(
                overlap(pause->titleField()->getBounds(nullptr), match->scorePanel()->getBounds(nullptr)))
                << "the title under the score panel";
            tap(pause->optionsButton());
            frames(30);
            auto* options = onTop<ui::OptionsPopup>();
            ASSERT_NE(options, nullptr);
            expectCentred(options->container(), "options");
        }
}

// The toggle stood 55 px right of the help button and lower than it: it goes 10 units right of the
// button's right edge, 5 units below their common middle.
TEST_F(MatchOverlayLayoutTest, TheAutoToggleStandsBesideTheHelpButton) {
    for (Shape shape : {SHAPES[0], SHAPES[1]}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        open(shape, "en_EN");
        ASSERT_NE(match->helpButton(), nullptr);
        ASSERT_NE(match->autoOffButton(), nullptr);
        const double s = view::AssetsManager::scale;
        const auto help = match->helpButton()->getBounds(nullptr);
        for (platform::Image* face : {match->autoOffButton(), match->autoOnButton()}) {
            const auto b = face->getBounds(nullptr);
            EXPECT_NEAR(b.x - help.right(), 10 * s, 1);
            EXPECT_NEAR(b.y + b.height / 2, help.y + help.height / 2 + 5 * s, 1);
        }
    }
}

// The offer's title plate, centred at the top, lay over the score panel on the narrower stages; the
// title stays on its plate.
TEST_F(MatchOverlayLayoutTest, TheThirdHalfTitleKeepsOffTheScorePanel) {
    for (Shape shape : SHAPES)
        for (const char* locale : LOCALES) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " " + locale);
            open(shape, locale);
            model::Cache::instance().user()->incrementPp(100);
            match->drawAtTheWhistle();
            ASSERT_TRUE(
                until([&] { return match->thirdHalfPopup() && match->thirdHalfPopup()->onRoot(); }, 400));
            frames(30);
            preview(std::string("thirdHalf_") + locale + "_" + std::to_string(shape.width) + "x" +
                    std::to_string(shape.height));
            auto* content = match->thirdHalfPopup()->container();
            ASSERT_GE(content->numChildren(), 2);
            const auto plate = content->getChildAt(0)->getBounds(nullptr);
            const auto title = content->getChildAt(1)->getBounds(nullptr);
            const auto score = match->scorePanel()->getBounds(nullptr);
            EXPECT_FALSE(overlap(plate, score))
                << "plate " << plate.x << ".." << plate.right() << ", score from " << score.x;
            EXPECT_GE(title.x, plate.x);
            EXPECT_LE(title.right(), plate.right());
            EXPECT_NEAR(plate.x + plate.width / 2, stage().stageWidth() / 2, 1) << "still centred";
        }
}

// "EXTRA TIME" was squeezed into the panel's bottom corner, some 5 to 7 px tall: the layout audit
// finds the shown notice at a readable size and clear of everything else, in every language.
TEST_F(MatchOverlayLayoutTest, TheExtraTimeNoticeIsReadable) {
    struct Case {
        Shape shape;
        const char* locale;
    };
    const Case cases[] = {{SHAPES[0], "en_EN"}, {SHAPES[0], "de_DE"}, {SHAPES[0], "fr_FR"},
                          {SHAPES[0], "es_ES"}, {SHAPES[0], "it_IT"}, {SHAPES[0], "pt_PT"},
                          {SHAPES[1], "de_DE"}, {SHAPES[2], "it_IT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shape.width) + "x" + std::to_string(c.shape.height) + " " + c.locale);
        open(c.shape, c.locale);
        match->drawAtTheWhistle();
        const platform::Sprite* notice = match->scorePanel()->extraNotice();
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(until([&] { return notice->parent() == match->scorePanel(); }, 200));
        frames(30);
        preview(std::string("extraTime_") + c.locale + "_" + std::to_string(c.shape.width) + "x" +
                std::to_string(c.shape.height));
        const std::string text = "\"" + kw::_("EXTRA TIME") + "\"";
        for (const auto& f : platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()))
            EXPECT_EQ(f.find(text), std::string::npos) << f;
    }
}

// In Spanish and Portuguese the gauge's "stamina" title and the toggle's "Auto play" caption were
// squeezed below a readable size, and the help's first line ran under its close button: the layout
// audit finds nothing on the level-6 match, nor with its help open.
TEST_F(MatchOverlayLayoutTest, TheLongestWordsOfTheMatchAndItsHelpAreReadableAndClear) {
    for (const char* locale : {"es_ES", "pt_PT"}) {
        SCOPED_TRACE(locale);
        open(SHAPES[0], locale);
        auto& stage = platform::DisplayFramework::instance().stage();
        EXPECT_EQ(platform::LayoutAudit::run(stage), std::vector<std::string>{}) << "the match";
        tap(match->helpButton());
        ASSERT_TRUE(until([&] { return match->helpPanel() && match->helpPanel()->onRoot(); }, 60));
        frames(100);
        preview(std::string("help_") + locale);
        EXPECT_EQ(platform::LayoutAudit::run(stage), std::vector<std::string>{}) << "the help";
    }
}

// At levels 1 and 2 the toggle stands in the stage's corner: its caption, wider than the toggle,
// touched the stage's left edge, and in Spanish it was squeezed just under a readable size. In
// every language the caption starts no further left than the toggle and the audit finds nothing.
TEST_F(MatchOverlayLayoutTest, AtLevelOneTheAutoCaptionIsReadableAndOffTheStageEdge) {
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        SCOPED_TRACE(locale);
        open(SHAPES[0], locale, 1);
        ASSERT_NE(match->autoOffButton(), nullptr);
        ASSERT_NE(match->autoLabel(), nullptr);
        const auto toggle = match->autoOffButton()->getBounds(nullptr);
        const auto caption = match->autoLabel()->getBounds(nullptr);
        EXPECT_GE(caption.x, toggle.x - 0.5);
        EXPECT_EQ(platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()),
                  std::vector<std::string>{});
    }
}

// The developer's frame statistics stood over the score panel in the top right corner of a match:
// they take the first edge of the stage where they cover no text or button, at every shape.
TEST_F(MatchOverlayLayoutTest, TheFrameStatisticsCoverNothingOfTheMatch) {
    for (Shape shape : SHAPES) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        open(shape, "en_EN");
        expectFrameStatisticsCoverNothing();
    }
}

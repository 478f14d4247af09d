/*
 * Runs the main menu over its demo match without a window and checks its level gates, its
 * destinations, its layout in six languages, its popups and the choices it saves. A MatchRun gets
 * a maker that first sets the profile and then creates the menu's screen; a test steps frames
 * until the menu has slid in, presses something, and reads the outcome from the recorded targets,
 * the popups, the profile or the file on disk. The session, the ambient sound and the navigation
 * table are static state, so the fixture clears them. A test that starts the menu repeatedly drops
 * the old run first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MatchRun.h"
#include "app/MenuTargets.h"
#include "controller/AmbientManager/Ambient.h"
#include "gameplay/Player.h"
#include "gameplay/Team.h"
#include "gameplay/View.h"
#include "kw/sounds/SoundManager.h"
#include "mobile/cache/MobileClientCache.h"
#include "model/Cache.h"
#include "model/GameSession.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"
#include "model/WorldCupPlayerData.h"
#include "model/WorldCupPlayersData.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/LayoutAudit.h"
#include "platform/display/Touch.h"
#include "platform/image/ImageCodec.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/Services.h"
#include "platform/storage/LocalStore.h"
#include "platform/tween/Tweener.h"
#include "support/ScreenRunApp.h"
#include "ui/ArcadeScreen.h"
#include "ui/Button.h"
#include "ui/OptionsPopup.h"
#include "ui/PauseScreen.h"
#include "ui/gamescreen/ScorePanel.h"
#include "ui/main/MainScreenAnimated.h"
#include "ui/main/MenuButton.h"
#include "ui/main/MenuNavigation.h"
#include "ui/main/StartScreenAnimated.h"
#include "ui/manage/ManageScreen.h"
#include "ui/popups/GenericPopup.h"
#include "view/AssetsManager.h"
#include "view/FrameClip.h"
#include "view/match/Camera.h"
#include "view/match/ControlGUI.h"

using Target = ui::MenuNavigation::Target;

namespace {

// The main menu over its demo match, as the game shows it, headless; the menu's targets are
// recorded instead of shown unless a test gives one.
class MainMenuTest : public testsupport::ScreenRunApp {
  protected:
    // The run is the only thing owned here. `demo` is a bare pointer and keeps its value, so it
    // must not be followed afterwards.
    void release() override { run.reset(); }
    // This state outlives the fixture object. Above all the navigation table has to be emptied,
    // because its entries hold the `this` of a test that is over.
    void resetAfter() override {
        model::GameSession::resetForTests();
        controller::Ambient::reset();
        ui::MenuNavigation::reset();
    }
    // Every target asked for is noted; it exists only when `targets` has a screen maker for it.
    void recordTargets() {
        for (Target t : {Target::Tutorial, Target::StoryMatch, Target::WorldSelector, Target::TeamManagement,
                         Target::Multiplayer, Target::CupTeamChoice, Target::CupTournament, Target::Options})
            ui::MenuNavigation::set(t, [this, t](int level) -> ui::Screen* {
                // The request is noted before the lookup, so it counts even when no screen exists
                // for it. The null returned then is what makes the menu stay and show a popup.
                asked.push_back({t, level});
                auto it = targets.find(t);
                return it == targets.end() ? nullptr : it->second();
            });
    }
    void start(unsigned level, int32_t cupTeam = -1, const char* locale = "en_EN") {
        recordTargets();
        // make_unique builds the new run before the assignment drops the old one, so a test that
        // starts twice resets `run` itself first; otherwise both would live at once for a moment.
        run = std::make_unique<app::MatchRun>(1, locale, 3, [this, level, cupTeam](int) {
            model::UserSession* user = model::Cache::instance().user();
            // The profile is changed before the screen is created, so the menu is built for this
            // level and cup team. A cup team of -1 means that none is chosen.
            user->setLevel(level);
            user->setWorldCupSelectedTeam(cupTeam);
            demo = ui::Screen::create<ui::MainScreenAnimated>(true);
            return demo;
        });
    }
    // Null as long as the demo or its start screen is not there, so tests wait for menuShown()
    // before they use the result.
    ui::StartScreenAnimated* menu() const {
        return demo ? dynamic_cast<ui::StartScreenAnimated*>(demo->startScreen()) : nullptr;
    }
    // The menu is built and has slid in.
    bool menuShown() {
        // Being visible is not enough: while the container is still tweened the buttons are on
        // their way, and measured bounds would be those of a moment in the slide.
        auto* m = menu();
        return m && m->container() && m->container()->visible() &&
               !platform::Tweener::isTweening(m->container());
    }
    // Sends the click event straight to the inner button. No touch or hit test takes part, so this
    // shows what a click does and not that the button can be reached.
    static void click(ui::MenuButton* b) { b->button()->dispatchEventWith(ui::Button::EVENT_CLICK); }

    std::unique_ptr<app::MatchRun> run;
    ui::MainScreenAnimated* demo = nullptr;
    // Tests clear this before a press, so a size of one means that the press asked exactly once.
    std::vector<std::pair<Target, int>> asked;
    // Has to be filled before the click that needs it, since it is looked up when the menu asks.
    std::map<Target, std::function<ui::Screen*()>> targets;
};

}  // namespace

TEST(MainMenuDraw, TheDemoLevelAndOpponentFollowTheDraw) {
    // The rows follow one rule: take the whole part n of unit * 60. Up to 40, n is the level, with
    // 0 raised to 1, and the step is 0. Above that the level stays 40 and the step is 60 - n, so
    // 50.5 / 60 gives n = 50 and step 10, and a draw just under 1 gives n = 59 and step 1.
    struct Row {
        double unit;
        int level, step;
    } rows[] = {
        {0.0, 1, 0},         {1.0 / 60 - 1e-9, 1, 0}, {1.5 / 60, 1, 0},
        {2.0 / 60, 2, 0},    {40.5 / 60, 40, 0},      {41.0 / 60, 40, 19},
        {50.5 / 60, 40, 10}, {59.0 / 60, 40, 1},      {1.0 - 1e-12, 40, 1},
    };
    for (const Row& r : rows) {
        auto d = ui::MainScreenAnimated::drawFor(r.unit);
        EXPECT_EQ(d.level, r.level) << r.unit;
        EXPECT_EQ(d.specialStep, r.step) << r.unit;
    }
}

TEST_F(MainMenuTest, GatesFollowTheProfileLevel) {
    // What each gated control does at a level: the gate popup, or the target asked for.
    struct Row {
        // The rows stand on both sides of each threshold: team management and multiplayer open at
        // level 3, the cup at 5, and from 6 the arcade button no longer goes to the tutorial but
        // asks through a popup.
        unsigned level;
        bool teamGated, cupGated;
        Target play;  // Options stands for the progression popup
    } rows[] = {
        {1, true, true, Target::Tutorial},   {2, true, true, Target::Tutorial},
        {3, false, true, Target::Tutorial},  {4, false, true, Target::Tutorial},
        {5, false, false, Target::Tutorial}, {6, false, false, Target::Options},
        {40, false, false, Target::Options},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("level " + std::to_string(r.level));
        start(r.level);
        ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
        auto* m = menu();
        EXPECT_EQ(m->manageButton()->subMessage() != nullptr, r.teamGated);
        EXPECT_EQ(m->multiButton()->subMessage() != nullptr, r.teamGated);
        EXPECT_EQ(m->worldCupButton()->subMessage() != nullptr, r.cupGated);
        EXPECT_EQ(m->arcadeButton()->subMessage(), nullptr);

        // Presses one button and checks one of two outcomes: a gated button raises the gate popup
        // and asks for nothing, an open one asks once for its target with the player's level. An
        // ASSERT that fails in here leaves only the lambda, not the test.
        auto press = [&](ui::MenuButton* b, bool gated, Target target) {
            asked.clear();
            click(b);
            if (gated) {
                EXPECT_TRUE(m->gatePopup()->onRoot()) << "the gate popup";
                EXPECT_TRUE(asked.empty());
                // Taken down again, because the next press of an open button expects the gate
                // popup to be off the root.
                m->gatePopup()->hide();
            } else {
                EXPECT_FALSE(m->gatePopup()->onRoot());
                ASSERT_EQ(asked.size(), 1u);
                EXPECT_EQ(asked[0].first, target);
                EXPECT_EQ(asked[0].second, static_cast<int>(r.level));
                // No screen for it here: the menu says so and stays.
                ASSERT_NE(m->lastPopup(), nullptr);
                m->lastPopup()->hide();
            }
            // Some frames pass so that a change of screen started by the press would show; the
            // same menu object must still be there.
            frames(10);
            EXPECT_EQ(menu(), m) << "the menu is still up";
        };
        press(m->manageButton(), r.teamGated, Target::TeamManagement);
        press(m->multiButton(), r.teamGated, Target::Multiplayer);
        press(m->worldCupButton(), r.cupGated, Target::CupTeamChoice);
        asked.clear();
        // Not sent through press(): this button has no gate, and at higher levels a popup stands
        // between the click and the target.
        click(m->arcadeButton());
        if (r.play == Target::Options) {
            EXPECT_TRUE(asked.empty()) << "the progression popup asks first";
            ASSERT_NE(m->lastPopup(), nullptr);
            ASSERT_EQ(m->lastPopup()->buttons().size(), 2u);
            // The second of the two buttons is the one that leads on to the story match.
            m->lastPopup()->buttons()[1]->dispatchEventWith(ui::Button::EVENT_CLICK);
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].first, Target::StoryMatch);
        } else {
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].first, r.play);
        }
        // The menu goes with its run. `demo` is then set to null so that menuShown(), which looks
        // at it on the next round, does not follow a pointer to the old screen.
        run.reset();
        asked.clear();
        demo = nullptr;
    }
}

// The layout audit over the menu as the game shows it: it reads the menu's own buttons and
// captions, and names the one pushed half under the stage's bottom with its bounds.
TEST_F(MainMenuTest, TheLayoutAuditNamesAShownButtonPastTheStage) {
    start(6);
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    auto lower = [](std::string s) {
        // The cast to unsigned char matters: std::tolower is undefined for a negative char, which
        // the bytes of accented letters can be.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // Keeps only the findings that quote the caption "rate", in any letter case. The quotes keep
    // out longer words that merely contain it.
    auto aboutRate = [&](const std::vector<std::string>& findings) {
        std::vector<std::string> out;
        for (const auto& f : findings)
            if (lower(f).find("\"rate\"") != std::string::npos) out.push_back(f);
        return out;
    };
    platform::Stage& stage = platform::DisplayFramework::instance().stage();
    // The button has no finding before it is moved, so those found afterwards come from the move.
    EXPECT_TRUE(aboutRate(platform::LayoutAudit::run(stage)).empty());

    ui::MenuButton* rate = menu()->rateButton();
    platform::Rectangle b = rate->getBounds(&stage);
    // Puts the button's middle on the stage's bottom edge. The distance is measured on the stage
    // and divided by the scale between the stage and the button's parent, because y counts in the
    // parent's units. With a stage 640 high and a button at 560 that is 60 high there but 120 in
    // its parent, the distance is 640 - 560 - 30 = 50, the scale 0.5, and y grows by 100.
    rate->setY(rate->y() + (stage.stageHeight() - b.y - b.height / 2) / (b.height / rate->height()));
    auto found = aboutRate(platform::LayoutAudit::run(stage));
    ASSERT_FALSE(found.empty());
    // The move may bring several findings about the button; one of them has to say that it runs
    // past the stage.
    bool past = false;
    for (const auto& f : found) past = past || f.find("runs past the stage") != std::string::npos;
    EXPECT_TRUE(past) << found.front();
}

// At level 1 three buttons carry their gate's level line; in Portuguese it was squeezed to 7 px
// capitals. In every language the audit finds nothing on the menu.
TEST_F(MainMenuTest, TheGateHintsAreReadableInEveryLanguage) {
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        SCOPED_TRACE(locale);
        start(1, -1, locale);
        ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
        // Makes sure that a gate hint is really up; without one the audit would pass without
        // having looked at the text this test is about.
        ASSERT_NE(menu()->worldCupButton()->subMessage(), nullptr);
        EXPECT_EQ(platform::LayoutAudit::run(platform::DisplayFramework::instance().stage()),
                  std::vector<std::string>{});
        run.reset();
        demo = nullptr;
    }
}

// The captions of the buttons without a picture keep inside their face's outline: on a tablet
// German's two lines "MEHR SPIELER" reached the frame's bottom edge.
TEST_F(MainMenuTest, ThePlainCaptionsKeepInsideTheirFrames) {
    for (const char* locale : {"en_EN", "de_DE"}) {
        SCOPED_TRACE(locale);
        // The fixture's app is already running at another size, so it is stopped before one of
        // tablet size is started.
        stop();
        // The class name is needed: the start() of this fixture hides the base class's function of
        // the same name.
        testsupport::HeadlessApp::start(true, 1024, 768);
        start(6, -1, locale);
        ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
        for (ui::MenuButton* b : {menu()->multiButton(), menu()->rateButton()}) {
            ui::Button* button = b->button();
            // Both parts are asserted because their bounds are read right after, through the
            // pointers.
            ASSERT_NE(button->viewMc(), nullptr);
            ASSERT_NE(button->flattenedTf(), nullptr);
            const auto frame = button->viewMc()->getBounds(nullptr);
            const auto caption = button->flattenedTf()->getBounds(nullptr);
            // The face's outline ends some 6 units inside the frame; its lip takes the lowest 8.
            const double unit = frame.height / button->viewMc()->getBounds(button).height;
            EXPECT_GE(caption.y, frame.y + 6 * unit);
            EXPECT_LE(caption.bottom(), frame.bottom() - (8 + 6) * unit);
        }
        run.reset();
        demo = nullptr;
    }
}

TEST_F(MainMenuTest, WithACupTeamChosenTheTournamentOpensTheBracket) {
    // At this level without a team the same button asks for the team choice; only the stored team
    // makes the difference here.
    start(5, 2);
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    click(menu()->worldCupButton());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, Target::CupTournament);
}

TEST_F(MainMenuTest, LeavingShowsExactlyTheTarget) {
    ui::Screen* target = nullptr;
    // The maker also leaves the created screen in `target`, which is how the test later knows that
    // this very object is shown.
    targets[Target::TeamManagement] = [&] { return target = ui::Screen::create<ui::Screen>(); };
    start(3);
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    auto* m = menu();
    click(m->manageButton());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(m->event(), ui::StartScreenAnimated::QUIT_CLICKED);
    ASSERT_TRUE(until([&] { return ui::Screen::currentScreen() == target; }, 60));
    // More frames than the change needs, to give a second change of screen the time to turn up and
    // fail the next checks.
    frames(30);
    EXPECT_EQ(ui::Screen::currentScreen(), target);
    EXPECT_EQ(ui::Screen::queue().size(), 1u) << "no second main menu waits behind it";
    EXPECT_TRUE(target->onRoot());
    EXPECT_EQ(app::MatchRun::current(), nullptr) << "the demo match is gone";
    // The demo may be freed by now, so isKept() is asked with the pointer alone first, and
    // isDisposed() is called only on a screen that is still held.
    EXPECT_TRUE(!ui::Screen::isKept(demo) || demo->isDisposed());
}

TEST_F(MainMenuTest, TheDemoNeverKicksOffAndShowsNoNamesClockOrControls) {
    start(4);
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    const uint32_t clock = demo->session()->timer;
    // Twenty seconds at 60 frames a second, long enough for a match that had kicked off to move
    // its clock.
    frames(1200);
    EXPECT_EQ(demo->session()->timer, clock) << "the match clock stays paused";
    EXPECT_EQ(demo->gameState(), ui::GameScreen::SUSPENDED);
    EXPECT_FALSE(demo->canPause());
    EXPECT_FALSE(demo->scorePanel()->visible());
    EXPECT_FALSE(demo->controlGui()->visible());
    EXPECT_EQ(demo->playerSelector(), nullptr) << "no markers";
    EXPECT_EQ(demo->autoOffButton(), nullptr);
    EXPECT_EQ(demo->session()->scores()[0] + demo->session()->scores()[1], 0u);
    for (gameplay::Team* side : {demo->upTeam(), demo->downTeam()})
        for (gameplay::Player* p : side->allPlayers())
            if (p->playerName()) {
                // Players without a name view are passed over; where there is one, it must be
                // hidden.
                EXPECT_FALSE(p->playerName()->visible());
            }
    EXPECT_EQ(menu()->event(), "") << "still the menu";
    EXPECT_EQ(controller::Ambient::sound(), controller::Ambient::qualifiedName("MainTheme"));
}

// Every visit to the main menu loads its art again: the demo leaves out what only a played
// match shows (portraits, the pause menu, the coins won).
TEST_F(MainMenuTest, TheDemoRegistersNoneOfTheMatchSupplements) {
    start(4);
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    auto& assets = view::AssetsManager::instance();
    // Both teams are gone through, since a portrait registered for either side would be loaded
    // with the menu.
    for (const model::UserTeamData* team : {demo->myTeam(), demo->otherTeam()})
        for (const auto& p : team->players())
            EXPECT_FALSE(assets.isRegistered(p->id() + "_portrait")) << p->id();
    EXPECT_FALSE(assets.isRegistered(demo->myTeam()->id() + "_portraitShirt"));
    for (const char* name : {"bgPattern", "falllingAnim", "bouncingAnim", "goldBalance", "goldPiston"})
        EXPECT_FALSE(assets.isRegistered(name)) << name;
    // This also keeps the checks above honest: with nothing registered at all they would hold for
    // the wrong reason.
    EXPECT_TRUE(assets.isRegistered("ball")) << "the pitch's own art is there";
}

TEST_F(MainMenuTest, AtLevelOneTheTeamIsTheFirstUseTeam) {
    start(1);
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    EXPECT_EQ(model::Cache::instance().user()->team()->name(), "gold wings");
    EXPECT_TRUE(menu()->rateButton()->visible());
}

TEST_F(MainMenuTest, RateOnTheDesktopSaysTheServiceIsUnavailableAndIsHiddenOnceRated) {
    start(2);
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    // Read before the click, so that the comparison after it shows whether the click paid
    // anything.
    const int32_t gp = model::Cache::instance().user()->gp();
    click(menu()->rateButton());
    ASSERT_NE(menu()->lastPopup(), nullptr);
    EXPECT_EQ(model::Cache::instance().user()->gp(), gp) << "no reward on the desktop";
    run.reset();
    demo = nullptr;

    start(2);
    // Set after start() but before the frames that bring the menu in, so the menu comes up with
    // the rating already in the profile.
    model::Cache::instance().user()->rateApps();
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    EXPECT_FALSE(menu()->rateButton()->visible());
}

// The gated buttons say from which level in letters a player reads (they were some 7 px tall along
// the buttons' bottom edges), inside their buttons and over none of what the button shows (a two-line
// "NIVEAU 3 REQUIS" covered half the team button's picture); rate and multi player stand on the
// stage, not cut by its bottom. In every language.
TEST_F(MainMenuTest, GateHintsReadAndTheBottomButtonsStandOnTheStage) {
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        SCOPED_TRACE(locale);
        recordTargets();
        // Unlike start(), this maker sets only the level and leaves the cup team as the profile
        // has it.
        run = std::make_unique<app::MatchRun>(1, locale, 3, [this](int) {
            model::Cache::instance().user()->setLevel(1);
            demo = ui::Screen::create<ui::MainScreenAnimated>(true);
            return demo;
        });
        ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
        auto* m = menu();
        // The stage's height is also the lowest y a button may reach, as getBounds(nullptr)
        // measures on the whole display and not in the parent.
        const double H = stage().stageHeight();
        for (ui::MenuButton* b : {m->rateButton(), m->multiButton()})
            EXPECT_LE(b->getBounds(nullptr).bottom(), H) << "cut by the stage's bottom";
        for (ui::MenuButton* b : {m->manageButton(), m->multiButton(), m->worldCupButton()}) {
            platform::DisplayObject* hint = b->subMessage();
            ASSERT_NE(hint, nullptr);
            const auto h = hint->getBounds(nullptr);
            const auto button = b->getBounds(nullptr);
            EXPECT_GE(h.height, 14) << "a readable hint";
            EXPECT_GE(h.x, button.x);
            EXPECT_LE(h.right(), button.right());
            EXPECT_LE(h.bottom(), button.bottom());
            // What counts as the face depends on the button: its picture where it has one,
            // otherwise its flattened caption.
            platform::DisplayObject* shown = b->picture() ? b->picture() : b->button()->flattenedTf();
            ASSERT_NE(shown, nullptr);
            const auto face = shown->getBounds(nullptr);
            // The face has to end where the hint begins or above it, so the two may touch but not
            // overlap.
            EXPECT_LE(face.bottom(), h.y) << "the hint over the button's face";
            EXPECT_GE(face.y, button.y + 3) << "the face on the frame's top edge";
        }
        run.reset();
        demo = nullptr;
    }
}

TEST_F(MainMenuTest, ScreenshotOfTheMenuHasNoMissingArt) {
    start(6);
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    // Two more frames after the slide, so that the picture is taken of the menu at rest.
    frames(2);
    auto shot = stage().renderToBitmap();
    // The picture is written only when the variable names a directory; the checks below work on
    // the bitmap in memory either way.
    if (const char* dir = std::getenv("TARVOLO_ART_PREVIEW"))
        platform::ImageCodec::writePng(shot, std::filesystem::path(dir) / "mainMenu.png");
    int magenta = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // The mask keeps the three colour bytes and drops the top one, so a magenta pixel is
            // counted whatever stands there. Art that used pure magenta itself would fail this
            // test too.
            uint32_t c = shot.pixel(x, y) & 0xffffff;
            if (c == 0xff00ff) ++magenta;
        }
    EXPECT_EQ(magenta, 0);
    // The play icon's green in the middle of the play button.
    auto* play = menu()->arcadeButton();
    platform::Rectangle b = play->getBounds(nullptr);
    // The sample is taken 20 pixels left of the button's centre and at half its height. Moving or
    // resizing the icon can bring another colour under this point.
    uint32_t c =
        shot.pixel(static_cast<int>(b.x + b.width / 2 - 20), static_cast<int>(b.y + b.height / 2)) & 0xffffff;
    // The shift picks the middle byte, the green one: a colour of 0x30c040 gives 0xc0, which is
    // 192 and passes.
    EXPECT_GT((c >> 8) & 0xff, 150u) << std::hex << c;
}

// The settings gear opens the options popup over the menu: a choice is saved and the sound follows
// at once; Back only closes the popup.
TEST_F(MainMenuTest, SettingsOpenTheOptionsWhoseChoicesAreSaved) {
    start(6);
    // Comes after start(), because start() puts its recorders into the same navigation table and
    // would replace the real targets if it ran later.
    app::MenuTargets::install();
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    // The gear is the second child of the settings holder. If the order of the children changes,
    // the cast gives null or another button is pressed.
    auto* gear = dynamic_cast<ui::Button*>(
        static_cast<platform::DisplayObjectContainer*>(menu()->settingsButton())->getChildAt(1));
    ASSERT_NE(gear, nullptr);
    gear->dispatchEventWith(ui::Button::EVENT_CLICK);
    frames(1);
    ui::OptionsPopup* options = nullptr;
    auto* root = ui::Screen::root();
    // The menu hands out no pointer to this popup, so it is searched for among the root's
    // children; the loop ends at the first one found.
    for (int i = 0; i < root->numChildren() && !options; ++i)
        options = dynamic_cast<ui::OptionsPopup*>(root->getChildAt(i));
    ASSERT_NE(options, nullptr);
    // The chosen setting is drawn at full alpha and the other at half; the two swap when sound is
    // turned off below.
    EXPECT_DOUBLE_EQ(options->soundOnButton()->alpha(), 1);
    options->soundOffButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    EXPECT_EQ(model::Cache::instance().user()->audio(), "mute");
    EXPECT_TRUE(kw::SoundManager::instance().soundMuted());
    EXPECT_DOUBLE_EQ(options->soundOffButton()->alpha(), 1);
    EXPECT_DOUBLE_EQ(options->soundOnButton()->alpha(), 0.5);
    // Opens the store by its name and reads the value there, so a change that only reached the
    // session object in memory would not pass.
    auto opened = platform::LocalStore::open(mobile::MobileClientCache::STORE_NAME);
    EXPECT_EQ(opened.store->get(model::UserSession::KEY)["audio"], "mute") << "saved at once";
    // Taken before the click on Back, while the popup surely lives. The weak pointer does not keep
    // it alive and can tell later whether it is gone.
    std::weak_ptr<ui::Screen*> life = options->handle();
    options->backButton()->dispatchEventWith(ui::Button::EVENT_CLICK);
    frames(1);
    // Hidden popups are freed: only the handle may be asked.
    if (auto alive = life.lock()) {
        // A popup that still exists may be off the root or disposed; only one that is both shown
        // and undisposed is wrong.
        EXPECT_FALSE((*alive)->onRoot() && !(*alive)->isDisposed());
    }
    // Goes through the whole root by type and never touches `options`, which may point to a freed
    // popup by now.
    for (int i = 0; i < root->numChildren(); ++i) {
        EXPECT_EQ(dynamic_cast<ui::OptionsPopup*>(root->getChildAt(i)), nullptr);
        EXPECT_EQ(dynamic_cast<ui::PauseScreen*>(root->getChildAt(i)), nullptr) << "no match to go back to";
    }
    EXPECT_NE(menu(), nullptr) << "the menu is still up";
    // Takes the real targets out again, since the table is shared by all tests in the process.
    app::MenuTargets::uninstall();
}

// Team management's back leads where its table says once the game's menus are installed: a map
// before it gives a new story map (on the step it was opened for), a match its next match.
TEST_F(MainMenuTest, TeamManagementBackReachesEveryDestinationOfItsTable) {
    start(6);
    app::MenuTargets::install();
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    auto& d = ui::ManageScreen::destinations();
    // Asserted together before use, because the calls below go through these entries and an unset
    // one could not be called.
    ASSERT_TRUE(d.mainMenu && d.specialWorldMap && d.storyMap && d.isMapScreen && d.isDemoMatch &&
                d.nextMatch);
    // Never displayed: it only plays the screen that came before team management, from which the
    // way back is chosen.
    auto* map = ui::Screen::create<ui::ArcadeScreen>(false, 6, true);
    EXPECT_EQ(ui::ManageScreen::backDestination(map, nullptr), ui::ManageScreen::Back::StoryMap);
    // The menu stands over a match too, but that is the demo, so the way back is the main menu and
    // not a next match.
    EXPECT_EQ(ui::ManageScreen::backDestination(menu(), nullptr), ui::ManageScreen::Back::MainMenu)
        << "the demo match has no next match";
    // Calls the table's own entry with step 10 and checks that a story map comes out;
    // backDestination() above only names the place.
    ui::Screen* onStep = d.storyMap(10);
    EXPECT_NE(dynamic_cast<ui::ArcadeScreen*>(onStep), nullptr);
    // Neither map was displayed, so the test disposes of both itself and lets a frame pass before
    // the targets are removed.
    map->dispose();
    onStep->dispose();
    frames(1);
    app::MenuTargets::uninstall();
}

// Holding the cup's trophy for a second and a half switches the cup's made-up player names, and a
// popup says which way; the choice is on disk, and the hold does not open the cup. Held again, the
// names switch back.
TEST_F(MainMenuTest, HoldingTheTrophySwitchesTheCupsMadeUpNamesAndThePopupSaysWhich) {
    start(5);
    ASSERT_TRUE(until([&] { return menuShown(); }, 1500));
    model::UserSession& user = *model::Cache::instance().user();
    ASSERT_TRUE(user.useFakePlayerName()) << "a new profile shows the made-up names";
    // Kept as a reference to the shared data, so name() can be asked again after each hold and
    // answers by the setting of that moment.
    const model::WorldCupPlayerData& player = *model::WorldCupPlayersData::brazil_players()[0];
    const std::string madeUp = player.name();

    struct Hold {
        bool fake;
        const char* says;
    };
    // The order counts: a new profile starts with made-up names, so the first hold must turn them
    // off and the second on again.
    const Hold holds[] = {{false, "The world cup shows the players' real names."},
                          {true, "The world cup shows made-up player names."}};
    ui::Button* trophy = menu()->worldCupButton()->button();
    auto& display = platform::DisplayFramework::instance();
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.says);
        const auto bounds = trophy->getBounds(nullptr);
        // The touch goes to the middle of the trophy through the display, not by a sent click
        // event, because the length of the press is what is tested.
        const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height / 2;
        display.injectTouch(0, platform::TouchPhase::Began, x, y);
        frames(80);  // 1.33 s: not yet a hold
        EXPECT_EQ(user.useFakePlayerName(), !h.fake);
        // Makes 100 frames in all, about 1.67 s, which is past the second and a half. The finger
        // is still down while they run.
        frames(20);
        display.injectTouch(0, platform::TouchPhase::Ended, x, y);
        // Lets the end of the touch be handled. If the release were taken for a tap, the cup would
        // be asked for and `asked` would not be empty at the end.
        frames(2);
        EXPECT_EQ(user.useFakePlayerName(), h.fake);
        ui::GenericPopup* popup = menu()->lastPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->title(), "Player names");
        EXPECT_EQ(popup->description(), h.says);
        // The same player is asked both times: the first hold must change his name, the second
        // must give back exactly the one noted at the start.
        if (h.fake)
            EXPECT_EQ(player.name(), madeUp);
        else
            EXPECT_NE(player.name(), madeUp) << "the real name";
        std::ifstream in(dataDir() / "user.json");
        // With false as the last argument a broken file throws nothing but gives a discarded
        // value, which the next line catches as not being an object.
        const auto stored = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(stored.is_object());
        EXPECT_EQ(stored["user"]["use_fake_name"], h.fake);
        ASSERT_FALSE(popup->buttons().empty());
        popup->buttons()[0]->dispatchEventWith(ui::Button::EVENT_CLICK);
        // The popup has to be gone before the next round, so that the one read there is new and
        // does not lie over the trophy when it is touched.
        ASSERT_TRUE(until([&] { return menu()->lastPopup() == nullptr; }, 120));
    }
    // The recorders set by start() are still in place here, so an empty list covers both holds and
    // the closing of both popups.
    EXPECT_TRUE(asked.empty()) << "a hold is no tap: the cup stays shut";
}

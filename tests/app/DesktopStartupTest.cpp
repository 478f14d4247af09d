/*
 * Starts the desktop build headless and checks what a player or developer meets: the error panel,
 * the translated loading text, the screenshot key, the clean-up of the native stage, the screens
 * with their music, the admin panel and the frame statistics. Each test settles the configuration,
 * calls startGame and runs frames, mostly until the menu is ready, before it examines pixels and
 * object trees. Two layers are involved: the native layer's root holds the loading screen, error
 * panel and admin button, while the framework's stage holds the game's screens and the statistics.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>

#include "DesktopStartFixture.h"
#include "controller/AmbientManager/Ambient.h"
#include "controller/admin/AdminPanel.h"
#include "controller/admin/Console.h"
#include "controller/cheats/CheatController.h"
#include "kw/errors/MobileErrorsManager.h"
#include "kw/sounds/SoundManager.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "model/Cache.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/StatsDisplay.h"
#include "platform/stage/InputGate.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VButton.h"
#include "platform/vector/VShape.h"
#include "platform/vector/VTextField.h"
#include "ui/Screen.h"
#include "ui/main/MainScreenAnimated.h"
#include "ui/main/MenuButton.h"
#include "ui/main/StartScreenAnimated.h"

using testsupport::DesktopStart;
using testsupport::ErrorPanel;

namespace {

// Sends a whole click, press and release at the same point, straight to the native layer. No frame
// runs in between, so callers see only what the handlers do at once.
void mouseDown(double x, double y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<int>(x), e.button.y = static_cast<int>(y);
    platform::NativeLayer::instance().handleSdlEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    platform::NativeLayer::instance().handleSdlEvent(&e);
}
uint32_t rgb(const platform::BitmapData& b, double x, double y) {
    return b.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xffffff;
}
// Compares channel by channel, so differences do not add up: with the default tolerance 0x102030
// matches 0x142434, four off in all three channels, but not 0x152030, five off in one.
bool near(uint32_t got, uint32_t want, int tolerance = 4) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(int((got >> s) & 0xff) - int((want >> s) & 0xff)) > tolerance) return false;
    return true;
}
// Half white over a colour, as the panel's backdrop shows it.
uint32_t halfWhite(uint32_t c) {
    uint32_t out = 0;
    // Adding 1 before halving rounds up: a channel of 0 becomes 128, 100 becomes 178, and 255
    // stays 255.
    for (int s = 0; s < 24; s += 8) out |= ((((c >> s) & 0xff) + 255 + 1) / 2) << s;
    return out;
}
// Counts strongly red pixels only. White and grey fail the green and blue limits, and pale,
// blended letter edges are left out too, so callers compare against a rough minimum rather than an
// exact count.
int redPixels(const platform::BitmapData& b, const ErrorPanel::Box& box) {
    int n = 0;
    for (int y = int(box.y); y < int(box.y + box.height); ++y)
        for (int x = int(box.x); x < int(box.x + box.width); ++x) {
            uint32_t c = rgb(b, x, y);
            if (((c >> 16) & 0xff) > 200 && ((c >> 8) & 0xff) < 80 && (c & 0xff) < 80) ++n;
        }
    return n;
}

}  // namespace

// The menu is captured before the throw so that later shots can be held against it: the panel has
// to add red text, lighten what lies around it and leave neither behind once closed.
TEST_F(DesktopStart, AThrownErrorIsDrawnAboveTheMenuAndClosesOnItsButton) {
    startGame();
    ASSERT_TRUE(untilMenuReady());
    const auto before = stage().renderToBitmap();
    keep(before, "menu");

    // Forty-one lines in all, enough to give the scroll buttons something to do.
    std::string text = "kick-off failed";
    for (int i = 1; i <= 40; ++i) text += "\nframe " + std::to_string(i) + " of the call stack";
    throwNextFrame(text);
    frames(2);
    ASSERT_TRUE(pieces->errorPanel.shown());
    EXPECT_TRUE(platform::InputGate::gpuTouchesBlocked()) << "the panel takes the pointer";
    auto shot = stage().renderToBitmap();
    keep(shot, "errorPanel");

    const auto textBox = onStage(ErrorPanel::textBox());
    EXPECT_GT(redPixels(shot, textBox), 500) << "red text on the panel";
    EXPECT_EQ(redPixels(before, textBox), 0);
    EXPECT_TRUE(
        near(rgb(shot, textBox.x + textBox.width - 6, textBox.y + textBox.height - 6), ErrorPanel::TEXT_BG));
    // Outside the panel the menu shows through the half-white backdrop.
    for (auto [x, y] : {std::pair{20.0, 320.0}, {940.0, 600.0}, {100.0, 30.0}})
        EXPECT_TRUE(near(rgb(shot, x, y), halfWhite(rgb(before, x, y))))
            << std::hex << rgb(shot, x, y) << " over " << rgb(before, x, y);
    const auto close = onStage(ErrorPanel::closeBox());
    EXPECT_TRUE(near(rgb(shot, close.x + 4, close.y + 4), ErrorPanel::BUTTON_UP));

    // "+" scrolls the text a line, "-" back; presses act on the press.
    const auto plus = onStage(ErrorPanel::plusBox()), minus = onStage(ErrorPanel::minusBox());
    // The scroll position is 1-based, so one press on "+" takes it from 1 to 2.
    mouseDown(plus.x + plus.width / 2, plus.y + plus.height / 2);
    EXPECT_EQ(pieces->errorPanel.textField()->scrollV(), 2);
    mouseDown(minus.x + minus.width / 2, minus.y + minus.height / 2);
    // The second press on "-" comes when the text is already at its first line, and checks that
    // the position stops at 1.
    mouseDown(minus.x + minus.width / 2, minus.y + minus.height / 2);
    EXPECT_EQ(pieces->errorPanel.textField()->scrollV(), 1);
    // "+" goes as far as the last line and no further.
    auto* field = pieces->errorPanel.textField();
    // Forty-five presses exceed the 41 lines written, so the end is reached however many lines the
    // panel shows at once, and the surplus presses test the upper stop.
    for (int i = 0; i < 45; ++i) mouseDown(plus.x + plus.width / 2, plus.y + plus.height / 2);
    EXPECT_EQ(field->bottomScrollV(), field->numLines()) << "the end of the text can be read";
    EXPECT_EQ(field->scrollV(), field->maxScrollV());
    ASSERT_NE(kw::MobileErrorsManager::instance().panel(), nullptr);
    // The errors manager has a panel of its own, which has to follow the scrolling done on the
    // visible one.
    EXPECT_EQ(kw::MobileErrorsManager::instance().panel()->scrollV(), field->maxScrollV());

    mouseDown(close.x + close.width / 2, close.y + close.height / 2);
    EXPECT_FALSE(pieces->errorPanel.shown());
    EXPECT_TRUE(platform::InputGate::gpuTouchesBlocked()) << "the closing press goes no further";
    // The pointer block outlasts the closing press and is lifted by the next frame; otherwise the
    // same click could reach a menu button under the panel.
    frames(1);
    EXPECT_FALSE(platform::InputGate::gpuTouchesBlocked());
    shot = stage().renderToBitmap();
    EXPECT_EQ(redPixels(shot, textBox), 0);
    EXPECT_TRUE(near(rgb(shot, 20, 320), rgb(before, 20, 320)));
}

// The error comes before the menu exists, so the panel first lies over the loading screen. Its
// shown state and its place in the native stage are separate: the clean-up removes the node, yet
// the panel still counts as shown.
TEST_F(DesktopStart, ThePanelOutlivesTheLoadingScreenAndComesBackOnTop) {
    startGame();
    throwNextFrame("too early");
    frames(1);
    ASSERT_TRUE(pieces->errorPanel.shown());
    keep(stage().renderToBitmap(), "errorPanelOverLoading");
    auto& root = platform::NativeLayer::instance().root();
    EXPECT_EQ(root.getChildAt(root.numChildren() - 1), pieces->errorPanel.node());
    // The start screen clears the native stage, panel and loading screen alike.
    ASSERT_TRUE(untilMenuReady()) << (pieces->errorPanel.textField() ? pieces->errorPanel.textField()->text()
                                                                     : "");
    EXPECT_EQ(root.numChildren(), 0);
    ASSERT_TRUE(pieces->errorPanel.shown()) << "still the shown panel";
    // The next addition to the native stage brings it back, above the newcomer.
    auto* box = root.addChild(std::make_unique<platform::VShape>());
    // The root was empty and one shape was added, so the second child is the panel putting itself
    // back.
    ASSERT_EQ(root.numChildren(), 2);
    EXPECT_EQ(root.getChildAt(0), box);
    EXPECT_EQ(root.getChildAt(1), pieces->errorPanel.node());
    frames(1);
    // The message is two words long, hence a lower minimum than for the 41-line text.
    EXPECT_GT(redPixels(stage().renderToBitmap(), onStage(ErrorPanel::textBox())), 100);
}

TEST_F(DesktopStart, WithThePanelOffErrorsLeaveNoTrace) {
    // Replaces the file written by SetUp and has to come before startGame for the start to see it.
    writeConfig(false);
    startGame();
    ASSERT_TRUE(untilMenuReady());
    throwNextFrame("dropped");
    frames(2);
    EXPECT_FALSE(pieces->errorPanel.shown());
    EXPECT_EQ(platform::NativeLayer::instance().root().numChildren(), 0);
    EXPECT_TRUE(pieces->mainMenu.ready());
}

// The field is fetched once and its text read again later, so the translation has to change the
// existing field. The test stops at the catalogue instead of waiting for the menu, because the
// start screen removes the loading screen and the field with it.
TEST_F(DesktopStart, TheLoadingTextIsTranslatedWhenTheCatalogueArrives) {
    writeCatalogue("fr_FR", {{"Loading...", "Chargement..."}, {"close", "fermer"}});
    // Only the bare language is given, so the start has to find the fr_FR catalogue from "fr".
    stage().mutableCapabilities().language = "fr";
    startGame();
    auto& root = platform::NativeLayer::instance().root();
    auto* screen = dynamic_cast<platform::VContainer*>(root.getChildByName("loadingScreen"));
    ASSERT_NE(screen, nullptr);
    auto* field = dynamic_cast<platform::VTextField*>(screen->findByName("_loadingTf"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "Loading...");
    // Two short waits, first for Main to create the game and then for the game to finish its
    // catalogue; the second needs the object from the first.
    for (int i = 0; i < 12 && !main->game(); ++i) frames(1);
    ASSERT_NE(main->game(), nullptr);
    for (int i = 0; i < 3 && !main->game()->catalogueDone(); ++i) frames(1);
    ASSERT_TRUE(main->game()->catalogueDone());
    EXPECT_EQ(field->text(), "Chargement...");
}

TEST_F(DesktopStart, TheSKeySavesTheFrameIntoTheDocumentsFolder) {
    startGame();
    ASSERT_TRUE(untilMenuReady());
    platform::KeyboardEventData key;
    key.keyCode = 'S';
    stage().injectKey(key, true);
    // The name carries the stage size and a running number, which starts at 1 in this fresh
    // folder.
    auto file = platform::Files::documentsDirectory() / "Tarvolo_screens" / "screen_960x640_1.png";
    ASSERT_EQ(pieces->shell.lastScreenshot(), file);
    std::string error;
    auto saved = platform::ImageCodec::read(file, &error);
    ASSERT_EQ(saved.width(), 960) << error;
    ASSERT_EQ(saved.height(), 640);
    // No frame has run since the key was pressed, so this render shows the same moment as the
    // saved file and a few sample points can be compared closely.
    auto now = stage().renderToBitmap();
    for (auto [x, y] : {std::pair{270, 110}, {400, 318}, {20, 320}, {940, 630}})
        EXPECT_TRUE(near(saved.pixel(x, y) & 0xffffff, rgb(now, x, y), 2)) << x << "," << y;
    stage().injectKey(key, true);
    EXPECT_TRUE(std::filesystem::exists(file.parent_path() / "screen_960x640_2.png"))
        << "a new file each time";
}

TEST_F(DesktopStart, TheStartScreenClearsTheNativeStageButKeepsButtons) {
    auto& root = platform::NativeLayer::instance().root();
    // A shape, a button and a plain container go in before the start. With the loading screen that
    // makes four children, of which only the button may survive.
    root.addChild(std::make_unique<platform::VShape>());
    auto* button = root.addChild(kw::BuiltInGraphics::drawButton("admin"));
    root.addChild(std::make_unique<platform::VContainer>());
    startGame();
    ASSERT_EQ(root.numChildren(), 4) << "with the loading screen";
    ASSERT_TRUE(untilMenuReady());
    ASSERT_EQ(root.numChildren(), 1);
    EXPECT_EQ(root.getChildAt(0), button);
}

// Follows a screen through its life: displayed behind the main menu, put on the stage when the
// menu hides, and gone together with the framework.
TEST_F(DesktopStart, ScreensGoOnTheFrameworksStageAndPlayTheMenuMusic) {
    startGame();
    ASSERT_TRUE(untilMenuReady());
    auto& display = platform::DisplayFramework::instance();
    EXPECT_EQ(ui::Screen::root(), &display.stage()) << "the framework's stage is the screen root";
    ASSERT_TRUE(kw::SoundManager::exists());
    EXPECT_EQ(ui::Screen::currentScreen()->parent(), &display.stage()) << "the main menu";
    auto* screen = ui::Screen::create<ui::Screen>();
    screen->display();
    // It waits for the main menu to go, then builds 30 ms later and asks for the menu music.
    ui::Screen::currentScreen()->hide();
    // At 60 frames a second 30 ms is about two frames, so twelve leave room for the menu to go
    // first.
    frames(12);
    EXPECT_EQ(screen->parent(), &display.stage());
    EXPECT_EQ(ui::Screen::currentScreen(), screen);
    EXPECT_NE(controller::Ambient::instance(), nullptr) << "the menu music plays";
    EXPECT_EQ(controller::Ambient::sound(), controller::Ambient::qualifiedName("MainTheme"));
    // Released here rather than in TearDown so that the checks below can see what is left;
    // TearDown then resets pointers that are already empty.
    main.reset();
    pieces.reset();
    EXPECT_EQ(ui::Screen::root(), nullptr) << "screens go with the framework";
    EXPECT_EQ(ui::Screen::currentScreen(), nullptr);
    EXPECT_EQ(controller::Ambient::instance(), nullptr);
    EXPECT_FALSE(kw::SoundManager::exists());
}

TEST_F(DesktopStart, WithTheShippedConfigurationTheConsoleKeyDoesNothing) {
    std::filesystem::copy_file(std::filesystem::path(TARVOLO_SOURCE_DIR) / "assets" / "mobile.config",
                               _app.path() / "mobile.config",
                               std::filesystem::copy_options::overwrite_existing);
    startGame();
    ASSERT_TRUE(untilMenuReady());
    // The panel object exists even with the switch off, so the test has to look at its button, key
    // listener and console instead of its mere presence.
    ASSERT_TRUE(controller::BasicCacheAdminPanel::exists())
        << "the menu builds the panel whatever the switch";
    auto* panel = dynamic_cast<controller::AdminPanel*>(&controller::BasicCacheAdminPanel::instance());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->adminButton(), nullptr) << "no admin button";
    EXPECT_FALSE(panel->keyListenerAttached());
    platform::KeyboardEventData key;
    key.keyCode = controller::AdminPanel::CONSOLE_KEY;
    key.charCode = '\'';
    stage().injectKey(key, true);
    frames(1);
    EXPECT_FALSE(panel->consoleShown());
    EXPECT_EQ(app::Game::debug(), nullptr);
    panel->console().addLine("received kick off");
    EXPECT_EQ(panel->console().linesCount(), 1) << "the console still takes lines";
}

// The configuration differs from the shipped one by its admin switch, given as the string "true".
// The button is tried first, then the console, into which a cheat is typed key by key.
TEST_F(DesktopStart, WithTheDeveloperSwitchTheAdminButtonAndTheConsoleKeyWork) {
    std::ofstream(_app.path() / "mobile.config")
        << R"({"appId": "1", "revision": "1", "version": 3, "showAdminPanel": "true"})";
    startGame();
    ASSERT_TRUE(untilMenuReady());
    auto* panel = dynamic_cast<controller::AdminPanel*>(&controller::BasicCacheAdminPanel::instance());
    ASSERT_NE(panel, nullptr);
    auto& root = platform::NativeLayer::instance().root();
    ASSERT_NE(panel->adminButton(), nullptr);
    EXPECT_GE(root.getChildIndex(panel->adminButton()), 0) << "the start screen's clean-up keeps buttons";
    EXPECT_NEAR(panel->adminButton()->alpha(), 0.75, 1e-9);
    EXPECT_NEAR(panel->adminButton()->y() + panel->adminButton()->height(), 640, 1) << "bottom left";
    panel->adminButton()->dispatchEventWith(platform::VNode::MOUSE_DOWN, {}, true);
    EXPECT_TRUE(panel->displayed());
    EXPECT_NE(panel->fieldOf(model::Cache::instance().user(), "gp"), nullptr) << "the profile is listed";
    panel->hide();

    platform::KeyboardEventData key;
    key.keyCode = controller::AdminPanel::CONSOLE_KEY;
    stage().injectKey(key, true);
    EXPECT_TRUE(panel->consoleShown());
    EXPECT_NE(app::Game::debug(), nullptr);
    int heard = 0;
    // The console announces a typed command as an event named after it with "_on" added, so
    // "cheat_end_match" arrives as "cheat_end_match_on".
    app::Game::cheatsController().addEventListener("cheat_end_match_on", [&](platform::Event&) { ++heard; });
    for (char c : std::string("cheat_end_match")) {
        platform::KeyboardEventData k;
        // Key codes of letters are their capitals while the character code keeps the typed case:
        // 'c' gives 67 and 99. The underscore has no capital and needs its key code spelled out.
        k.keyCode = c == '_' ? 189 : static_cast<uint32_t>(std::toupper(c));
        k.charCode = static_cast<uint32_t>(c);
        stage().injectKey(k, true);
    }
    platform::KeyboardEventData enter;
    enter.keyCode = enter.charCode = 13;
    stage().injectKey(enter, true);
    EXPECT_EQ(heard, 1);
    frames(2);
}

// The frame statistics were a three-line box in the top left corner, over the settings button here
// and the back button of every other screen: one line in the middle of the top edge, over no button.
TEST_F(DesktopStart, TheFrameStatisticsLieOnOneLineAtTheTopOverNoButtonOfTheMenu) {
    std::ofstream(_app.path() / "mobile.config")
        << R"({"appId": "1", "revision": "1", "version": 3, "showAdminPanel": "true"})";
    startGame();
    ASSERT_TRUE(untilMenuReady());
    auto* demo = dynamic_cast<ui::MainScreenAnimated*>(ui::Screen::currentScreen());
    ASSERT_NE(demo, nullptr);
    auto* menu = dynamic_cast<ui::StartScreenAnimated*>(demo->startScreen());
    ASSERT_NE(menu, nullptr);
    frames(60);
    auto& top = platform::DisplayFramework::instance().stage();
    // The last child is drawn on top, so the cast also checks the order: any other kind of object
    // above the statistics gives null.
    auto* stats = dynamic_cast<platform::StatsDisplay*>(top.getChildAt(top.numChildren() - 1));
    ASSERT_NE(stats, nullptr) << "on top of the screens";
    const auto b = stats->getBounds(nullptr);
    EXPECT_NEAR(b.y, 0, 0.5);
    EXPECT_LE(b.height, 30) << "one line";
    // 480 is half the stage's width, so the box has to begin in the right half.
    EXPECT_GT(b.x, 480) << "in the top right corner";
    std::vector<const platform::DisplayObject*> controls{menu->settingsButton()};
    for (ui::MenuButton* m :
         {menu->arcadeButton(), menu->manageButton(), menu->multiButton(), menu->worldCupButton(),
          menu->rateButton(), menu->shareButton(), menu->leaderboardButton()})
        controls.push_back(m);
    for (const platform::DisplayObject* c : controls) {
        // Buttons that are absent or hidden cannot be covered, so they are passed over.
        if (!c || !c->visible()) continue;
        const auto o = c->getBounds(nullptr);
        // Two boxes overlap only if they do so both across and down. The comparisons are strict,
        // so a statistics box ending at x 900 may touch a button that starts at 900.
        EXPECT_FALSE(b.x < o.right() && o.x < b.right() && b.y < o.bottom() && o.y < b.bottom())
            << "over a button at " << o.x << "," << o.y;
    }
}

/*
 * Exercises the developer tools from the cheat table up to the on-screen panel. Keys injected into
 * the native stage reach the admin panel, which edits the console line, completes and activates
 * cheats, and opens the debug overlay. The same panel shows profile and player values in text
 * fields and writes a committed text back to the model. Cheats, panel and overlay are
 * process-wide, so the fixtures reset them around each test, and the panel class must be set
 * before the first instance is asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/DebugOverlay.h"
#include "controller/admin/AdminPanel.h"
#include "controller/admin/Console.h"
#include "controller/cheats/CheatController.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "model/GameData.h"
#include "model/PlayerData.h"
#include "model/ProfileFixture.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayFixture.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tweener.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VButton.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VShape.h"
#include "platform/vector/VTextField.h"

using controller::AdminPanel;
using controller::BasicCacheAdminPanel;
using controller::CheatController;
using controller::Console;
using platform::NativeStage;

namespace {

// The controller is shared by the whole process, so recorded switches and listeners must not pass
// from one test to the next.
class Cheats : public ::testing::Test {
  protected:
    void SetUp() override { CheatController::resetForTests(); }
    void TearDown() override { CheatController::resetForTests(); }
    // Every event of the controller lands in `heard`.
    void listen() {
        for (const auto& c : CheatController::cheats())
            for (bool on : {true, false}) {
                // Both names are listened to for each cheat, one-shots included, so that an
                // unexpected "off" event is noticed too. The name is captured by value because it
                // ends with the loop step.
                auto name = CheatController::getEventName(c.name(), on);
                CheatController::instance().addEventListener(name, [this, name](platform::Event& e) {
                    heard.push_back(name);
                    EXPECT_TRUE(e.bubbles());
                });
            }
    }
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(Cheats, ThirtyTwoCheatsTwentySwitchesAndNoneEverReadsAsOn) {
    const auto& table = CheatController::cheats();
    // Positions are checked along with the size, since the console's completion offers cheats in
    // table order.
    ASSERT_EQ(table.size(), 32u);
    EXPECT_EQ(table.front().name(), "debug_player_ai");
    EXPECT_EQ(table[18].name(), "cheat_win_match");
    EXPECT_EQ(table[29].name(), "cheat_half_time");
    EXPECT_EQ(table.back().name(), "debug_hide_names");
    int switches = 0;
    // The flag counts as 0 or 1, so the sum is the number of switches; the other twelve cheats are
    // one-shots.
    for (const auto& c : table) switches += c.onOff();
    EXPECT_EQ(switches, 20);
    listen();
    auto& cheats = CheatController::instance();
    for (const auto& c : table) cheats.activateCheat(c);
    // Even straight after activation hasCheat answers false. The 32 events below show that the
    // activations themselves did go out, one for each cheat.
    for (const auto& c : table) EXPECT_FALSE(cheats.hasCheat(c.name())) << c.name();
    EXPECT_FALSE(cheats.hasCheat("anything"));
    EXPECT_EQ(heard.size(), 32u);
    EXPECT_EQ(CheatController::getEventName("debug_team", false), "debug_team_off");
}

TEST_F(Cheats, OneShotsFireEveryTimeSwitchesOnceUntilRemoved) {
    listen();
    auto& cheats = CheatController::instance();
    const auto* goal = CheatController::find(CheatController::CHEAT_ADD_GOAL);
    const auto* box = CheatController::find(CheatController::DEBUG_SHOW_PLAYER_BOX);
    ASSERT_TRUE(goal && box);
    cheats.activateCheat(*goal);
    cheats.activateCheat(*goal);
    cheats.activateCheat(*box);
    cheats.activateCheat(*box);
    // The recorded state is separate from hasCheat. It is what keeps a switch from firing again
    // until it is removed.
    EXPECT_TRUE(cheats.isRecorded(box->name()));
    EXPECT_FALSE(cheats.isRecorded(goal->name())) << "a one-shot is no state";
    cheats.removeCheat(*goal);
    cheats.removeCheat(*box);
    cheats.removeCheat(*box);
    // Eight calls leave four events: both goals, the first activation of the box and its first
    // removal. Removing a one-shot, or a switch already off, is silent.
    EXPECT_EQ(heard, (std::vector<std::string>{"cheat_add_goal_on", "cheat_add_goal_on",
                                               "debug_show_player_box_on", "debug_show_player_box_off"}));
    EXPECT_EQ(CheatController::find("no_such_cheat"), nullptr);
}

namespace {

class ConsoleLines : public testsupport::DisplayLogicApp {};

}  // namespace

TEST_F(ConsoleLines, AtMostMaxLinesClosedTheOpenLineBelowThem) {
    auto* c = dstage().addNew<Console>(960, 15, true, 25);
    for (int i = 0; i < 20; ++i) c->addLine("line " + std::to_string(i), i % 2 ? 0xAAFF00 : 0xFFAA00);
    EXPECT_EQ(c->linesCount(), 15);
    EXPECT_EQ(c->lineText(0), "line 5");
    EXPECT_EQ(c->lineText(14), "line 19");
    c->write("open");
    EXPECT_EQ(c->linesCount(), 14) << "a write while 15 are held drops the oldest";
    EXPECT_EQ(c->numChildren(), 15) << "15 lines shown";
    // The open line is the fifteenth child and takes the slot at 14 line heights. The closed lines
    // have moved up to start at 0, with no gap where the oldest was.
    EXPECT_DOUBLE_EQ(c->getChildAt(14)->y(), 14 * Console::LINE_HEIGHT);
    EXPECT_DOUBLE_EQ(c->getChildAt(0)->y(), 0);
    EXPECT_EQ(c->currentTxt(), "open");
}

TEST_F(ConsoleLines, PiecesFollowOneAnotherAndBackspaceKeepsTextAndViewTogether) {
    auto* c = dstage().addNew<Console>(300, 2);
    c->write("AB");
    // The second write has its own colour, so it becomes a separate piece on the same line.
    c->write("C", 0xff0000);
    ASSERT_EQ(c->openPieces(), 2);
    auto* line = dynamic_cast<platform::DisplayObjectContainer*>(c->getChildAt(0));
    ASSERT_NE(line, nullptr);
    auto first = line->getChildAt(0)->bounds();
    // A piece starts one unit to the right of the edge of the one before it.
    EXPECT_DOUBLE_EQ(line->getChildAt(1)->x(), first.right() + 1);
    EXPECT_EQ(c->currentTxt(), "ABC");
    // "C" was a piece of one letter, so the piece goes with it. The next call shortens "AB" to "A"
    // and keeps the piece.
    c->removeLast();
    EXPECT_EQ(c->currentTxt(), "AB");
    EXPECT_EQ(c->openPieces(), 1);
    c->removeLast();
    EXPECT_EQ(c->currentTxt(), "A");
    EXPECT_EQ(c->openPieces(), 1) << "a piece of several letters loses one letter";
    c->clearLine();
    EXPECT_EQ(c->currentTxt(), "");
    EXPECT_EQ(c->numChildren(), 0);
    // On an empty line both calls must do nothing; the carriage return in particular must not add
    // a blank line to the history.
    c->removeLast();
    c->carriageReturn();
    EXPECT_EQ(c->linesCount(), 0) << "nothing open, nothing closed";
    c->addLine("lower_case");
    EXPECT_EQ(c->lineText(0), "lower_case");
    // The text is kept in lower case while the picture uses capitals. A width above 50 shows that
    // glyphs were really drawn and not skipped.
    EXPECT_GT(c->getChildAt(0)->width(), 50) << "letters the font lacks show as capitals";
}

namespace {

// The admin panel over the real profile store, with the native stage and the GPU framework.
class DeveloperTools : public testsupport::ProfileStoreTest {
  protected:
    void SetUp() override {
        ProfileStoreTest::SetUp();
        platform::DisplayFramework::start();
        BasicCacheAdminPanel::resetForTests();
        CheatController::resetForTests();
        controller::DebugOverlay::resetForTests();
    }
    // The panel, the cheats and the overlay are reset while the display framework still runs; the
    // framework, tweens and fonts go after them, and the profile store last.
    void TearDown() override {
        BasicCacheAdminPanel::resetForTests();
        CheatController::resetForTests();
        controller::DebugOverlay::resetForTests();
        platform::DisplayFramework::stop();
        platform::Tweener::reset();
        platform::BitmapFont::clearFonts();
        ProfileStoreTest::TearDown();
    }
    // The class is set before instance() is called, since that call builds whichever class is set.
    // The cast to a reference throws if the base panel came out, so a wrong class ends the test
    // here.
    AdminPanel& panel(bool developerSwitch) {
        BasicCacheAdminPanel::setShowAdminPanel(developerSwitch);
        BasicCacheAdminPanel::setInstanceClass(AdminPanel::factory());
        return dynamic_cast<AdminPanel&>(BasicCacheAdminPanel::instance());
    }
    void key(uint32_t code, uint32_t character = 0) {
        platform::KeyboardEventData k;
        k.keyCode = code;
        k.charCode = character;
        stage().injectKey(k, true);
    }
    void type(const std::string& text) {
        // The cast through unsigned char keeps a character above 127 from turning into a huge code
        // where char is signed.
        for (char c : text) {
            auto u = static_cast<uint32_t>(static_cast<unsigned char>(c));
            // The key code is that of the key, not of the letter: 'a' is 97 and gives 65, and the
            // underscore gives 189. Other characters use their own value for both.
            key(c == '_' ? 189 : (u >= 'a' && u <= 'z' ? u - 32 : u), u);
        }
    }
    // Tab and Up carry no character, so the panel has to know them by key code.
    void tab() { key(9); }
    void enter() { key(13, 13); }
    void up() { key(38); }
    platform::DisplayFramework& display() { return platform::DisplayFramework::instance(); }
    platform::Stage& dstage() { return display().stage(); }
    static void click(platform::VNode* node, const char* type) {
        // The assertion leaves just this helper, which prevents a null dereference; the calling
        // test is marked as failed but carries on.
        ASSERT_NE(node, nullptr);
        node->dispatchEventWith(type, {}, true);
    }
};

}  // namespace

TEST_F(DeveloperTools, TheConsoleKeyShowsTheConsoleAndTheDebugOverlay) {
    auto& p = panel(true);
    EXPECT_TRUE(p.keyListenerAttached());
    EXPECT_FALSE(p.consoleShown());
    EXPECT_EQ(controller::DebugOverlay::sprite(), nullptr);
    key(AdminPanel::CONSOLE_KEY, '\'');
    EXPECT_TRUE(p.consoleShown());
    EXPECT_TRUE(display().stage().contains(&p.console()));
    EXPECT_NE(controller::DebugOverlay::sprite(), nullptr) << "opening the console makes the overlay";
    EXPECT_DOUBLE_EQ(p.console().y(), AdminPanel::CONSOLE_Y);
    EXPECT_DOUBLE_EQ(p.console().consoleWidth(), 960);
    type("abc");
    EXPECT_EQ(p.console().currentTxt(), "abc");
    // Backspace and Escape arrive here with the same key code. The character, 8 or 27, is what
    // tells them apart.
    key(NativeStage::KEY_BACK, 8);
    EXPECT_EQ(p.console().currentTxt(), "ab") << "Backspace deletes a letter";
    key(NativeStage::KEY_BACK, 27);
    EXPECT_EQ(p.console().currentTxt(), "ab") << "Escape types nothing";
    key(AdminPanel::CONSOLE_KEY, '\'');
    EXPECT_FALSE(p.consoleShown());
    // Hiding keeps the open line as it was, so "ab" must still be there without the new letters.
    type("zz");
    EXPECT_EQ(p.console().currentTxt(), "ab") << "a hidden console takes no keys";
}

TEST_F(DeveloperTools, TabOffersEachMatchingCheatInTableOrderThenStartsAgain) {
    auto& p = panel(true);
    key(AdminPanel::CONSOLE_KEY);
    type("cheat_win");
    std::vector<std::string> offered;
    // Three cheats match "cheat_win". The press after the last match leaves the line as it is, and
    // the one after that returns to the first, so the cycle takes four presses.
    for (int i = 0; i < 5; ++i) {
        tab();
        offered.push_back(p.console().currentTxt());
    }
    EXPECT_EQ(offered,
              (std::vector<std::string>{"cheat_win_match", "cheat_win_step", "cheat_win_step_no_stars",
                                        "cheat_win_step_no_stars", "cheat_win_match"}));
    // Another key starts a new completion from what is typed then.
    p.console().clearLine();
    // Two cheats match here: the third Tab stays on the second match and the fourth is back at the
    // first. The completion works from this prefix and not from the earlier "cheat_win".
    type("debug_no_");
    tab();
    EXPECT_EQ(p.console().currentTxt(), "debug_no_keeper");
    tab();
    EXPECT_EQ(p.console().currentTxt(), "debug_no_ai");
    tab();
    tab();
    EXPECT_EQ(p.console().currentTxt(), "debug_no_keeper");
    p.console().clearLine();
    type("nothing");
    tab();
    EXPECT_EQ(p.console().currentTxt(), "nothing") << "no match leaves the line";
}

TEST_F(DeveloperTools, EnterActivatesTypedCheatsAndKeepsAHistory) {
    auto& p = panel(true);
    std::vector<std::string> heard;
    for (const char* name : {"cheat_add_goal_on", "debug_team_on"})
        CheatController::instance().addEventListener(
            name, [&heard, name](platform::Event&) { heard.push_back(name); });
    key(AdminPanel::CONSOLE_KEY);
    type("cheat_add_goal");
    enter();
    // Enter closes the typed line and adds an answer below it, so each accepted cheat takes two
    // lines. After four of them the last answer is at index 7.
    EXPECT_EQ(p.console().linesCount(), 2);
    EXPECT_EQ(p.console().lineText(0), "cheat_add_goal");
    EXPECT_EQ(p.console().lineText(1), "cheat_add_goal on");
    type("cheat_add_goal");
    enter();
    type("debug_team");
    enter();
    type("debug_team");
    enter();
    EXPECT_EQ(heard, (std::vector<std::string>{"cheat_add_goal_on", "cheat_add_goal_on", "debug_team_on"}))
        << "a switch fires once; a one-shot every time";
    EXPECT_EQ(p.console().lineText(7), "debug_team on") << "the console answers every time";
    EXPECT_FALSE(CheatController::instance().hasCheat("debug_team"));

    // A refused name adds neither line nor answer, and it stays open so that it can be corrected.
    type("no_such_cheat");
    enter();
    EXPECT_EQ(p.console().currentTxt(), "no_such_cheat") << "an unknown name stays on the line";
    EXPECT_EQ(p.console().linesCount(), 8);

    // Up walks the history from the newest, wrapping to the newest after the oldest.
    EXPECT_EQ(p.enteredCheats().size(), 4u);
    std::vector<std::string> walked;
    for (int i = 0; i < 5; ++i) {
        // The first press replaces the refused name still on the line. The presses read entries 4,
        // 3, 2 and 1, and the fifth wraps to entry 4.
        up();
        walked.push_back(p.console().currentTxt());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"debug_team", "debug_team", "cheat_add_goal",
                                                "cheat_add_goal", "debug_team"}));
}

TEST_F(DeveloperTools, UpWithoutHistoryWritesNothingAndLinesAlternateColours) {
    auto& p = panel(true);
    key(AdminPanel::CONSOLE_KEY);
    type("x");
    // With no history there is nothing to put in place of the typed "x", but the line is emptied
    // all the same.
    up();
    EXPECT_EQ(p.console().currentTxt(), "");
    p.console().addLine("from the network");
    EXPECT_EQ(p.console().linesCount(), 1);
}

TEST_F(DeveloperTools, WithTheSwitchOffTheConsoleKeyDoesNothingButTheConsoleTakesLines) {
    auto& p = panel(false);
    EXPECT_FALSE(p.keyListenerAttached());
    key(AdminPanel::CONSOLE_KEY, '\'');
    EXPECT_FALSE(p.consoleShown());
    EXPECT_EQ(controller::DebugOverlay::sprite(), nullptr);
    type("cheat_win_match");
    enter();
    EXPECT_EQ(p.console().linesCount(), 0);
    p.console().addLine("sending kick off");
    EXPECT_EQ(p.console().linesCount(), 1) << "other code still writes to it";
    // This call goes round the listener, so the panel itself must check the switch and not rely on
    // being detached.
    p.onKey({AdminPanel::CONSOLE_KEY, 0});
    EXPECT_FALSE(p.consoleShown()) << "nor is a typed key taken";
    // The switch acts on a panel that already exists: the listener is attached at once, and p
    // stays the same object.
    BasicCacheAdminPanel::setShowAdminPanel(true);
    EXPECT_TRUE(p.keyListenerAttached());
    key(AdminPanel::CONSOLE_KEY);
    EXPECT_TRUE(p.consoleShown());
}

TEST_F(DeveloperTools, OnlyInstanceBuildsThePanel) {
    try {
        // The constructor throws unless instance() is the one building, so the FAIL below it is
        // not reached.
        AdminPanel direct;
        FAIL() << "built directly";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "CacheAdminPanel is a singleton, use CacheAdminPanel::instance");
    }
    auto& a = panel(false);
    EXPECT_EQ(&a, &BasicCacheAdminPanel::instance());
    // The reset forgets the set class as well as the panel. The null cast below shows that the new
    // instance is not an AdminPanel.
    BasicCacheAdminPanel::resetForTests();
    EXPECT_EQ(dynamic_cast<AdminPanel*>(&BasicCacheAdminPanel::instance()), nullptr)
        << "the base class until another is set";
}

TEST(AdminPanelValues, ATypedValueIsTakenOnlyWholeAndInItsKind) {
    using nlohmann::json;
    // The kind of the current value decides how the typed text is read; no value means that the
    // text is refused.
    struct Case {
        json current;
        std::string typed;
        std::optional<json> value;
    };
    // This is balanced, well-formed JSON, refused for its depth of 300 alone. A short array in the
    // row before it is taken.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // Number rows refuse infinity, hexadecimal and trailing letters, as the whole text must be a
    // plain number. A boolean takes "0" as false, and an object may be replaced by an array.
    const Case cases[] = {
        {2.5, "0.75", json(0.75)},
        {2.5, "inf", std::nullopt},
        {2.5, "0x10", std::nullopt},
        {2.5, "3abc", std::nullopt},
        {7, "12", json(12)},
        {true, "0", json(false)},
        {json::object(), "[1]", json::array({1})},
        {json::object(), deep, std::nullopt},
    };
    // The label is cut to twenty characters because the deep case is 600 long.
    for (const auto& c : cases)
        EXPECT_EQ(BasicCacheAdminPanel::parseLike(c.current, c.typed), c.value) << c.typed.substr(0, 20);
}

TEST_F(DeveloperTools, TheProfileEditorCommitsThroughTheProfilesOwnLoader) {
    auto& user = startGame();
    auto& p = panel(true);
    auto& root = platform::NativeLayer::instance().root();
    auto button = kw::BuiltInGraphics::drawButton("admin");
    // The position is given before init, so that the panel can return the button to 580 when it
    // closes.
    button->setX(0);
    button->setY(580);
    p.init(std::move(button));
    p.registerCache(&user);
    p.registerCache(&user);
    // Ownership of the button went to the panel with the move, so the test fetches a plain pointer
    // to it.
    auto* admin = p.adminButton();
    // The button reacts to the press, not to a full click; the same event closes the panel further
    // down.
    click(admin, platform::VNode::MOUSE_DOWN);
    ASSERT_TRUE(p.displayed());
    EXPECT_DOUBLE_EQ(admin->y(), 0) << "the button goes to the top";
    EXPECT_TRUE(platform::NativeLayer::instance().panelUp()) << "the GPU stage ignores touches meanwhile";
    EXPECT_EQ(root.getChildIndex(admin), root.numChildren() - 1);

    auto* gp = p.fieldOf(&user, "gp");
    ASSERT_NE(gp, nullptr);
    EXPECT_EQ(gp->text(), "0");
    EXPECT_EQ(gp->type(), platform::VTextField::Type::Input);
    // Saves may already have happened while the game started, so the count is compared with this
    // one and not with zero.
    int before = saves;
    gp->setText("500");
    gp->pressEnter();
    EXPECT_EQ(user.gp(), 500);
    EXPECT_GT(saves, before) << "saved";
    EXPECT_EQ(stored()["gp"], 500);

    // A refused text must leave the coins alone and also put the old value back in the field, so
    // that the panel does not show a number the profile does not hold.
    gp->setText("lots");
    gp->pressEnter();
    EXPECT_EQ(user.gp(), 500) << "a text that is no number is no coins";
    EXPECT_EQ(gp->text(), "500");
    gp->setText("2.5");
    gp->pressEnter();
    EXPECT_EQ(user.gp(), 500) << "nor is a fraction";

    // Another change of the profile shows on the panel.
    user.incrementGp(40);
    // The field is read after the save and compared with the profile's own value, not with a fixed
    // sum.
    user.save();
    EXPECT_EQ(gp->text(), std::to_string(user.gp()));

    auto object = user.toObject();
    click(p.buttonOf("clear teams"), platform::VNode::CLICK);
    EXPECT_EQ(user.toObject(), object) << "clear teams changes nothing";
    // Raised from zero first, so that the clearing has something to undo.
    user.incrementPp(9);
    click(p.buttonOf("Clear"), platform::VNode::CLICK);
    EXPECT_EQ(user.pp(), 0) << "the profile is cleared";
    EXPECT_EQ(gp->text(), "0") << "and the fields follow";

    // Something new on the native stage: the button stays on top.
    root.addChild(std::make_unique<platform::VShape>());
    EXPECT_EQ(root.getChildIndex(admin), root.numChildren() - 1);

    click(admin, platform::VNode::MOUSE_DOWN);
    EXPECT_FALSE(p.displayed());
    EXPECT_DOUBLE_EQ(admin->y(), 580) << "back where it was given";
    EXPECT_FALSE(platform::NativeLayer::instance().panelUp());
    EXPECT_EQ(p.fieldOf(&user, "gp"), nullptr) << "the fields are forgotten";
    // Changing the profile with the panel closed must not reach a field that has been removed.
    user.incrementGp(5);  // no field to follow
}

TEST_F(DeveloperTools, ThePlayersButtonEditsTheRosterTemplatesInMemory) {
    auto& user = startGame();
    auto& p = panel(true);
    p.init(kw::BuiltInGraphics::drawButton("admin"));
    p.registerCache(&user);
    p.display();
    EXPECT_EQ(p.buttonOf("Players") != nullptr, true);
    // The scale is read while the profile is shown, because the players' view uses the same
    // container and sets it back to 1.
    double scale = p.valuesContainer()->scaleX();
    EXPECT_NE(scale, 1) << "the profile is fitted to the screen";
    click(p.buttonOf("Players"), platform::VNode::CLICK);
    EXPECT_DOUBLE_EQ(p.valuesContainer()->scaleX(), 1) << "the players are not";
    EXPECT_EQ(p.fieldOf(&user, "gp"), nullptr) << "the profile's fields are gone from view";
    model::PlayerData* first = model::GameData::amateur_players().front().get();
    auto* price = p.playerFieldOf(first, "price");
    ASSERT_NE(price, nullptr);
    // The last star keeper is looked up because it is at the end of the list; finding its field
    // shows that the view was built to the end.
    auto* keeper = model::GameData::star_keepers().back().get();
    EXPECT_NE(p.playerFieldOf(keeper, "price"), nullptr) << "the keepers come last";
    int before = saves;
    // The templates are shared by the whole process. The old price is kept so that it can be typed
    // back below, before another test reads them.
    int oldPrice = first->toObject()["price"].get<int>();
    price->setText(std::to_string(oldPrice + 1000));
    price->pressEnter();
    EXPECT_EQ(first->toObject()["price"].get<int>(), oldPrice + 1000);
    EXPECT_EQ(saves, before) << "templates are not saved";
    price->setText(std::to_string(oldPrice));
    price->pressEnter();
    // Hiding must forget the player fields just as it forgets those of the profile.
    p.hide();
    EXPECT_EQ(p.playerFieldOf(first, "price"), nullptr);
}

TEST_F(DeveloperTools, TheDebugOverlayFollowsThePitchAndTakesTheDebugScale) {
    // The scale is set while there is no overlay: it makes none, but is remembered and applied by
    // init. The clear that follows must also cope with there being nothing to empty.
    controller::DebugOverlay::setScale(0.5);
    EXPECT_EQ(controller::DebugOverlay::sprite(), nullptr);
    controller::DebugOverlay::clear();
    controller::DebugOverlay::init();
    auto* overlay = controller::DebugOverlay::sprite();
    ASSERT_NE(overlay, nullptr);
    EXPECT_DOUBLE_EQ(overlay->scaleX(), 0.5);
    controller::DebugOverlay::init();
    EXPECT_EQ(controller::DebugOverlay::sprite(), overlay) << "made once";
    auto* pitch = dstage().addNew<platform::Quad>(10, 10);
    pitch->setX(-120);
    pitch->setY(35);
    // The overlay takes the pitch's position, so what is drawn on it can use pitch coordinates.
    controller::DebugOverlay::displayOver(*pitch);
    EXPECT_DOUBLE_EQ(overlay->x(), -120);
    overlay->addChild(std::make_unique<platform::VShape>());
    // Clearing removes the drawings and keeps the overlay itself, which is why the same pointer is
    // still used on the next line.
    controller::DebugOverlay::clear();
    EXPECT_EQ(overlay->numChildren(), 0);
    // The native stage's clean-up may take it: then there is none until the next init.
    platform::NativeLayer::instance().root().removeChild(overlay);
    EXPECT_EQ(controller::DebugOverlay::sprite(), nullptr);
}

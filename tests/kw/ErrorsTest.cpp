/*
 * Checks how errors and warnings travel from where they are raised to a panel, a displayer or a
 * server log. The fixture installs a manager into a shared static slot, traps the platform's error
 * channel, and records what reaches the view. Values are mostly thrown inside ErrorChannel::guard,
 * which hands them to the trapped manager so that the test carries on. Further tests cover the
 * panel itself: its scrolling, its hit areas, its layout on several stage sizes and its line
 * estimate.
 */
#include <gtest/gtest.h>

#include "kw/config/ConfigError.h"
#include "kw/errors/BaseError.h"
#include "kw/errors/ErrorPanel.h"
#include "kw/errors/ErrorsManager.h"
#include "kw/errors/IErrorDisplayer.h"
#include "kw/errors/MobileErrorsManager.h"
#include "kw/warning.h"
#include "platform/core/ErrorChannel.h"
#include "support/HeadlessApp.h"

namespace {

// Stands in for the real panel view. It copies the text when the panel is shown, so the strings
// outlive a panel that is replaced or closed later.
struct View : kw::IErrorPanelView {
    std::vector<std::string> shown;
    int hides = 0, changes = 0;
    void show(kw::ErrorPanel& p) override { shown.push_back(p.text()); }
    void changed(kw::ErrorPanel&) override { ++changes; }
    void hide() override { ++hides; }
};

class Errors : public ::testing::Test {
  protected:
    // The installed manager is global and a second initialize is ignored, so a leftover from an
    // earlier test would keep its place. Clearing it again in TearDown also happens before the
    // fixture's view, to which the manager holds a pointer, is destroyed.
    void SetUp() override { kw::ErrorsManager::uninstall(); }
    void TearDown() override { kw::ErrorsManager::uninstall(); }
    kw::MobileErrorsManager& install(bool panelOn, int w = 960, int h = 640) {
        _panelOn = panelOn;
        // The manager asks for the panel switch and the stage size through callbacks. The first
        // one captures the fixture, so the manager must not outlive it.
        kw::ErrorsManager::initialize(
            std::make_unique<kw::MobileErrorsManager>([this] { return _panelOn; }, &view,
                                                      [w, h] {
                                                          return std::pair<int, int>{w, h};
                                                      }));
        // This has to follow initialize, because instance() throws a logic_error while nothing is
        // installed.
        kw::ErrorsManager::instance().trapAllErrors();
        return kw::MobileErrorsManager::instance();
    }
    bool _panelOn = false;
    View view;
};

// A derived type with no code of its own, used to check that the log text names the real class of
// the object and not BaseError.
struct GameFault : kw::BaseError {
    using BaseError::BaseError;
};

TEST(BaseError, DefaultsAndLogText) {
    kw::BaseError e("x");
    EXPECT_EQ(e.userMessage(), "error");
    EXPECT_TRUE(e.showDPanel());
    EXPECT_TRUE(e.showReloadButton());
    EXPECT_TRUE(e.doLog());
    EXPECT_EQ(e.ErrorLog(), "kw::BaseError : x");
    // Marking the error as logged turns doLog() off, which keeps one error from being written
    // twice.
    e.logged();
    EXPECT_FALSE(e.doLog());
    GameFault g("y", "", false);
    // rfind with position 0 is a starts-with test, so whatever follows the message in the log text
    // is left open.
    EXPECT_EQ(g.ErrorLog().rfind("(anonymous namespace)::GameFault : y", 0), 0u) << g.ErrorLog();
    // An empty user message falls back to the default "error", just as when none is given.
    EXPECT_EQ(g.userMessage(), "error");
    EXPECT_FALSE(g.showDPanel());
}

TEST_F(Errors, InstallOnceAndAskForTheRightKind) {
    try {
        kw::ErrorsManager::instance();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "set conctrete class instance first by using ErrorsManager::initialize()");
    }
    EXPECT_FALSE(kw::ErrorsManager::isInitialized());
    // A plain base manager goes in first, so the request for the mobile kind further down fails on
    // the type and not because the slot is empty.
    kw::ErrorsManager::initialize(std::make_unique<kw::ErrorsManager>());
    auto* first = &kw::ErrorsManager::instance();
    kw::ErrorsManager::initialize(std::make_unique<kw::MobileErrorsManager>(nullptr, nullptr, nullptr));
    EXPECT_EQ(&kw::ErrorsManager::instance(), first) << "a second manager is ignored";
    try {
        kw::MobileErrorsManager::instance();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ErrorsManager.instance is not a MobileErrorsManager");
    }
}

TEST_F(Errors, PanelTextForEveryKindOfThrownValue) {
    install(true);
    struct Case {
        std::function<void()> thrower;
        std::string text;
    };
    // Exceptions and events are shown with their type name in front. Other thrown values get a
    // fixed prefix and their text, and a type that cannot be turned into text, like the vector,
    // becomes "[unknown value]".
    const std::vector<Case> cases = {
        {[] { throw kw::ConfigError("bad key"); }, "kw::ConfigError: bad key"},
        {[] { throw std::out_of_range("index 7"); }, "std::out_of_range: index 7"},
        {[] { throw platform::Event("ioError", {}, true); },
         "platform::Event : [Event type=\"ioError\" bubbles=true eventPhase=0]"},
        {[] { throw std::string("plain text"); }, "ERROR OBJECT THROWN:plain text"},
        {[] { throw 42; }, "ERROR OBJECT THROWN:42"},
        {[] { throw 1.5; }, "ERROR OBJECT THROWN:1.5"},
        {[] { throw std::vector<int>{}; }, "ERROR OBJECT THROWN:[unknown value]"},
    };
    for (const auto& c : cases) {
        platform::ErrorChannel::guard(c.thrower);
        ASSERT_FALSE(view.shown.empty());
        EXPECT_EQ(view.shown.back(), c.text);
    }
    // One panel at a time: each error replaced the one before.
    EXPECT_EQ(view.hides, static_cast<int>(cases.size()) - 1);
}

TEST_F(Errors, PanelSwitchedOffDropsEverything) {
    // With the switch off, three routes are tried: a thrown error, a warning and a direct
    // displayError. None of them may create a panel.
    auto& m = install(false);
    platform::ErrorChannel::guard([] { throw std::runtime_error("quiet"); });
    kw::warning("also quiet");
    m.displayError("direct");
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(m.panel(), nullptr);
}

TEST_F(Errors, WarningReachesThePanelAndTheRaiserCarriesOn) {
    install(true);
    int heardFirst = 0;
    // This listener sits on the warnings' shared manager and captures a local by reference, so it
    // has to be removed before the test returns.
    auto id = kw::warning::warningManagerInstance().addEventListener(
        kw::warning::warningEventType(), [&](platform::Event& e) {
            ASSERT_NE(e.dataAs<kw::warning>(), nullptr);
            ++heardFirst;
        });
    bool carriedOn = false;
    // Constructing the object is what raises the warning. The constructor delivers it and returns
    // normally, unlike a throw, so the next line is reached.
    kw::warning w("stream underrun");
    carriedOn = true;
    EXPECT_TRUE(carriedOn);
    EXPECT_EQ(heardFirst, 1) << "other listeners hear it before delivery";
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0], "WARNING: stream underrun");
    EXPECT_EQ(w.eventText(), "[ WARNING: stream underrun ]\n");
    kw::warning::warningManagerInstance().removeEventListener(id);
}

TEST_F(Errors, HandleErrorShowsTheMessageAndNeverThrows) {
    auto& m = install(true);
    kw::BaseError e("handled", "", true, true, true);
    EXPECT_NO_THROW(m.handleError(e, true, true));
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0], "handled");
    // The flag is still set because this manager showed the error without marking it as logged.
    EXPECT_TRUE(e.doLog()) << "nothing is logged";
}

TEST_F(Errors, ScrollAndClose) {
    auto& m = install(true);
    std::string longText;
    // Each of the 60 lines ends in a newline, and the last newline opens one more, empty line,
    // which gives 61.
    for (int i = 0; i < 60; ++i) longText += "line " + std::to_string(i) + "\n";
    m.displayError(longText);
    auto* p = m.panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->numLines(), 61);
    EXPECT_EQ(p->maxScrollV(), 61 - p->visibleLines() + 1);

    // The boxes are in the panel's own units while press() takes stage coordinates, so each centre
    // is converted first.
    auto centre = [&](const kw::ErrorPanel::Box& b) {
        auto s = p->onStage(b);
        return std::pair<double, double>{s.x + s.width / 2, s.y + s.height / 2};
    };
    auto [mx, my] = centre(kw::ErrorPanel::minusBox());
    auto [px, py] = centre(kw::ErrorPanel::plusBox());
    m.press(mx, my);
    EXPECT_EQ(p->scrollV(), 1) << "\"-\" on the first line stays there";
    // A hundred presses exceed the 61 lines, so the limit is reached whatever number of lines is
    // visible.
    for (int i = 0; i < 100; ++i) m.press(px, py);
    EXPECT_EQ(p->scrollV(), p->maxScrollV()) << "\"+\" stops at the last scroll position";
    m.press(mx, my);
    EXPECT_EQ(p->scrollV(), p->maxScrollV() - 1);
    EXPECT_GT(view.changes, 0);

    auto [cx, cy] = centre(kw::ErrorPanel::closeBox());
    // Closing destroys the panel as far as the manager is concerned, so p must not be used after
    // this press.
    EXPECT_TRUE(m.press(cx, cy)) << "the press goes no further";
    EXPECT_EQ(m.panel(), nullptr);
    EXPECT_EQ(view.hides, 1);
    EXPECT_FALSE(m.press(cx, cy)) << "no panel, nothing taken";
}

TEST(ErrorPanel, LayoutFitsTheStageAndKeepsCloseOnScreen) {
    using P = kw::ErrorPanel;
    EXPECT_EQ(P::closeBox().x, 145);
    EXPECT_EQ(P::closeBox().y, 410);
    EXPECT_EQ(P::minusBox().x, 360);
    EXPECT_EQ(P::plusBox().y, 370);
    for (auto [w, h] : std::vector<std::pair<int, int>>{{960, 640}, {640, 960}, {390, 460}, {2048, 1536}}) {
        P p("e", w, h);
        auto close = p.onStage(P::closeBox());
        EXPECT_GE(close.y, 0) << w << "x" << h;
        // The small tolerance absorbs floating-point rounding from the scaling where an edge falls
        // exactly on the stage border.
        EXPECT_LE(close.y + close.height, h + 1e-9) << w << "x" << h;
        EXPECT_LE(p.groupWidth() * p.scale(), w + 1e-9);
    }
    P portrait("e", 640, 960);
    // The group is 390 units wide, so a scale of 640 / 390, about 1.64, fills the width and leaves
    // no margin on the left.
    EXPECT_DOUBLE_EQ(portrait.scale(), 640 / 390.0) << "width-fitted where it fits";
    EXPECT_EQ(portrait.groupX(), 0);

    P p("e", 960, 640);
    auto pic = p.paint();
    EXPECT_EQ(pic.width(), 960);
    // White at alpha 0x80 gives 0x80 in every colour channel too, so the pixels are stored with
    // premultiplied alpha.
    EXPECT_EQ(pic.pixel(2, 2), 0x80808080u) << "half-white backdrop";
    auto text = p.onStage(P::textBox());
    EXPECT_EQ(pic.pixel(static_cast<int>(text.x + 5), static_cast<int>(text.y + 5)), 0xFFAAAAAAu);
    auto close = p.onStage(P::closeBox());
    EXPECT_EQ(pic.pixel(static_cast<int>(close.x + 5), static_cast<int>(close.y + 5)), 0xFFAAAAAAu);
}

TEST(ErrorPanel, LineEstimateWrapsWords) {
    // Empty text still counts as one line, in keeping with the empty last line in the scrolling
    // test.
    EXPECT_EQ(kw::ErrorPanel::estimateLines("", 350, 15, true), 1);
    EXPECT_EQ(kw::ErrorPanel::estimateLines("a\nb\nc", 350, 15, true), 3);
    // Two hundred letters without a space must still wrap, so breaking at spaces alone is not
    // enough.
    EXPECT_GT(kw::ErrorPanel::estimateLines(std::string(200, 'x'), 350, 15, true), 3);
    std::string words;
    for (int i = 0; i < 40; ++i) words += "word ";
    EXPECT_GT(kw::ErrorPanel::estimateLines(words, 350, 15, true), 3);
}

struct Displayer : kw::IErrorDisplayer {
    std::vector<std::string> shown;
    void DisplayError(const kw::BaseError& e) override { shown.push_back(e.message()); }
};

TEST_F(Errors, BaseManagerShowsThroughItsDisplayerAndLogsToTheServer) {
    kw::ErrorsManager::initialize(std::make_unique<kw::ErrorsManager>());
    auto& m = kw::ErrorsManager::instance();
    std::vector<std::pair<std::string, bool>> logged;
    // The log function is static and captures a local vector by reference. It is set to null near
    // the end of the test, before that vector goes away.
    kw::ErrorsManager::setServerLog([&](const std::string& t, bool w) { logged.emplace_back(t, w); });

    kw::BaseError early("before the UI");
    // With no displayer set, the error is first logged with a note and then thrown on to the
    // caller, so it is not lost.
    EXPECT_THROW(m.handleError(early), kw::BaseError);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first.rfind(
                  "kw::BaseError : before the UI - intended to display error before UI was ready\n", 0),
              0u);
    EXPECT_FALSE(early.doLog());

    Displayer d;
    m.view(&d);
    m.trapAllErrors();
    int found = 0;
    m.addEventListener(kw::ErrorsManager::I_FOUND_AN_ERROR_EVENT, [&](platform::Event&) { ++found; });
    platform::ErrorChannel::guard([] { throw kw::BaseError("shown"); });
    EXPECT_EQ(d.shown, std::vector<std::string>{"shown"});
    platform::ErrorChannel::guard([] { throw std::runtime_error("other"); });
    kw::warning("careful");
    // The four entries are the early error, "shown", "other" and the warning, in that order.
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_EQ(logged[2], (std::pair<std::string, bool>{"std::runtime_error: other", false}));
    // The second value is true for a warning and false for an error, which lets the log tell them
    // apart.
    EXPECT_EQ(logged[3], (std::pair<std::string, bool>{"WARNING: careful", true}));
    // The early error came before this listener was added, so three are counted against four log
    // entries.
    EXPECT_EQ(found, 3);

    // Without a server log the failure to log is swallowed.
    kw::ErrorsManager::setServerLog(nullptr);
    EXPECT_NO_THROW(platform::ErrorChannel::guard([] { throw std::runtime_error("lost"); }));
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/LayoutAudit.h"
#include "platform/display/LayoutItem.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StatsDisplay.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

using namespace platform;

namespace {

// Capitals 10 x 16 px at size 20 (advance 11), lines 20 apart; the audit counts a capital as 0.7
// of the size drawn, 14 px here.
struct AuditFixture : ::testing::Test {
    void SetUp() override {
        auto font = std::make_unique<BitmapFont>(nullptr, "audit", 20, 20);
        for (int c = 'A'; c <= 'Z'; ++c) font->addChar(c, letter.get(), 0, 2, 11);
        font->addChar(' ', space.get(), 0, 0, 6);
        BitmapFont::registerFont(std::move(font));
    }
    void TearDown() override { BitmapFont::unregisterFont("audit"); }

    TextField* text(DisplayObjectContainer* parent, const std::string& t, double x, double y, double w,
                    double h, double size = 20, bool autoScale = false) {
        auto tf = std::make_unique<TextField>(w, h, t, "audit", size);
        tf->setAutoScale(autoScale);
        tf->setPosition(x, y);
        auto* raw = parent->addChild(std::move(tf));
        raw->redraw();
        return raw;
    }

    std::vector<std::string> audit() { return LayoutAudit::run(stage); }

    std::unique_ptr<Texture> letter = Texture::fromBitmapData(BitmapData(10, 16, 0xffffffff));
    std::unique_ptr<Texture> space = Texture::fromBitmapData(BitmapData(2, 1, 0));
    Stage stage{960, 640};
};

// A button face of w x h; a small one is touched in an area `widen` px wider on every side.
struct FakeButton : Sprite, ILayoutItem {
    FakeButton(std::string n, double w, double h, double widen = 0) : _name(std::move(n)), _widen(widen) {
        addChild(std::make_unique<Quad>(w, h));
    }
    Kind layoutKind() const override { return Kind::Button; }
    std::string layoutName() const override { return _name; }
    bool layoutTouchAreaGivesWay() const override { return _givesWay; }
    std::optional<Rectangle> layoutTouchArea(const DisplayObject* space) const override {
        if (_widen <= 0) return std::nullopt;
        return getTransformationMatrix(space).transformBounds(getBounds(this).inflated(_widen));
    }
    std::string _name;
    double _widen;
    bool _givesWay = false;
};

struct FakePager : Sprite, ILayoutItem {
    Kind layoutKind() const override { return Kind::Scroller; }
    std::string layoutName() const override { return "pager"; }
};

struct FakeStamp : Sprite, ILayoutItem {
    Kind layoutKind() const override { return Kind::Overlay; }
    std::string layoutName() const override { return "stamp"; }
};

FakeButton* button(DisplayObjectContainer* parent, const std::string& name, double x, double y,
                   double w = 120, double h = 40, double widen = 0) {
    auto* b = parent->addChild(std::make_unique<FakeButton>(name, w, h, widen));
    b->setPosition(x, y);
    return b;
}

bool anyContains(const std::vector<std::string>& findings, const std::string& part) {
    for (const auto& f : findings)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

std::string joined(const std::vector<std::string>& findings) {
    std::string s;
    for (const auto& f : findings) s += f + "\n";
    return s;
}

TEST_F(AuditFixture, ATidyScreenHasNoFinding) {
    text(&stage, "TITLE", 100, 20, 300, 30);
    auto* play = button(&stage, "buttonPlay", 100, 100);
    text(play, "PLAY", 0, 0, 120, 40);  // a caption inside its button
    button(&stage, "buttonBack", 100, 200, 60, 40, 40);
    EXPECT_TRUE(audit().empty()) << joined(audit());
}

TEST_F(AuditFixture, TextsOrButtonsOverEachOtherAreNamedWithTheirBounds) {
    text(&stage, "SCORER", 100, 100, 200, 30);
    text(&stage, "TOUCH TO CONTINUE", 100, 110, 200, 30);
    auto f = audit();
    ASSERT_EQ(f.size(), 1u) << joined(f);
    EXPECT_NE(f[0].find("text \"SCORER\" [168,107 65x16]"), std::string::npos) << f[0];
    EXPECT_NE(f[0].find("text \"TOUCH TO CONTINUE\""), std::string::npos) << f[0];
    EXPECT_NE(f[0].find("overlap"), std::string::npos) << f[0];

    Stage other(960, 640);
    auto* a = button(&other, "buttonRate", 100, 500);
    a->setName("a");
    button(&other, "buttonMulti", 150, 520);
    EXPECT_TRUE(anyContains(LayoutAudit::run(other),
                            "button \"buttonRate\" [100,500 120x40] and button \"buttonMulti\""))
        << joined(LayoutAudit::run(other));

    // Two texts of one button are still two texts: a hint over the caption is a fault.
    Stage inButton(960, 640);
    auto* team = button(&inButton, "buttonTeam", 100, 100, 200, 60);
    text(team, "MEIN TEAM", 0, 10, 200, 30);
    text(team, "AB STUFE", 0, 20, 200, 30);
    auto t = LayoutAudit::run(inButton);
    ASSERT_EQ(t.size(), 1u) << joined(t);
    EXPECT_NE(t[0].find("text \"MEIN TEAM\" [154,117 93x16] and text \"AB STUFE\""), std::string::npos)
        << t[0];
}

TEST_F(AuditFixture, ACutTextIsAFindingWhateverCutIt) {
    struct Case {
        const char* text;
        double w, h;
        const char* expected;
    } cases[] = {
        {"ONE\nTWO", 200, 25, "1 line past its box"},
        {"ARGENTINA", 50, 30, "a word wider than its box"},
    };
    for (const Case& c : cases) {
        Stage s(960, 640);
        text(&s, c.text, 10, 10, c.w, c.h);
        auto f = LayoutAudit::run(s);
        EXPECT_TRUE(anyContains(f, c.expected)) << c.text << "\n" << joined(f);
    }
    // A clip that cuts the text is as bad as its own box.
    auto* holder = stage.addChild(std::make_unique<Sprite>());
    holder->setClipRect(Rectangle{0, 0, 40, 100});
    text(holder, "MULTI", 10, 10, 60, 30);
    EXPECT_TRUE(anyContains(audit(), "is cut by a clip [0,0 40x100]")) << joined(audit());
}

TEST_F(AuditFixture, AShrunkTextBelowAReadableSizeTellsTheSizeItDrewAt) {
    text(&stage, "UNLOCK AT LVL", 100, 100, 60, 16, 20, true);  // shrinks to one line of 60 px
    auto f = audit();
    ASSERT_EQ(f.size(), 1u) << joined(f);
    EXPECT_NE(f[0].find("text \"UNLOCK AT LVL\""), std::string::npos) << f[0];
    EXPECT_NE(f[0].find("is drawn at 9 px, capitals 6.3 px tall (shrunk from font size 20)"),
              std::string::npos)
        << f[0];
    EXPECT_NE(f[0].find("below 9"), std::string::npos) << f[0];

    // Capitals of 9.45 px (size 13.5) read at 960 x 640; on a tablet whose stage is 1.07 times as
    // large they stand for 8.9 reference px.
    for (auto [w, h, found] : {std::tuple{960.0, 640.0, false}, std::tuple{1024.0, 768.0, true}}) {
        Stage s(w, h);
        text(&s, "SMALL", 10, 100, 200, 30, 13.5);
        auto t = LayoutAudit::run(s);
        EXPECT_EQ(anyContains(t, "text \"SMALL\""), found) << w << "\n" << joined(t);
        if (found) {
            EXPECT_TRUE(anyContains(t, "is drawn at 12.7 px, capitals 8.9 px tall, below 9")) << joined(t);
        }
    }
}

TEST_F(AuditFixture, AButtonOrTextPastTheStageIsAFinding) {
    button(&stage, "buttonRate", 880, 610);
    text(&stage, "MULTI PLAYER", 400, 630, 300, 30);
    auto f = audit();
    EXPECT_TRUE(anyContains(f, "button \"buttonRate\" [880,610 120x40] runs past the stage")) << joined(f);
    EXPECT_TRUE(anyContains(f, "text \"MULTI PLAYER\"")) << joined(f);
    EXPECT_EQ(f.size(), 2u) << joined(f);
}

TEST_F(AuditFixture, AWidenedTouchAreaOverANeighbourOfAnotherParentTakesItsTaps) {
    auto* bar = stage.addChild(std::make_unique<Sprite>());
    auto* panel = stage.addChild(std::make_unique<Sprite>());
    button(bar, "buttonHelp", 100, 100, 60, 40);
    button(panel, "buttonAuto", 180, 100, 60, 40, 40);  // its area reaches x = 140
    auto f = audit();
    ASSERT_EQ(f.size(), 1u) << joined(f);
    EXPECT_NE(f[0].find("button \"buttonAuto\" [180,100 60x40]'s touch area [140,60 140x120] is over button "
                        "\"buttonHelp\""),
              std::string::npos)
        << f[0];

    // An area that gives way to every nearer button takes no tap from another's face.
    Stage yielding(960, 640);
    button(yielding.addChild(std::make_unique<Sprite>()), "buttonHelp", 100, 100, 60, 40);
    button(yielding.addChild(std::make_unique<Sprite>()), "buttonAuto", 180, 100, 60, 40, 40)->_givesWay =
        true;
    EXPECT_TRUE(LayoutAudit::run(yielding).empty()) << joined(LayoutAudit::run(yielding));

    // Siblings share their widened areas by distance: no finding.
    Stage row(960, 640);
    button(&row, "buttonHelp", 100, 100, 60, 40, 40);
    button(&row, "buttonAuto", 180, 100, 60, 40, 40);
    EXPECT_TRUE(LayoutAudit::run(row).empty()) << joined(LayoutAudit::run(row));
}

TEST_F(AuditFixture, APagersPagesOutOfViewAndWhatLiesUnderAShadeAreNotOnScreen) {
    auto* pager = stage.addChild(std::make_unique<FakePager>());
    text(pager, "PAGE ONE", 100, 100, 300, 30);
    text(pager, "PAGE TWO", 1060, 100, 300, 30);  // the next page, off the stage
    text(pager, "PAGE THREE", 2020, 100, 300, 30);
    EXPECT_TRUE(audit().empty()) << joined(audit());

    // Outside a pager, a text part on, part off the stage is a fault.
    text(&stage, "LOST", 800, 300, 300, 30);
    EXPECT_TRUE(anyContains(audit(), "\"LOST\"")) << joined(audit());

    // A popup's shade over the whole stage hides what is below it.
    Stage popup(960, 640);
    text(&popup, "MENU", 100, 100, 200, 30);
    auto* shade = popup.addChild(std::make_unique<Quad>(960, 640, 0));
    shade->setAlpha(0.6);
    text(&popup, "POPUP TITLE", 100, 100, 200, 30);
    EXPECT_TRUE(LayoutAudit::run(popup).empty()) << joined(LayoutAudit::run(popup));
}

// A stamp laid over a card on purpose may cover its texts, but is still a text to read and to keep
// on the stage.
TEST_F(AuditFixture, AStampOverACardCoversItsTextsYetIsReadAndKeptOnTheStage) {
    text(&stage, "TEO PLENAZ", 100, 100, 200, 30);
    auto* stamp = stage.addChild(std::make_unique<FakeStamp>());
    text(stamp, "UNLOCK", 100, 105, 200, 30);
    EXPECT_TRUE(audit().empty()) << joined(audit());

    text(stamp, "TINY", 100, 300, 200, 30, 10);
    text(stamp, "PAST", 100, 625, 200, 30);
    EXPECT_TRUE(anyContains(audit(), "\"TINY\"")) << joined(audit());
    EXPECT_TRUE(anyContains(audit(), "\"PAST\"")) << joined(audit());
}

}  // namespace

// The frame statistics stand in the top right corner; a longer line placed by the width of the last
// one ran past the stage's edge for a frame.
TEST(FrameStatistics, ALongerLineStaysOnTheStage) {
    Stage stage{960, 640};
    auto* stats = stage.addNew<StatsDisplay>();
    auto box = [&] { return stats->getChildAt(0)->getBounds(nullptr); };  // its backdrop, as wide as the line
    stats->update(0.6, 4, 115);
    EXPECT_NEAR(box().right(), 960, 0.5);
    const double shortWidth = box().width;
    stats->update(0.6, 30000, 3000000);
    EXPECT_GT(box().width, shortWidth);
    EXPECT_NEAR(box().right(), 960, 0.5);
}

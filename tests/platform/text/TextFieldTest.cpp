/*
 * Checks VTextField's layout, auto-sizing, scrolling, HTML and typed input, partly against fixed
 * numbers and partly against other values the same field reports. The layout tests give a field
 * its default format before its text, then read line metrics back without asking for a layout
 * pass. Several sums contain a 4: the box keeps a 2 pixel gutter on each side, so text has the box
 * size less 4 to itself. Fixed widths depend on the font files, so replacing a font means
 * measuring them again.
 */
#include <gtest/gtest.h>

#include "platform/text/FontSet.h"
#include "platform/text/HtmlText.h"
#include "platform/vector/VTextField.h"
#include "support/HeadlessApp.h"

using namespace platform;

namespace {
class TextFields : public testsupport::LogicApp {};

TextFormat fmt(const char* font, double size, bool bold = false) {
    TextFormat f;
    f.font = font;
    f.size = size;
    f.bold = bold;
    return f;
}
}  // namespace

TEST_F(TextFields, LineCountsAndWidthsFollowFontsAndBoxes) {
    // Widths measured once on the shipped fonts; a pixel of tolerance.
    ASSERT_TRUE(FontSet::instance().loaded());
    struct Case {
        const char* text;
        TextFormat format;
        double width;  // box width, 0: no wrapping
        int lines;
        double firstLineWidth;
    } cases[] = {
        {"PLAY", fmt("Dosis", 40), 0, 1, 89.60},
        {"Loading...", fmt("Dosis", 24), 0, 1, 92.91},
        {"Hire players for cash", fmt("Open Sans", 14), 0, 1, 134.20},
        {"Hire players for cash", fmt("Open Sans", 14, true), 0, 1, 143.92},
        {"Hire players for cash", fmt("Open Sans", 14), 100, 2, 78.8},
        {"one\ntwo\nthree", fmt("Open Sans", 12), 0, 3, 21.35},
        {"Upgrade skills with coins to win the cup", fmt("Dosis", 20), 120, 4, 70.48},
    };
    for (const auto& c : cases) {
        // A fresh field for each case, so no format, width or wrap setting carries over from the
        // one before.
        VTextField tf;
        tf.setDefaultTextFormat(c.format);
        if (c.width > 0) {
            tf.setWidth(c.width);
            tf.setWordWrap(true);
            tf.setMultiline(true);
        } else {
            // Without word wrap only the newlines in the text break lines, so "one\ntwo\nthree"
            // still gives 3 lines in this wide box.
            tf.setWidth(1000);
        }
        tf.setText(c.text);
        EXPECT_EQ(tf.numLines(), c.lines) << c.text;
        LineMetrics m = tf.getLineMetrics(0);
        EXPECT_NEAR(m.width, c.firstLineWidth, 1.0) << c.text;
        // Holds because these formats set no leading; the next test shows that leading is added to
        // the height.
        EXPECT_NEAR(m.height, m.ascent + m.descent, 1e-9);
        EXPECT_GT(m.ascent, c.format.size * 0.7) << c.text;
        double sum = 0;
        for (int i = 0; i < tf.numLines(); ++i) sum += tf.getLineMetrics(i).height;
        EXPECT_NEAR(tf.textHeight(), sum, 1e-9);
        // Wrapped text must fit between the gutters: a box of 100 allows 96, plus half a pixel of
        // tolerance.
        EXPECT_LE(tf.textWidth(), c.width > 0 ? c.width - 4 + 0.5 : 1000);
    }
}

TEST_F(TextFields, LeadingSpacingAndAlignment) {
    VTextField tf;
    TextFormat f = fmt("Open Sans", 12);
    f.leading = 3;
    tf.setDefaultTextFormat(f);
    tf.setWidth(200);
    tf.setText("a\nb");
    EXPECT_DOUBLE_EQ(tf.getLineMetrics(0).leading, 3);
    // Leading counts as part of the line's own height, so it is also included when line heights
    // are summed.
    EXPECT_NEAR(tf.getLineMetrics(0).height, tf.getLineMetrics(0).ascent + tf.getLineMetrics(0).descent + 3,
                1e-9);

    VTextField plain, spaced;
    plain.setDefaultTextFormat(fmt("Dosis", 20));
    TextFormat sf = fmt("Dosis", 20);
    sf.letterSpacing = 2;
    spaced.setDefaultTextFormat(sf);
    plain.setText("ABCDE");
    spaced.setText("ABCDE");
    EXPECT_NEAR(spaced.textWidth() - plain.textWidth(), 8, 1.0);  // 2 px between each two of 5 letters

    VTextField centred;
    TextFormat cf = fmt("Dosis", 20);
    cf.align = TextAlign::Center;
    centred.setDefaultTextFormat(cf);
    centred.setWidth(204);
    centred.setText("ABCDE");
    LineMetrics m = centred.getLineMetrics(0);
    EXPECT_NEAR(m.x, 2 + (200 - m.width) / 2, 0.01);
}

TEST_F(TextFields, AutoSizeKeepsItsAnchor) {
    VTextField left, centre;
    left.setDefaultTextFormat(fmt("Open Sans", 16));
    centre.setDefaultTextFormat(fmt("Open Sans", 16));
    left.setX(10), centre.setX(10);
    left.setWidth(300), centre.setWidth(300);
    left.setAutoSize(VTextField::AutoSize::Left);
    centre.setAutoSize(VTextField::AutoSize::Center);
    left.setText("Team name");
    centre.setText("Team name");
    // The width of 300 set earlier gives way to the measured text plus both gutters.
    EXPECT_NEAR(left.boxWidth(), left.textWidth() + 4, 1e-9);
    EXPECT_DOUBLE_EQ(left.x(), 10);
    // Centre mode shrinks the box around its old middle, 10 + 150 = 160, so x moves right while
    // the middle stays put. Left mode keeps x instead.
    EXPECT_NEAR(centre.x() + centre.boxWidth() / 2, 10 + 150, 1e-6);
    EXPECT_NEAR(left.boxHeight(), left.textHeight() + 4, 1e-9);
}

TEST_F(TextFields, ScrollingByLines) {
    VTextField tf;
    tf.setDefaultTextFormat(fmt("Open Sans", 12));
    tf.setMultiline(true);
    tf.setWidth(200);
    tf.setText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    double lh = tf.getLineMetrics(0).height;
    // Room for exactly three lines plus the gutters. Scroll positions count from 1, so with 10
    // lines the last useful top line is 10 - 3 + 1 = 8.
    tf.setHeight(3 * lh + 4);
    EXPECT_EQ(tf.numLines(), 10);
    EXPECT_EQ(tf.maxScrollV(), 8);
    EXPECT_EQ(tf.bottomScrollV(), 3);
    tf.setScrollV(5);
    EXPECT_EQ(tf.scrollV(), 5);
    EXPECT_EQ(tf.bottomScrollV(), 7);
    // Out of range positions are clamped, not rejected: 50 becomes 8 and 0 becomes 1.
    tf.setScrollV(50);
    EXPECT_EQ(tf.scrollV(), 8);
    tf.setScrollV(0);
    EXPECT_EQ(tf.scrollV(), 1);
}

TEST_F(TextFields, HtmlSubsetRoundTrips) {
    TextFormat base = fmt("Open Sans", 12);
    // A run ends where the format changes, not at each tag: the nested a, u and font tags yield
    // the single run "more", while the entity and the br are folded into the plain text around
    // them as "&" and a newline.
    auto runs = HtmlText::parse(
        "Tap <b>here</b> or <a href='event:more'><u><font color='#3B5998'>more</font></u></a> &amp; win<br/>"
        "<font face='Dosis' size='20' letterSpacing='2' kerning='1'>BIG</font>",
        base);
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "Tap ");
    EXPECT_TRUE(runs[1].format.bold);
    EXPECT_EQ(runs[3].text, "more");
    EXPECT_EQ(runs[3].format.url, "event:more");
    EXPECT_TRUE(runs[3].format.underline);
    EXPECT_EQ(runs[3].format.color, 0x3B5998u);
    EXPECT_EQ(runs[4].text, " & win\n");
    EXPECT_EQ(runs[5].format.font, "Dosis");
    EXPECT_EQ(runs[5].format.size, 20);
    EXPECT_EQ(runs[5].format.letterSpacing, 2);
    EXPECT_TRUE(runs[5].format.kerning);

    VTextField tf;
    tf.setDefaultTextFormat(base);
    // Writing the runs out and parsing them again must give equal runs, so toHtml may not lose any
    // attribute used here.
    tf.setHtmlText(HtmlText::toHtml(runs));
    EXPECT_EQ(tf.runs(), runs);
    EXPECT_EQ(tf.text(), "Tap here or more & win\nBIG");
    EXPECT_NE(tf.htmlText().find("LETTERSPACING=\"2\" KERNING=\"1\""), std::string::npos);
    EXPECT_EQ(tf.numLines(), 2);
}

TEST_F(TextFields, InputFieldsCommitOnEnterAndFocusLoss) {
    VTextField tf;
    tf.setType(VTextField::Type::Input);
    tf.setText("12");
    std::vector<std::string> commits;
    int changes = 0;
    tf.addEventListener("commit", [&](Event& e) { commits.push_back(*e.dataAs<std::string>()); });
    tf.addEventListener("change", [&](Event&) { ++changes; });
    tf.setFocused(true);
    // One call counts as one change even for two characters. The é takes two bytes in UTF-8, and
    // deleteBackward must remove it whole: "12", "123é", "123", then "1234", which makes three
    // changes.
    tf.insertText("3é");
    tf.deleteBackward();
    tf.insertText("4");
    tf.pressEnter();
    // Enter commits but leaves the field focused, so losing focus commits the same text a second
    // time.
    tf.setFocused(false);
    EXPECT_EQ(tf.text(), "1234");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(commits, (std::vector<std::string>{"1234", "1234"}));
    VTextField dyn;
    // A field that was not switched to Input ignores typed text.
    dyn.insertText("x");
    EXPECT_EQ(dyn.text(), "");
}

/*
 * Checks how text is fitted into a field by lowering its font size, and how fields are found and
 * translated once a catalogue has loaded. A fake field computes its metrics from character count
 * and font size, so the expected sizes can be worked out by hand. The delegate tests drive one
 * field directly. The translation tests go through the shared manager: init with a stream, open
 * the stream, add fields, then run a frame so that the load can finish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "kw/i18n/Catalogue.h"
#include "kw/i18n/CatalogueStream.h"
#include "kw/i18n/TextFieldDelegate.h"
#include "kw/i18n/TextFieldManager.h"
#include "support/Catalogues.h"
#include "support/HeadlessApp.h"

namespace {

// A field whose layout is easy to reason about: every character is half the size wide, a line is
// the size high, and a multi-line field wraps at its inner width.
struct FakeField : kw::ITextField {
    std::string fieldName = "field", plain, html;
    bool isMultiline = false;
    int size = 20, defaultSize = 20, fieldLeading = 2;
    double w = 200, h = 30, sx = 1, sy = 1, posY = 100;
    // Records each size change, so a test can tell that none was made from one that set the same
    // size again.
    std::vector<int> applied;

    std::string name() const override { return fieldName; }
    std::string text() const override { return plain; }
    // Plain text replaces the markup too, while setHtmlText leaves plain alone: a test that needs
    // both has to set both itself.
    void setText(const std::string& t) override { plain = html = t; }
    std::string htmlText() const override { return html; }
    void setHtmlText(const std::string& t) override { html = t; }
    bool multiline() const override { return isMultiline; }
    int fontSize() const override { return size; }
    int defaultFontSize() const override { return defaultSize; }
    void applyFontSize(int s) override {
        size = s;
        applied.push_back(s);
    }
    int leading() const override { return fieldLeading; }
    int numLines() const override {
        if (!isMultiline) return 1;
        // Dividing by the scale gives the width in the text's own units, and 4 is the gutter. At
        // width 200 and size 20 that is floor(196 / 10) = 19 characters a line. The floor of 1
        // keeps the division below defined when a field is narrower than one character.
        double perLine = std::max(1.0, std::floor((w / sx - 4) / (size * 0.5)));
        // Empty text still counts as one line, so the height never drops to zero.
        return std::max(1, static_cast<int>(std::ceil(plain.size() / perLine)));
    }
    double textWidth() const override {
        double full = plain.size() * size * 0.5;
        // Wrapped text cannot be wider than the inner width; a single line reports its full width,
        // which is what reveals that it overflows.
        return isMultiline ? std::min(full, w / sx - 4) : full;
    }
    double textHeight() const override { return numLines() * static_cast<double>(size); }
    double firstLineHeight() const override { return size; }
    double width() const override { return w; }
    double height() const override { return h; }
    double scaleX() const override { return sx; }
    double scaleY() const override { return sy; }
    double y() const override { return posY; }
    void setY(double v) override { posY = v; }
};

TEST(TextFieldDelegate, SingleLineShrinksToFitAndMovesByItsAlignment) {
    struct Case {
        std::string align;
        double y;
    };
    // 30 characters at 20 are 300 wide in a 200 field: ceil(20 * 196 / 300) = 14.
    for (const auto& c :
         std::vector<Case>{{"top", 102.1}, {"center", 104.2}, {"bottom", 106.3}, {"no", 100}}) {
        // From y 100, a loss of 7 in size moves the field by 0.3, 0.6 or 0.9 of it: 2.1 for top,
        // 4.2 for center and 6.3 for bottom. The align value "no" leaves it in place.
        FakeField f;
        kw::TextFieldDelegate d(f, c.align);
        d.setText(std::string(30, 'x'), false);
        EXPECT_EQ(f.size, 13) << c.align;  // 14 still reaches the gutter (14 * 15 = 210), 13 fits
        // The first line lost 7 of its height: the field moves down by the alignment's share of it.
        EXPECT_NEAR(f.posY, c.y, 1e-9) << c.align;
    }
    FakeField fits;
    kw::TextFieldDelegate d(fits);
    d.setText("short", false);
    EXPECT_EQ(fits.size, 20);
    EXPECT_EQ(fits.posY, 100) << "no size change, no move";
    EXPECT_TRUE(fits.applied.empty());
}

TEST(TextFieldDelegate, TinyFieldsAndTheSizeFloor) {
    FakeField f;
    f.size = f.defaultSize = 3;
    f.w = 6;
    kw::TextFieldDelegate d(f);
    // The text is 100 * 1.5 = 150 wide against an inner width of 2, so the proportional step gives
    // ceil(3 * 2 / 150) = 1 in one go.
    d.setText(std::string(100, 'x'), false);
    EXPECT_LT(f.size, 2) << "a single line can jump below 2";

    FakeField m;
    m.isMultiline = true;
    m.h = 10;
    kw::TextFieldDelegate md(m);
    // At size 2 a line holds 196 characters, so the text takes 3 lines and 6 + 4 fills the whole
    // height of 10. That is not below the height, yet the size goes no lower.
    md.setText(std::string(400, 'x'), false);
    EXPECT_EQ(m.size, 2) << "a multi-line field stops at 2";
}

TEST(TextFieldDelegate, MultiLineFitsHeightAndLineLimit) {
    FakeField m;
    m.isMultiline = true;
    m.h = 100;
    kw::TextFieldDelegate d(m);
    d.setText(std::string(60, 'x'), false);
    // Content height (lines * size + 4) must end below 100.
    EXPECT_LT(m.textHeight() + 4, 100);
    EXPECT_GE(m.size, 3);
    int fitted = m.size;
    // At size 7 a line holds 196 / 3.5 = 56 characters and the text needs two; at size 6 it holds
    // 65, so one line needs size 6 or less.
    d.setText(std::string(60, 'x'), false, 1);
    EXPECT_LT(m.size, fitted) << "one line at most";
    EXPECT_EQ(m.numLines(), 1);
}

TEST(TextFieldDelegate, CarriageReturnsForceSizeAndRefit) {
    FakeField f;
    kw::TextFieldDelegate d(f);
    d.setText("Hello\r", false);
    EXPECT_EQ(f.plain, "Hello");
    f.plain = "Kept\r";
    f.html = "<b>Kept</b>\r";
    // Passing no text makes the delegate refit what the field already holds.
    d.setText(std::nullopt, false);
    EXPECT_EQ(f.plain, "Kept") << "the field's own text loses its \\r";

    FakeField g;
    g.html = "<b>bold</b>";
    g.plain = "bold";
    kw::TextFieldDelegate gd(g);
    // A forced size changes the field but not the remembered original, which is why the next
    // setText returns to 20.
    gd.forceSize(9);
    EXPECT_EQ(g.size, 9);
    EXPECT_EQ(gd.originalSize(), 20);
    gd.setText(std::nullopt, false);
    EXPECT_EQ(g.size, 20) << "the next setText starts from the original size";
    EXPECT_EQ(g.html, "<b>bold</b>") << "markup kept";

    FakeField zero;
    zero.defaultSize = 0;
    // The capture has to exist before the delegate, because the message is written while the
    // delegate is constructed.
    testsupport::TraceCapture trace;
    kw::TextFieldDelegate zd(zero);
    EXPECT_TRUE(trace.contains("font size of 0"));
}

// The manager and the catalogue are shared by the whole process, so both are reset before and
// after each test. A fr_FR catalogue is the only one written to the temporary folder, which lets
// another locale stand for a failed load.
class FieldTranslation : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        LogicApp::SetUp();
        kw::TextFieldManager::resetForTests();
        kw::Catalogue::resetForTests();
        ASSERT_TRUE(testsupport::writeCatalogue(_dir.path(), "fr_FR",
                                                {{"close", "fermer"}, {"%1 goals", "%1 buts"}}));
    }
    void TearDown() override {
        kw::TextFieldManager::resetForTests();
        kw::Catalogue::resetForTests();
        LogicApp::TearDown();
    }
    testsupport::TempDir _dir;
};

TEST_F(FieldTranslation, FieldsJoiningWhileLoadingAreTranslatedOnComplete) {
    auto& m = kw::TextFieldManager::instance();
    int added = 0, translated = 0;
    m.addEventListener(kw::TextFieldManager::ADDED, [&](platform::Event& e) {
        // The event carries a pointer to the delegate, not to the field.
        EXPECT_NE(e.dataAs<kw::TextFieldDelegate*>(), nullptr);
        ++added;
    });
    m.addEventListener(kw::TextFieldManager::TRANSLATED, [&](platform::Event&) { ++translated; });

    FakeField before, named, caption, other;
    before.fieldName = "stfEarly";
    before.plain = "close";
    m.fieldAdded(before, false);
    EXPECT_FALSE(m.hasDelegate(before)) << "nothing is watched before init";

    kw::CatalogueStream stream;
    // The manager is given the stream before it is opened, so it is already set up when the load
    // completes.
    m.init(&stage(), "fr_FR", "", false, kw::Catalogue::DOMAIN_NAME, &stream);
    stream.openAsync(kw::Catalogue::fileOf(_dir.path(), "fr_FR"), stage().timers());
    named.fieldName = "stfTitle";
    named.plain = "close";
    caption.fieldName = "instance3";
    caption.plain = "close";
    other.fieldName = "label";
    other.plain = "close";
    // The name stfTitle joins with the flag off, instance3 joins with it on, and label with it off
    // is passed over, hence two ADDED events.
    m.fieldAdded(named, false);
    m.fieldAdded(caption, true);
    m.fieldAdded(other, false);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(named.plain, "close") << "waits for the catalogue";
    // The load completes during this frame, and the fields that were waiting are translated with
    // it.
    frames(1);
    EXPECT_EQ(named.plain, "fermer");
    EXPECT_EQ(caption.plain, "fermer");
    EXPECT_EQ(other.plain, "close");

    FakeField late;
    late.fieldName = "stfLate";
    late.plain = "close";
    m.fieldAdded(late, false);
    EXPECT_EQ(late.plain, "fermer") << "translated at once once loaded";
    // The late field is translated on joining and raises no second TRANSLATED event.
    EXPECT_EQ(translated, 1);

    // A field that was passed over on joining can still be driven by hand through the manager.
    m.setText(other, "close");
    EXPECT_EQ(other.plain, "close") << "setText translates only when asked";
    m.setText(other, "close", true);
    EXPECT_EQ(other.plain, "fermer");
    // The pattern is translated before its values go in: "%1 goals" becomes "%1 buts", then "3
    // buts". Filling first would look up "3 goals", which the catalogue does not hold.
    m.getDelegate(other).format("%1 goals", 3);
    EXPECT_EQ(other.plain, "3 buts");
    m.setVerticalAlign(other, kw::TextFieldDelegate::ALIGN_BOTTOM);
    EXPECT_EQ(m.getDelegate(other).verticalAlign(), "bottom");
    m.forget(other);
    EXPECT_FALSE(m.hasDelegate(other));
}

TEST_F(FieldTranslation, AfterIoErrorNothingIsTranslatedAutomatically) {
    auto& m = kw::TextFieldManager::instance();
    kw::CatalogueStream stream;
    m.init(&stage(), "es_ES", "", false, kw::Catalogue::DOMAIN_NAME, &stream);
    // No es_ES file exists in the folder, so the frame below brings the error instead of a
    // catalogue.
    stream.openAsync(kw::Catalogue::fileOf(_dir.path(), "es_ES"), stage().timers());
    frames(1);
    FakeField f;
    f.fieldName = "stfTitle";
    m.fieldAdded(f, false);
    // Even a name that would join after a good load gets no delegate.
    EXPECT_FALSE(m.hasDelegate(f));
}

TEST(TextFieldManager, HyperLinksAreDecorated) {
    FakeField f;
    // The decoration goes around the whole anchor, so the link itself stays as it was and the text
    // outside it is untouched.
    kw::TextFieldManager::decorateHyperLinks(f, "see <a href='x'>here</a>!");
    EXPECT_EQ(f.html, "see <u><font color='#3B5998'><a href='x'>here</a></font></u>!");
    kw::TextFieldManager::decorateHyperLinks(f, "");
    EXPECT_EQ(f.html, "");
}

}  // namespace

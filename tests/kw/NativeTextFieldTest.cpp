/*
 * Checks that text fields joining the native layer are translated from a catalogue that is read in
 * the background. The manager is attached to the stage and the read is started on the stage's
 * timers, so it finishes when a frame is stepped. Fields that joined before then are translated
 * together at that point, later ones as they join. Manager and catalogue are shared by the whole
 * process, so the fixture resets both before and after each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "kw/i18n/Catalogue.h"
#include "kw/i18n/CatalogueStream.h"
#include "kw/i18n/NativeTextField.h"
#include "kw/i18n/TextFieldManager.h"
#include "kw/ui/builtin/BuiltInGraphics.h"
#include "platform/vector/NativeLayer.h"
#include "platform/vector/VButton.h"
#include "platform/vector/VTextField.h"
#include "support/Catalogues.h"
#include "support/HeadlessApp.h"

namespace {

// Native fields on the native layer with a French catalogue being read.
class NativeFields : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        LogicApp::SetUp();
        kw::TextFieldManager::resetForTests();
        kw::Catalogue::resetForTests();
        ASSERT_TRUE(testsupport::writeCatalogue(
            _dir.path(), "fr_FR", {{"close", "fermer"}, {"Go", "Allez, tout le monde en avant"}}));
    }
    void TearDown() override {
        // The manager was given the address of _stream, which dies with the fixture, so it is
        // reset while the stream still exists.
        kw::TextFieldManager::resetForTests();
        kw::Catalogue::resetForTests();
        LogicApp::TearDown();
    }
    void startCatalogue(const std::string& locale = "fr_FR") {
        // The manager is given the stream before the read starts, so it is in place when the read
        // completes.
        kw::TextFieldManager::instance().init(&stage(), locale, "", false, kw::Catalogue::DOMAIN_NAME,
                                              &_stream);
        _stream.openAsync(kw::Catalogue::fileOf(_dir.path(), locale), stage().timers());
    }
    static std::unique_ptr<platform::VTextField> field(const std::string& name, const std::string& text,
                                                       double width = 200, double size = 20) {
        auto f = std::make_unique<platform::VTextField>();
        platform::TextFormat format;
        format.size = size;
        f->setDefaultTextFormat(format);
        f->setName(name);
        f->setWidth(width);
        // The box is 1.6 times the type size, so size 20 gives a height of 32.
        f->setHeight(size * 1.6);
        f->setText(text);
        return f;
    }
    static platform::VContainer& root() { return platform::NativeLayer::instance().root(); }
    // Expects a button state that is a container. Returns its first text field, or null if it has
    // none.
    static platform::VTextField* captionOf(platform::VNode* state) {
        auto* c = dynamic_cast<platform::VContainer*>(state);
        for (auto* n : c->children())
            if (n->kind() == platform::VKind::TextField) return static_cast<platform::VTextField*>(n);
        return nullptr;
    }

    testsupport::TempDir _dir;
    kw::CatalogueStream _stream;
};

}  // namespace

TEST_F(NativeFields, FieldsJoiningTheStageAreTranslatedByNameOrAsButtonCaptions) {
    startCatalogue();
    auto panel = std::make_unique<platform::VContainer>();
    auto* named = panel->addChild(field("stfTitle", "close"));
    auto* other = panel->addChild(field("label", "close"));
    auto* button = panel->addChild(kw::BuiltInGraphics::drawButton("close"));
    // The panel is filled before it joins, so the fields reach the stage as descendants of the
    // added node. The plain pointers stay good because the panel owns the children.
    root().addChild(std::move(panel));
    EXPECT_EQ(named->text(), "close") << "waits for the catalogue";
    frames(1);
    EXPECT_EQ(named->text(), "fermer");
    EXPECT_EQ(other->text(), "close") << "neither named for it nor a caption";
    // Each state has a caption of its own, so a button needs three translations.
    for (auto* state : {button->upState(), button->overState(), button->downState()}) {
        EXPECT_EQ(captionOf(state)->text(), "fermer");
        // A caption's box follows its text: fitted to it, the developers' "admin" shrank to a dot.
        EXPECT_EQ(captionOf(state)->getTextFormat().size, 12);
    }
    auto* late = root().addChild(field("stfLate", "close"));
    EXPECT_EQ(late->text(), "fermer") << "at once when the catalogue is in";
}

TEST_F(NativeFields, ATranslationTooWideShrinksWithTheFieldsOwnMetrics) {
    startCatalogue();
    auto* f = root().addChild(field("stfGo", "Go", 120, 20));
    frames(1);
    EXPECT_EQ(f->text(), "Allez, tout le monde en avant");
    EXPECT_LT(f->getTextFormat().size, 20);
    // The field is 120 wide and 4 of that is gutter, so the text must stay below 116.
    EXPECT_LT(f->textWidth(), 120 - 4) << "fits inside the gutter";
    // The default format shrinks together with the format of the shown text.
    EXPECT_EQ(f->defaultTextFormat().size, f->getTextFormat().size);
}

TEST_F(NativeFields, AFieldThatGoesTakesItsDelegateWithIt) {
    const int before = kw::NativeTextField::liveCount();
    startCatalogue();
    auto* f = root().addChild(field("stfGone", "close"));
    // This reference is good only until removeChild below; after that only the live count is read.
    auto& adapter = kw::NativeTextField::of(*f);
    EXPECT_TRUE(kw::TextFieldManager::instance().hasDelegate(adapter));
    EXPECT_EQ(kw::NativeTextField::liveCount(), before + 1);
    root().removeChild(f);  // deleted here, while the catalogue is still loading
    EXPECT_EQ(kw::NativeTextField::liveCount(), before);
    frames(1);  // "complete" translates the delegates left: none of them is the gone field
    EXPECT_TRUE(kw::TextFieldManager::instance().ready());
}

TEST_F(NativeFields, AfterAFailedReadTheStageIsNoLongerWatched) {
    // SetUp writes a catalogue for fr_FR alone, so this read finds no file and fails.
    startCatalogue("es_ES");
    frames(1);
    // Counted after the failure, so an equal count shows that no adapter was made for the new
    // field.
    const int before = kw::NativeTextField::liveCount();
    auto* f = root().addChild(field("stfTitle", "close"));
    EXPECT_EQ(kw::NativeTextField::liveCount(), before);
    EXPECT_EQ(f->text(), "close");
}

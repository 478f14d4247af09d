/*
 * Checks that the fonts can draw every character the translations need. The first tests cover
 * letter case and the collecting of characters from small catalogues written to a temporary
 * folder. The last one loads the application's own catalogues and looks up each translated
 * character in the font of each text style. Collected characters depend on the current application
 * directory, which is global state, so the tests that change it must put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/Game.h"
#include "kw/i18n/Catalogue.h"
#include "platform/files/Files.h"
#include "platform/i18n/MoCatalog.h"
#include "platform/vector/VTextField.h"
#include "support/Catalogues.h"
#include "support/HeadlessApp.h"
#include "ui/popups/PopupTextFields.h"
#include "view/CachedBitmapFont.h"
#include "view/CachedTextField.h"
#include "view/CatalogueAlphabet.h"
#include "view/FontSig.h"
#include "view/SkinnedTextfields.h"
#include "view/ViewFixture.h"

using view::CatalogueAlphabet;

namespace {

// Gives Unicode code points, not bytes, so an accented letter counts as one entry.
std::vector<int> codes(const std::string& utf8) {
    return platform::BitmapFont::decodeUtf8(utf8);
}
bool has(const std::vector<int>& list, int c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

class Alphabet : public ::testing::Test {
  protected:
    // The directory setting outlives the test. It is reset here, before _app is destroyed, so that
    // later tests do not read from this folder.
    void TearDown() override { platform::Files::reset(); }
    testsupport::TempDir _app;
};

}  // namespace

TEST(AlphabetCase, CapitalsOfLatinLetters) {
    // Most Latin-1 capitals lie 0x20 below the small letter, as 0xe9 gives 0xc9, but not all pairs
    // follow: 0xff less 0x20 would be 0xdf, a different letter, and 0xf7 is the division sign,
    // which must stay as it is. Characters without a single capital here, such as 0xdf, come back
    // unchanged.
    struct Case {
        int small, capital;
    } cases[] = {{'a', 'A'},    {'z', 'Z'},     {0xe9, 0xc9},   {0xe7, 0xc7},   {0xf1, 0xd1},
                 {0xff, 0x178}, {0x153, 0x152}, {0x142, 0x141}, {0x17e, 0x17d}, {'A', 'A'},
                 {0xdf, 0xdf},  {0xf7, 0xf7},   {0x131, 0x131}, {'1', '1'},     {0x20ac, 0x20ac}};
    for (const auto& c : cases) EXPECT_EQ(CatalogueAlphabet::upperCase(c.small), c.capital) << c.small;
    EXPECT_TRUE(CatalogueAlphabet::isLetter(0xe9));
    EXPECT_TRUE(CatalogueAlphabet::isLetter(0xdf));
    EXPECT_FALSE(CatalogueAlphabet::isLetter(0xd7)) << "the multiplication sign";
    EXPECT_FALSE(CatalogueAlphabet::isLetter('7'));
}

TEST_F(Alphabet, CharsetsForWordsGetEveryTranslatedCharacterTheyLack) {
    ASSERT_TRUE(testsupport::writeCatalogue(_app.path(), "fr_FR",
                                            {{"Play", "Joue à l'écran"}, {"Win %1 - 0", "Gagne %1 à 0"}}));
    ASSERT_TRUE(testsupport::writeCatalogue(
        _app.path(), "de_DE", {{"Size", "Größe: 50%"}, {"%{price} more %{unit}", "%{price} €"}}));
    platform::Files::setApplicationDirectory(_app.path());
    // The set joins both locales: "é" comes only from the French file and "ö" only from the German
    // one. The percent sign in "50%" is kept because no digit or brace follows it.
    const auto& all = CatalogueAlphabet::characters();
    for (int c : codes("Jouéà'Ggröße:5%€")) EXPECT_TRUE(has(all, c)) << c;
    EXPECT_FALSE(has(all, '1')) << "placeholders are filled in at run time";
    EXPECT_FALSE(has(all, '{'));
    // "p" occurs in these translations only inside %{price}, so finding it would mean that the
    // placeholder's name had been read as text.
    EXPECT_FALSE(has(all, 'p')) << "nor are the names of named placeholders text";
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));

    // Capitals only: what a translation shows in them comes in capitals.
    auto caps = CatalogueAlphabet::glyphsFor(codes(" ABC"));
    // The caller's charset keeps its order at the front, and the added characters follow it.
    EXPECT_EQ(std::vector<int>(caps.begin(), caps.begin() + 4), codes(" ABC")) << "the charset comes first";
    for (int c : codes("ÀÉÖßJ'%€:")) EXPECT_TRUE(has(caps, c)) << c;
    // With no small letters in the charset, "é" is added only as "É".
    EXPECT_FALSE(has(caps, 0xe9));
    EXPECT_EQ(std::set<int>(caps.begin(), caps.end()).size(), caps.size()) << "each character once";

    // With small letters, both cases.
    auto mixed = CatalogueAlphabet::glyphsFor(codes(" abcABC"));
    for (int c : codes("éàöß")) EXPECT_TRUE(has(mixed, c)) << c;

    // A charset for figures holds no words.
    EXPECT_EQ(CatalogueAlphabet::glyphsFor(codes("0123456789")), codes("0123456789"));

    // Read again for another application folder: here one without catalogues.
    testsupport::TempDir empty;
    // The characters were already collected for the first folder, so a result kept regardless of
    // the directory would still be full here.
    platform::Files::setApplicationDirectory(empty.path());
    EXPECT_TRUE(CatalogueAlphabet::characters().empty());
    EXPECT_EQ(CatalogueAlphabet::glyphsFor(codes(" ABC")), codes(" ABC"));
}

namespace {
class TranslatedCaptions : public viewtest::ViewLogicApp {};

// A translation as the screens show it: its placeholders filled in.
std::string shown(const std::string& translation) {
    // Matches named placeholders and numbered ones of one or two digits, so "Win %12" becomes "Win
    // 7", while the sign in "50%" stays and must have a glyph.
    static const std::regex placeholder(R"(%\{\w+\}|%\d\d?)");
    return std::regex_replace(translation, placeholder, "7");
}
}  // namespace

TEST_F(TranslatedCaptions, EveryCatalogueDrawsInEveryTextStyleWithNoMissingGlyph) {
    auto& assets = view::AssetsManager::instance();
    auto shared = std::make_unique<view::SkinnedTextfields>();
    auto main = std::make_unique<view::SkinnedTextfields>(platform::SymbolLibrary::create("MainTextfields"));
    auto popup = std::make_unique<ui::PopupTextFields>();
    // The raw pointers are taken before ownership moves to the assets manager, and are used
    // further down to reach the fields.
    auto* sharedFields = shared.get();
    auto* mainFields = main.get();
    auto* popupFields = popup.get();
    assets.registerSkinnedObject(std::move(shared), "textFields");
    assets.registerSkinnedObject(std::move(main), "mainTextFields");
    assets.registerSkinnedObject(std::move(popup), ui::PopupTextFields::NAME);
    // The shared fields are read only after progress reaches 1.
    while (assets.progress() < 1) {
    }
    auto skin = platform::SymbolLibrary::createAs<platform::VContainer>("PlayerSkillsSkin");
    auto* speed = dynamic_cast<platform::VTextField*>(skin->findByName("_speedTf"));
    ASSERT_NE(speed, nullptr);
    // These two fields use the same template with different charsets. They must exist before the
    // flush, so that their glyphs are uploaded with it.
    view::CachedTextField skinDefault(*speed, app::Game::SKIN_DEFAULT_CHARSET, 300, 40, "");
    view::CachedTextField skinInitial(*speed, kw::DisplaySkinner::INITIAL_CHARSET, 300, 40, "");
    view::TextureCache::flushAtlas();

    std::vector<std::pair<std::string, view::CachedTextField*>> styles = {
        {"button caption", sharedFields->_buttontf},
        {"common text", sharedFields->_commonTf},
        {"common dark text", sharedFields->_commonBlackTf},
        {"main menu caption", mainFields->_buttontf},
        {"popup text", popupFields->_genericPopupTf},
        {"popup button", popupFields->_genericPopupBtnTf},
        {"skin default", &skinDefault},
        {"skin initial", &skinInitial}};

    int catalogues = 0;
    for (const char* locale : CatalogueAlphabet::LOCALES) {
        auto mo =
            platform::MoCatalog::load(kw::Catalogue::fileOf(platform::Files::applicationDirectory(), locale));
        ASSERT_TRUE(mo) << locale;
        ++catalogues;
        for (const auto& [name, field] : styles) {
            ASSERT_NE(field, nullptr) << name;
            auto* font = view::FontSig::instance().font(field->fontKey());
            ASSERT_NE(font, nullptr) << name;
            // Collects all gaps of one locale and style, so a failure lists them together. A
            // character counts as missing only if neither it nor its capital has a glyph; spaces
            // and control characters are ignored.
            std::set<int> missing;
            for (const auto& [id, translation] : mo->entries())
                for (int c : codes(shown(translation)))
                    if (c > ' ' && !font->hasChar(c) && !font->hasChar(CatalogueAlphabet::upperCase(c)))
                        missing.insert(c);
            EXPECT_TRUE(missing.empty())
                << locale << " in the " << name << " style lacks " << ::testing::PrintToString(missing);
        }
    }
    // Ties the test to six locales: a change to the length of LOCALES has to be matched here.
    EXPECT_EQ(catalogues, 6);

    // The letters show, in capitals.
    auto caption = sharedFields->_buttontf->clone();
    caption->setWidth(2000);
    auto sprite = caption->flattenCopy("Téléchargement à Señor Müller", false);
    // The words have 14, 1, 5 and 6 letters, which makes 26; the three spaces get no image.
    EXPECT_EQ(sprite->numChildren(), 26) << "every letter";
    auto* font = view::FontSig::instance().font(caption->fontKey());
    // 0xc9 is "É", the capital that stands in for both "é" in the caption.
    ASSERT_NE(font->getChar(0xc9), nullptr);
}

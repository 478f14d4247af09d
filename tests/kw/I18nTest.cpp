/*
 * Checks translation from the catalogue file to the finished text. Most tests write a small
 * catalogue into a temporary folder, choose a locale, and read the file either at once or through
 * a stream that delivers between frames. The text field manager reports complete or ioError once
 * and is ready after both, with ids standing in for missing translations. The text functions then
 * look up an id, pick a plural form where a count is given, and fill the placeholders. Manager and
 * catalogue are singletons, so they are reset around each fixture test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "kw/i18n/CatalogueStream.h"
#include "kw/i18n/I18n.h"
#include "kw/i18n/PluralForms.h"
#include "kw/i18n/TextFieldManager.h"
#include "kw/locales/Errors.h"
#include "platform/files/Files.h"
#include "support/Catalogues.h"
#include "support/HeadlessApp.h"

namespace {

class I18n : public testsupport::LogicApp {
  protected:
    void SetUp() override {
        LogicApp::SetUp();
        // The application is set up before the singletons are reset, and TearDown goes the other
        // way round. That way a manager that was given the stage is dropped while the stage still
        // exists.
        kw::TextFieldManager::resetForTests();
        kw::Catalogue::resetForTests();
    }
    void TearDown() override {
        kw::TextFieldManager::resetForTests();
        kw::Catalogue::resetForTests();
        LogicApp::TearDown();
    }
    // The catalogue of `locale` in the test folder, from (id, translation) pairs.
    void compile(const std::string& locale, const testsupport::CatalogueEntries& entries) {
        // A failed ASSERT returns from this helper only, so the calling test goes on and fails
        // again on its missing translations.
        ASSERT_TRUE(testsupport::writeCatalogue(_dir.path(), locale, entries));
    }
    // The path comes from the catalogue's own rule, so the tests write and open the file where the
    // code looks for it.
    std::filesystem::path mo(const std::string& locale) { return kw::Catalogue::fileOf(_dir.path(), locale); }

    // Records the manager's events in order. The listeners keep this object's address, so it must
    // not move after listen(). They belong to the current manager, so after a reset a new recorder
    // has to listen again.
    struct Events {
        std::vector<std::string> seen;
        void listen() {
            auto& m = kw::TextFieldManager::instance();
            for (const char* t : {platform::Event::COMPLETE, platform::Event::IO_ERROR})
                m.addEventListener(t, [this, t](platform::Event&) { seen.push_back(t); });
        }
    };
    testsupport::TempDir _dir;
};

TEST_F(I18n, TranslatesThroughTheCatalogueReadFromAStream) {
    compile("fr_FR", {{"Play", "Jouer"},
                      {"win by %1 goal%2", "gagner de %1 but%2"},
                      {"%{price} %{unit}", "%{unit} : %{price}"}});
    EXPECT_EQ(kw::_("Play"), "Play") << "before any catalogue";
    Events ev;
    // Listening comes before init because some locales complete inside that call, and the event
    // would otherwise be missed.
    ev.listen();
    kw::CatalogueStream stream;
    kw::TextFieldManager::instance().init(&stage(), "fr_FR", "", false, kw::Catalogue::DOMAIN_NAME, &stream);
    // The stream is opened after init, when the manager is already waiting on it. The result
    // arrives through the stage's timers, which is why a frame has to pass.
    stream.openAsync(mo("fr_FR"), stage().timers());
    EXPECT_TRUE(ev.seen.empty()) << "the read arrives between frames";
    EXPECT_TRUE(kw::TextFieldManager::instance().pending());
    frames(1);
    EXPECT_EQ(ev.seen, std::vector<std::string>{"complete"});
    EXPECT_TRUE(kw::TextFieldManager::instance().ready());
    EXPECT_EQ(kw::_("Play"), "Jouer");
    EXPECT_EQ(kw::_("Quit"), "Quit") << "an id without an entry";
    // Numbered placeholders take the arguments in order: %1 becomes 2 and %2 becomes "s", so
    // "but%2" reads "buts".
    EXPECT_EQ(kw::K_("win by %1 goal%2", 2, "s"), "gagner de 2 buts");
    // Named placeholders are matched by name, so a translation may reverse them. The price comes
    // first in the id and last in the French text.
    EXPECT_EQ(kw::K_("%{price} %{unit}", kw::FormatArg::named({{"price", 10}, {"unit", "coins"}})),
              "coins : 10");
    // N_ returns the id itself even though the loaded catalogue has "Jouer" for it.
    EXPECT_STREQ(kw::N_("Play"), "Play");
}

TEST_F(I18n, TheCatalogueReadsBetweenFramesAndReportsCompleteOrIoError) {
    compile("fr_FR", {{"Play", "Jouer"}});
    auto& catalogue = kw::Catalogue::instance();
    std::vector<std::string> heard;
    catalogue.addEventListener(platform::Event::COMPLETE,
                               [&](platform::Event&) { heard.push_back("complete"); });
    catalogue.addEventListener(platform::Event::IO_ERROR, [&](platform::Event& e) {
        heard.push_back("ioError");
        // The failure event must carry a text, so dataAs has to return a non-null pointer here.
        EXPECT_TRUE(e.dataAs<std::string>());
    });
    // Choosing a locale only selects it. Ids keep coming back unchanged until the catalogue has
    // been read.
    catalogue.choose(kw::Catalogue::DOMAIN_NAME, _dir.path().string(), "fr_FR");
    EXPECT_EQ(catalogue.translate("Play"), "Play") << "before reading";
    kw::CatalogueStream stream;
    catalogue.readFromStream(stream);
    stream.openAsync(mo("fr_FR"), stage().timers());
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"complete"});
    EXPECT_EQ(catalogue.translate("Play"), "Jouer");

    catalogue.choose(kw::Catalogue::DOMAIN_NAME, _dir.path().string(), "de_DE");
    kw::CatalogueStream missing;
    catalogue.readFromStream(missing);
    missing.openAsync(mo("de_DE"), stage().timers());
    // The second frame gives a repeated event the chance to show. The total of two confirms that
    // each read reported once.
    frames(2);
    EXPECT_EQ(heard.back(), "ioError");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(I18n, MissingOrBrokenCataloguesReportIoErrorAndGiveIdsBack) {
    std::filesystem::create_directories(_dir.path() / "de_DE" / "LC_MESSAGES");
    // The temporary file stream closes at the end of this statement, so the garbage is on disk
    // before it is read. No file is written for es_ES, so the loop covers a missing and a broken
    // catalogue.
    std::ofstream(mo("de_DE")) << "garbage";
    for (const char* locale : {"es_ES", "de_DE"}) {
        SCOPED_TRACE(locale);
        kw::TextFieldManager::resetForTests();
        kw::Catalogue::resetForTests();
        Events ev;
        ev.listen();
        kw::CatalogueStream stream;
        kw::TextFieldManager::instance().init(&stage(), locale, "", false, kw::Catalogue::DOMAIN_NAME,
                                              &stream);
        stream.openAsync(mo(locale), stage().timers());
        frames(1);
        EXPECT_EQ(ev.seen, std::vector<std::string>{"ioError"});
        // Ready means that the attempt has finished, not that it succeeded, so code waiting for it
        // can go on with the untranslated ids.
        EXPECT_TRUE(kw::TextFieldManager::instance().ready());
        EXPECT_EQ(kw::TextFieldManager::instance().stage(), nullptr) << "the stage is no longer watched";
        EXPECT_EQ(kw::_("Play"), "Play");
    }
}

TEST_F(I18n, DefaultLocaleOrNoneCompletesInsideInit) {
    for (const char* locale : {"en_US", ""}) {
        kw::TextFieldManager::resetForTests();
        Events ev;
        ev.listen();
        // Without a stream no frame needs to pass: the event is already recorded when init
        // returns. Nothing was read, so the catalogue stays unloaded.
        kw::TextFieldManager::instance().init(&stage(), locale);
        EXPECT_EQ(ev.seen, std::vector<std::string>{"complete"}) << locale;
        EXPECT_FALSE(kw::Catalogue::instance().loaded());
    }
    // English is read like every other language, and so is the default when asked for; with no
    // domain given, the build's catalogue is the one read.
    compile("en_US", {{"Play", "Play!"}});
    kw::TextFieldManager::resetForTests();
    Events ev;
    ev.listen();
    // The true argument asks for the default locale to be read as well. With no stream given, the
    // file is read inside the call.
    kw::TextFieldManager::instance().init(&stage(), "en_US", _dir.path().string(), true);
    EXPECT_EQ(ev.seen, std::vector<std::string>{"complete"});
    EXPECT_EQ(kw::_("Play"), "Play!");
}

TEST_F(I18n, ManagerIsASingleton) {
    kw::TextFieldManager::instance();
    // The instance made on the line above is what makes a second construction throw.
    EXPECT_THROW(kw::TextFieldManager(), std::logic_error);
}

TEST_F(I18n, ErrorTextsAreTranslatedAndFilled) {
    compile("it_IT", {{"failed to load map", "mappa non caricata"}});
    kw::Catalogue::instance().choose(kw::Catalogue::DOMAIN_NAME, _dir.path().string(), "it_IT");
    // Unlike readFromStream, load() reads straight away, so the translations can be used on the
    // next line.
    kw::Catalogue::instance().load();
    EXPECT_EQ(kw::Errors::getError("jsonUserError"), "mappa non caricata");
    // The arguments fill the text in order and may mix strings and numbers. This text has no
    // Italian entry, so it comes out in English, leading spaces included.
    EXPECT_EQ(kw::Errors::getError("corruptedFileLogError", {"atlas.tga", 12, "IOError"}),
              "  atlas.tga file is corrupted. File size : 12. Base error type: IOError");
    EXPECT_EQ(kw::Errors::getError("timeoutLogError", {"x"}), " x");
    EXPECT_EQ(kw::Errors::getError("jsonLogError"), "Wrong JSON format: missing ");
    // An unknown key gives an empty optional, whereas an unknown id passed to _ comes back as it
    // was.
    EXPECT_FALSE(kw::Errors::getError("noSuchKey").has_value());
}

// A count picks its form by the catalogue's own rule: French keeps 0 and 1 in the singular, the
// other languages only 1 ("5 MORE RUBY" came out of a single form for every count).
TEST_F(I18n, CountsTakeTheirLanguagesPluralForm) {
    const char* one = "You need %1 more ruby to unlock this special world.";
    const char* many = "You need %1 more rubies to unlock this special world.";
    struct Case {
        const char* locale;
        unsigned long n;
        const char* text;
    };
    for (const Case& c : {Case{"en_EN", 1, "You need 1 more ruby to unlock this special world."},
                          Case{"en_EN", 5, "You need 5 more rubies to unlock this special world."},
                          Case{"de_DE", 1, "Du brauchst noch 1 Rubin, um diese Spezialwelt freizuschalten."},
                          Case{"de_DE", 2, "Du brauchst noch 2 Rubine, um diese Spezialwelt freizuschalten."},
                          Case{"es_ES", 3, "Necesitas 3 rubíes más para desbloquear este mundo especial."},
                          Case{"it_IT", 4, "Ti servono ancora 4 rubini per sbloccare questo mondo speciale."},
                          Case{"it_IT", 1, "Ti serve ancora 1 rubino per sbloccare questo mondo speciale."},
                          Case{"pt_PT", 5, "Precisas de mais 5 rubis para desbloquear este mundo especial."},
                          Case{"fr_FR", 0, "Il te faut encore 0 rubis pour débloquer ce monde spécial."}}) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.n));
        // These catalogues come from the application directory, not the temporary folder, so they
        // must be in place beside the program for the test to pass.
        kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), c.locale);
        kw::Catalogue::instance().load();
        // The count is passed twice: the first chooses the form, the second replaces %1.
        EXPECT_EQ(kw::PK_(one, many, c.n, c.n), c.text);
    }
    kw::Catalogue::resetForTests();
    EXPECT_EQ(kw::PK_(one, many, 2, 2), "You need 2 more rubies to unlock this special world.")
        << "without a catalogue, the English forms";
}

TEST(PluralRules, TheExpressionsOfCatalogueHeadersChooseTheirForms) {
    // The rule n > 1 yields 0 or 1, which is used directly as the form number: 0 and 1 give form
    // 0, and 2 gives form 1.
    auto french = kw::PluralForms::fromHeader("Language: fr\nPlural-Forms: nplurals=2; plural=(n > 1);\n");
    ASSERT_TRUE(french);
    EXPECT_EQ(french->index(0), 0);
    EXPECT_EQ(french->index(1), 0);
    EXPECT_EQ(french->index(2), 1);
    // Three forms, with precedence and the conditional (Polish).
    auto polish =
        kw::PluralForms::parse("(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", 3);
    // For 12 the last digit is 2, but 12 % 100 is neither below 10 nor at least 20, so it takes
    // form 2. For 22 the remainder 22 passes that test, which gives form 1.
    ASSERT_TRUE(polish);
    for (auto [n, form] : {std::pair{1ul, 0}, {2ul, 1}, {4ul, 1}, {5ul, 2}, {12ul, 2}, {22ul, 1}, {25ul, 2}})
        EXPECT_EQ(polish->index(n), form) << n;
    EXPECT_FALSE(kw::PluralForms::parse("n >", 2)) << "a broken rule is refused";
    // A header without a plural rule also gives an empty result, so the caller has to check before
    // asking for an index.
    EXPECT_FALSE(kw::PluralForms::fromHeader("Language: en\n"));
}

}  // namespace

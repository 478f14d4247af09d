/*
 * Checks message catalogues from three sides: a sample compiled by msgfmt and read through
 * MoCatalog, the catalogues lying beside the application, and the Python tools `extract` and
 * `fill` run as child processes. The file helpers prepare input in a temporary directory, `run`
 * carries out a command, and the tests then judge its exit code, its printout and the files it
 * left. The tool tests go step by step on one small source tree, so each step relies on the files
 * the step before it wrote.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/files/Files.h"
#include "platform/i18n/MoCatalog.h"
#include "support/HeadlessApp.h"

using platform::MoCatalog;
namespace fs = std::filesystem;

namespace {

// Parent directories come first because ofstream does not create them. The temporary stream is
// closed at the end of its statement, so the file is complete when a command reads it next. Binary
// mode keeps every byte as given.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The empty braces make the end-of-stream iterator. A file that cannot be opened gives an empty
// string, not an error.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs a command, returning its exit code and (through `output`) what it printed.
int run(const std::string& command, std::string* output = nullptr) {
    // stderr is folded into stdout, so a tool's complaints reach `output` and with it the failure
    // messages.
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return -1;
    std::string text;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
    // The pipe is read to its end before this call, which waits for the child; a child with much
    // to print could otherwise not finish writing.
    int status = pclose(p);
    if (output) *output = text;
    // -1 lies outside the exit codes 0 to 255, so a shell that could not start or was ended by a
    // signal is not mistaken for a command that failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Being a raw string, this keeps `\n` and `\"` as the two-character escapes that PO syntax wants.
// msgfmt stores an entry with a context or a plural under a longer key than its bare msgid, which
// is why "Back" and "goal" count below as having no plain entry.
const char* SAMPLE_PO = R"po(msgid ""
msgstr ""
"Language: fr_FR\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n > 1);\n"

msgid "Play"
msgstr "Jouer"

msgid "Price: %{price} coins"
msgstr "Prix : %{price} pièces"

msgid "Two\nlines \"quoted\""
msgstr "Deux\nlignes « citées »"

msgctxt "menu"
msgid "Back"
msgstr "Retour (menu)"

msgid "goal"
msgid_plural "goals"
msgstr[0] "but"
msgstr[1] "buts"
)po";

class MoFiles : public ::testing::Test {
  protected:
    testsupport::TempDir dir;
    // The output is named after the byte order, so both files can stand side by side in one
    // directory. The quotes let paths hold spaces.
    fs::path compile(const std::string& endianness) {
        fs::path po = dir.path() / "sample.po", mo = dir.path() / (endianness + ".mo");
        write(po, SAMPLE_PO);
        std::string out;
        int rc = run("msgfmt --endianness=" + endianness + " -o '" + mo.string() + "' '" + po.string() + "'",
                     &out);
        // EXPECT, not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns a path.
        EXPECT_EQ(rc, 0) << out;
        return mo;
    }
};

}  // namespace

TEST_F(MoFiles, BothByteOrdersReadTheSameCatalogue) {
    fs::path big = compile("big"), little = compile("little");
    // If both files were alike, the loop below would test one byte order twice and still pass.
    ASSERT_NE(readAll(big), readAll(little)) << "the two files really differ";
    for (const auto& file : {big, little}) {
        SCOPED_TRACE(file.filename().string());
        std::string error;
        auto cat = MoCatalog::load(file, &error);
        ASSERT_TRUE(cat) << error;
        EXPECT_EQ(cat->translate("Play"), "Jouer");
        EXPECT_EQ(cat->translate("Price: %{price} coins"), "Prix : %{price} pièces");
        EXPECT_EQ(cat->translate("Two\nlines \"quoted\""), "Deux\nlignes « citées »");
        // In gettext files the header is the translation of the empty id. The loop below still
        // expects translate("") to give "" back, so the header text does not turn up as a message.
        EXPECT_NE(cat->header().find("Language: fr_FR"), std::string::npos);
        // Ids without a plain entry come back unchanged: unknown, context-only and plural ids alike.
        for (const char* id : {"Quit", "Back", "goal", ""}) EXPECT_EQ(cat->translate(id), id);
        // `find` tells a missing id apart by null, where `translate` falls back to the id itself.
        EXPECT_EQ(cat->find("Quit"), nullptr);
    }
}

TEST_F(MoFiles, MissingAndMalformedFilesAreRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(MoCatalog::load(dir.path() / "none.mo", &error));
    EXPECT_NE(error.find("none.mo"), std::string::npos);

    std::string good = readAll(compile("little"));
    // Each call starts from a fresh copy of the good file and overwrites four bytes, so a case
    // carries one defect. `at + 4` must not pass the end of the file.
    auto patched = [&](size_t at, uint32_t value) {
        std::string s = good;
        std::memcpy(s.data() + at, &value, 4);
        return s;
    };
    // Bytes 12 to 15 of a .mo header hold the offset of the table of original strings. Its entries
    // are eight bytes each, length then offset, so `originals + 8` is the second entry's length
    // and `originals + 12` its offset.
    uint32_t originals;
    std::memcpy(&originals, good.data() + 12, 4);
    // The cases break the header, the count, the table and single strings in turn. For the longest
    // length, an offset of 200 plus 0xffffffff would wrap to 199 in 32 bits and seem to lie inside
    // the file.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"shorter than a header", good.substr(0, 20)},
        {"bad magic", patched(0, 0x12345678)},
        {"huge count", patched(8, 0x7fffffff)},
        {"table past the end", patched(12, static_cast<uint32_t>(good.size()))},
        {"string past the end", patched(originals + 12, 0xfffffff0)},
        {"string longer than the file", patched(originals + 8, 0xffffffff)},
        {"cut short", good.substr(0, good.size() - 10)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the reason left by the previous case would satisfy the check that an error
        // was given.
        error.clear();
        EXPECT_FALSE(MoCatalog::parse(c.bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

class ShippedCatalogues : public testsupport::LogicApp {};

// The catalogues the build compiled from assets/locale.
TEST_F(ShippedCatalogues, EveryShippedLocaleHasACompiledCatalogue) {
    // A locale added to the assets is checked here only once it is in this list.
    for (const char* locale : {"en_EN", "fr_FR", "es_ES", "de_DE", "it_IT", "pt_PT"}) {
        SCOPED_TRACE(locale);
        std::string error;
        auto cat = MoCatalog::load(
            platform::Files::applicationDirectory() / locale / "LC_MESSAGES" / "vek.mo", &error);
        ASSERT_TRUE(cat) << error;
        // Comparing the header with the directory name catches a catalogue that was installed
        // under another locale.
        EXPECT_NE(cat->header().find(std::string("Language: ") + locale), std::string::npos);
        EXPECT_NE(cat->header().find("charset=UTF-8"), std::string::npos);
    }
}

// The catalogues must hold every id the code uses, each translated.
TEST(CatalogueContents, EveryIdOfTheCodeIsTranslatedInEveryCatalogue) {
    std::string out;
    // The exit code is the verdict, and the printout that names the entries at fault goes into the
    // failure message.
    int rc = run(std::string("python3 '") + TARVOLO_SOURCE_DIR + "/tools/i18n/extract' --check", &out);
    EXPECT_EQ(rc, 0) << out << "\nRun tools/i18n/extract, then translate the new entries.";
}

TEST(CatalogueContents, ExtractorFindsIdsAddsThemAndChecksTranslations) {
    testsupport::TempDir root;
    write(root.path() / "src/ui/Menu.cpp", R"cpp(
        auto a = _("Play");
        auto b = K_("Price: %{price} coins", price);
        auto c = N_("Two\nlines \"quoted\"");
        auto d =
            _("Long text "
              "in two parts");
        auto e = _(variable);  // not a literal: not an id
        auto f = my_("not an id");
        // _("commented out")
        /* K_("also commented") */
        auto g = "_(\"inside a string\")";
        auto h = _("Spaced");
    )cpp");
    const char* header = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    write(root.path() / "assets/locale/en_EN.po", std::string(header) + "msgid \"Play\"\nmsgstr \"Play\"\n");
    // 'Old' is not used by the source, yet its empty translation must be reported too.
    write(root.path() / "assets/locale/fr_FR.po",
          std::string(header) + "msgid \"Play\"\nmsgstr \"Jouer\"\n\nmsgid \"Old\"\nmsgstr \"\"\n");
    std::string tool = std::string("python3 '") + TARVOLO_SOURCE_DIR + "/tools/i18n/extract' --root '" +
                       root.path().string() + "'";

    std::string out;
    // The check runs before anything is added, so it must see the gaps of the hand-written
    // catalogues.
    EXPECT_EQ(run(tool + " --check", &out), 1);
    EXPECT_NE(out.find("fr_FR: no entry for 'Spaced'"), std::string::npos) << out;
    EXPECT_NE(out.find("fr_FR: empty translation of 'Old'"), std::string::npos) << out;
    // These three texts stand in a call to another function, in comments and inside a string;
    // finding one in the printout would mean it was taken for an id.
    EXPECT_EQ(out.find("not an id"), std::string::npos) << out;
    EXPECT_EQ(out.find("commented"), std::string::npos) << out;
    EXPECT_EQ(out.find("inside a string"), std::string::npos) << out;
    EXPECT_NE(out.find("5 message ids"), std::string::npos) << out;

    // Without --check the tool writes: a new entry gets its own id as translation in English and
    // an empty one in French.
    ASSERT_EQ(run(tool, &out), 0) << out;
    std::string en = readAll(root.path() / "assets/locale/en_EN.po");
    EXPECT_NE(en.find("msgid \"Long text in two parts\"\nmsgstr \"Long text in two parts\""),
              std::string::npos);
    EXPECT_NE(en.find("msgid \"Two\\nlines \\\"quoted\\\"\""), std::string::npos) << en;
    EXPECT_NE(en.find("#: src/ui/Menu.cpp:3"), std::string::npos) << en;
    std::string fr = readAll(root.path() / "assets/locale/fr_FR.po");
    EXPECT_NE(fr.find("msgid \"Spaced\"\nmsgstr \"\""), std::string::npos) << fr;
    EXPECT_EQ(run(tool, &out), 0);
    EXPECT_EQ(readAll(root.path() / "assets/locale/fr_FR.po"), fr) << "a second run adds nothing";

    // The English catalogue is complete now; msgfmt reads what the tool wrote.
    EXPECT_EQ(
        run("msgfmt --check -o /dev/null '" + (root.path() / "assets/locale/en_EN.po").string() + "'", &out),
        0)
        << out;

    // French translated, but one translation drops its placeholder.
    write(root.path() / "assets/locale/fr_FR.po",
          std::string(header) +
              "msgid \"Play\"\nmsgstr \"Jouer\"\n\nmsgid \"Price: %{price} coins\"\nmsgstr \"Prix\"\n\n"
              "msgid \"Two\\nlines \\\"quoted\\\"\"\nmsgstr \"Deux\\nlignes\"\n\n"
              "msgid \"Long text \"\n\"in two parts\"\nmsgstr \"Long\"\n\nmsgid \"Spaced\"\nmsgstr "
              "\"Espacé\"\n");
    // A single problem in total also shows that the msgid split over two lines was matched with
    // its joined form.
    EXPECT_EQ(run(tool + " --check", &out), 1);
    EXPECT_NE(out.find("lacks %{price}"), std::string::npos) << out;
    EXPECT_NE(out.find("1 problem"), std::string::npos) << out;
}

TEST(CatalogueContents, RawStringsEndingsAndTheFillTool) {
    testsupport::TempDir root;
    // A raw literal may hold quotes and line ends; the ids after it are still found.
    write(root.path() / "src/model/Table.cpp",
          "auto j = parse(R\"({\n  \"description\": \"x\"\n})\");\n"
          "auto k = parse(R\"x(a)\" b)x\");\n"
          "auto g = N_(\"Win by %1 goal%2\");\nauto p = N_(\"Price %1 of %2\");\n");
    const char* header = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    write(root.path() / "assets/locale/en_EN.po", header);
    write(root.path() / "assets/locale/it_IT.po", header);
    // The quote opened here is closed by whatever follows: by the start of `rootArg` after
    // "extract", but explicitly after "fill", where `rootArg` closes the quote around the table's
    // path instead.
    std::string tools = std::string("python3 '") + TARVOLO_SOURCE_DIR + "/tools/i18n/";
    std::string rootArg = "' --root '" + root.path().string() + "'";
    std::string out;
    ASSERT_EQ(run(tools + "extract" + rootArg, &out), 0) << out;

    write(root.path() / "table.json",
          R"({"Win by %1 goal%2": {"it_IT": "Vinci con %1 gol di scarto"},
              "Price %1 of %2": {"it_IT": "Prezzo %1"},
              "Not in the code": {"it_IT": "Niente"}})");
    // The unknown id makes the run end with 1, yet the entries that do exist are filled in, as the
    // catalogue read next shows.
    EXPECT_EQ(run(tools + "fill' '" + (root.path() / "table.json").string() + rootArg, &out), 1) << out;
    EXPECT_NE(out.find("no entry for 'Not in the code'"), std::string::npos) << out;
    std::string it = readAll(root.path() / "assets/locale/it_IT.po");
    EXPECT_NE(it.find("msgid \"Win by %1 goal%2\"\nmsgstr \"Vinci con %1 gol di scarto\""), std::string::npos)
        << it;

    // An ending glued to a word may go; a placeholder standing alone may not.
    EXPECT_EQ(run(tools + "extract' --check --root '" + root.path().string() + "'", &out), 1);
    EXPECT_NE(out.find("2 message ids"), std::string::npos) << out;
    // Both Italian texts lack %2. In "goal%2" it touches a word and may go; in "of %2" it stands
    // after a space and is reported, which leaves one problem.
    EXPECT_NE(out.find("translation of 'Price %1 of %2' lacks %2"), std::string::npos) << out;
    EXPECT_NE(out.find("1 problem"), std::string::npos) << out;
}

/*
 * Checks that prepared letters are stored on disk and read back exactly, and that an unusable
 * entry leads to drawing them again. Each test works in a temporary cache folder of its own.
 * Letters prepared through the cache are compared with letters drawn directly, and a counter
 * raised in the drawing callback tells a read from a drawing. The cache folder is a setting of the
 * whole process, so the fixture has to put it back after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/display/BitmapFont.h"
#include "platform/files/Files.h"
#include "platform/vector/VTextField.h"
#include "view/GlyphDrawer.h"
#include "view/GlyphSheetCache.h"
#include "view/ViewFixture.h"

namespace {

namespace fs = std::filesystem;

class GlyphCache : public viewtest::ViewLogicApp {
  protected:
    using GlyphDrawer = view::GlyphDrawer;

    void SetUp() override {
        viewtest::ViewLogicApp::SetUp();
        // mkdtemp replaces the X's in place with the name it picked, so it needs a writable
        // string, and `pattern` holds the real folder afterwards.
        std::string pattern = (fs::temp_directory_path() / "tarvolo-glyph-cache-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        platform::Files::setCacheDirectory(_folder);
    }
    void TearDown() override {
        // The setting goes back before the folder is deleted, so the cache no longer points into
        // it. The error code keeps a failed removal from throwing out of the teardown.
        platform::Files::setCacheDirectory(cacheBefore());
        std::error_code ec;
        fs::remove_all(_folder, ec);
        viewtest::ViewLogicApp::TearDown();
    }
    // Works the folder out from the environment again instead of remembering it; without
    // XDG_CACHE_HOME the path is empty, which means no disk cache.
    static fs::path cacheBefore() {
        const char* xdg = std::getenv("XDG_CACHE_HOME");
        return xdg ? fs::path(xdg) / "tarvolo" : fs::path();
    }

    // A glowing caption style, as the skins' fields are.
    static std::unique_ptr<platform::VTextField> look(uint32_t color = 0xffffff) {
        auto tf = std::make_unique<platform::VTextField>();
        platform::TextFormat f;
        f.font = "Dosis";
        f.size = 26;
        f.color = color;
        f.letterSpacing = 1;
        tf->setDefaultTextFormat(f);
        tf->setFilters({platform::Filter::glow(0x1b1b3a, 4, 2)});
        return tf;
    }
    static GlyphDrawer::Prepared drawn(const std::vector<int>& codes, uint32_t color = 0xffffff) {
        auto tf = look(color);
        view::GlyphDrawer drawer(*tf);
        return drawer.prepare(codes, [](int) { return true; });
    }
    // Through the cache, counting whether the letters had to be drawn.
    static GlyphDrawer::Prepared cached(const std::vector<int>& codes, int* draws,
                                        uint32_t color = 0xffffff) {
        auto tf = look(color);
        // The callback runs only when no usable entry is found. The same colour goes into the
        // field that makes the key and into the drawing, so an entry always holds the look it is
        // filed under.
        return view::GlyphSheetCache::prepare(*tf, codes, codes, [&] {
            ++*draws;
            return drawn(codes, color);
        });
    }
    // The sizes are asserted before anything is indexed or compared: different counts or
    // dimensions would make the loop or memcmp read past the shorter side. A failed assertion
    // leaves only this helper, and the calling test goes on.
    static void expectSame(const GlyphDrawer::Prepared& a, const GlyphDrawer::Prepared& b) {
        EXPECT_EQ(a.metrics.widest, b.metrics.widest);
        EXPECT_EQ(a.metrics.narrowest, b.metrics.narrowest);
        EXPECT_EQ(a.metrics.lineHeight, b.metrics.lineHeight);
        ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
        for (size_t i = 0; i < a.glyphs.size(); ++i) {
            const auto &x = a.glyphs[i], &y = b.glyphs[i];
            SCOPED_TRACE("glyph " + std::to_string(x.code));
            EXPECT_EQ(x.code, y.code);
            EXPECT_EQ(x.position, y.position);
            EXPECT_EQ(x.advance, y.advance);
            EXPECT_EQ(x.yOffset, y.yOffset);
            ASSERT_EQ(x.pixels.width(), y.pixels.width());
            ASSERT_EQ(x.pixels.height(), y.pixels.height());
            if (!x.pixels.empty()) {
                EXPECT_EQ(std::memcmp(x.pixels.pixels(), y.pixels.pixels(),
                                      size_t(x.pixels.width()) * x.pixels.height() * 4),
                          0);
            }
        }
    }
    // A file that cannot be opened reads as an empty string.
    std::string bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path _folder;
};

// Seven codes: the é is two bytes in UTF-8 but one code, and the space is there as a letter
// without ink.
const std::vector<int> CODES = platform::BitmapFont::decodeUtf8(" AJgé?1");

}  // namespace

// The next run reads what this one drew, and it is exactly what drawing them again gives.
TEST_F(GlyphCache, ASecondRunReadsTheLettersTheFirstDrewPixelForPixel) {
    int draws = 0;
    auto first = cached(CODES, &draws);
    EXPECT_EQ(draws, 1);
    auto second = cached(CODES, &draws);
    EXPECT_EQ(draws, 1) << "the second preparation came from the disk";
    auto fresh = drawn(CODES);
    expectSame(first, fresh);
    expectSame(second, fresh);
    // Another look or other letters are other entries.
    cached(CODES, &draws, 0xffe14d);
    // The colour above made the second drawing, these letters make the third; neither may be
    // served from the first entry.
    cached(platform::BitmapFont::decodeUtf8("AB"), &draws);
    EXPECT_EQ(draws, 3);
}

// A file that is cut, altered or filed under another key is never used: the letters are drawn
// again and the entry is written whole.
TEST_F(GlyphCache, DamagedOrForeignEntriesAreDrawnAgainAndRewritten) {
    int draws = 0;
    cached(CODES, &draws);
    auto tf = look();
    const fs::path file = view::GlyphSheetCache::fileOf(view::GlyphSheetCache::keyOf(*tf, CODES, CODES));
    const std::string good = bytesOf(file);
    // Also stops the test when no entry was written, before the cut and the flip below, which need
    // bytes to work on.
    ASSERT_GT(good.size(), 100u);
    const auto fresh = drawn(CODES);

    std::string flipped = good;
    // One bit in the middle changes and the length stays the same, so a check of the size alone
    // would let it through.
    flipped[flipped.size() / 2] ^= 0x40;
    // The same bytes under another key (as a hash collision would file them), checksum made anew.
    auto other = look(0x102030);
    const auto otherPrepared = drawn(CODES, 0x102030);
    // This entry is whole in itself, so once its bytes are copied over `file` only the key stored
    // inside can show that it does not belong there.
    ASSERT_TRUE(view::GlyphSheetCache::write(
        _folder / "other", view::GlyphSheetCache::keyOf(*other, CODES, CODES), otherPrepared));
    const std::string foreign = bytesOf(_folder / "other");
    for (const std::string& bad : {good.substr(0, good.size() - 7), flipped, foreign, std::string()}) {
        // The stream is a temporary, closed at the end of this statement, so the bad bytes are in
        // the file before `cached` reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
        const int before = draws;
        expectSame(cached(CODES, &draws), fresh);
        EXPECT_EQ(draws, before + 1);
        // Comparing with the first bytes also requires that writing the same letters twice gives
        // the same file.
        EXPECT_EQ(bytesOf(file), good) << "the entry is written again, whole";
    }
}

TEST_F(GlyphCache, WithoutACacheFolderNothingIsWritten) {
    // An empty path turns the disk cache off, so the second call has nothing to read and draws
    // again. The fixture's folder still exists and shows that nothing landed there.
    platform::Files::setCacheDirectory({});
    int draws = 0;
    cached(CODES, &draws);
    cached(CODES, &draws);
    EXPECT_EQ(draws, 2);
    EXPECT_TRUE(fs::is_empty(_folder));
}

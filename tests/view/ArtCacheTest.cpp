/*
 * Draws a small badge through BitmapDataBlock with the cache directory pointed at a temporary
 * folder, and checks when the pixels come from a kept entry and when they are drawn afresh. The
 * fixture gives each test an empty folder, so the first drawing misses and writes an entry under
 * "art", which later drawings may hit. Tests tell the two paths apart by the hit and miss
 * counters, and compare pixels to show that both give the same picture. One test rewrites the
 * entry's bytes by offset, so it depends on the entry's binary layout.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/files/Files.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VShape.h"
#include "platform/vector/VTextField.h"
#include "view/BitmapDataBlock.h"
#include "view/DiskCache.h"
#include "view/ViewFixture.h"

namespace {

namespace fs = std::filesystem;
using view::BitmapDataBlock;

class ArtCache : public viewtest::ViewLogicApp {
  protected:
    void SetUp() override {
        viewtest::ViewLogicApp::SetUp();
        std::string pattern = (fs::temp_directory_path() / "tarvolo-art-cache-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs a writable buffer, and
        // the folder's real name can be read from pattern only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        platform::Files::setCacheDirectory(_folder);
    }
    void TearDown() override {
        const char* xdg = std::getenv("XDG_CACHE_HOME");
        // The cache directory is process-wide state that outlives the fixture, so it is pointed
        // away from the folder before that folder is deleted.
        platform::Files::setCacheDirectory(xdg ? fs::path(xdg) / "tarvolo" : fs::path());
        std::error_code ec;
        // With an error code, remove_all reports a failure without throwing, so the base TearDown
        // still runs.
        fs::remove_all(_folder, ec);
        viewtest::ViewLogicApp::TearDown();
    }

    // A badge as the scenes draw them: a gradient disc with an outline, a tinted band, a glowing
    // caption; large enough to be drawn in slices.
    static std::unique_ptr<platform::VContainer> badge(uint32_t band = 0xffe14d) {
        auto b = std::make_unique<platform::VContainer>();
        auto disc = std::make_unique<platform::VShape>();
        disc->lineStyle(3, 0x1b1b3a);
        disc->beginFill(0x3060c0);
        disc->drawCircle(40, 40, 36);
        disc->endFill();
        b->addChild(std::move(disc));
        auto stripe = std::make_unique<platform::VShape>();
        stripe->beginFill(band);
        stripe->drawRoundRect(8, 32, 64, 14, 6);
        stripe->endFill();
        platform::ColorTransform tint;
        tint.greenMultiplier = 0.7;
        stripe->setColorTransform(tint);
        b->addChild(std::move(stripe));
        auto caption = std::make_unique<platform::VTextField>();
        platform::TextFormat f;
        f.font = "Dosis";
        f.size = 18;
        f.color = 0xffffff;
        caption->setDefaultTextFormat(f);
        caption->setText("FC 7");
        caption->setY(50);
        caption->setFilters({platform::Filter::glow(0x1b1b3a, 4, 2)});
        // The caption is the third child added, hence index 2, which a test relies on when it
        // casts getChildAt(2) to a text field.
        b->addChild(std::move(caption));
        return b;
    }

    struct Drawn {
        platform::BitmapData pixels;
        int slices = 0;
    };
    // One run's drawing of the art into a fresh page at (x, y), with a margin round it.
    static Drawn draw(const platform::VNode& art, int x = 300, int y = 200) {
        BitmapDataBlock block;
        auto fp = BitmapDataBlock::footprint(art.getPaintBounds());
        platform::Rectangle region{double(x), double(y), double(fp.width), double(fp.height)};
        block.drawObject(art, fp, region, false);
        Drawn d;
        while (block.busy()) ++d.slices;
        d.pixels = platform::BitmapData(fp.width + 20, fp.height + 20);
        // The copy starts 10 pixels before the region and is 20 larger each way, so stray paint
        // just outside the footprint also counts in a comparison. At x = 300 it begins at 290; x
        // and y should therefore be at least 10.
        d.pixels.copyRect(block.bitmap(), {x - 10, y - 10, fp.width + 20, fp.height + 20}, 0, 0);
        return d;
    }
    static bool same(const platform::BitmapData& a, const platform::BitmapData& b) {
        // The sizes are compared first, because memcmp reads as many bytes from b as a's
        // dimensions give, at 4 bytes a pixel.
        return a.width() == b.width() && a.height() == b.height() &&
               std::memcmp(a.pixels(), b.pixels(), size_t(a.width()) * a.height() * 4) == 0;
    }
    std::vector<fs::path> entries() const {
        std::vector<fs::path> out;
        // The iterator throws if "art" does not exist, so call this only after a drawing has been
        // kept. The order of the paths is unspecified.
        for (auto& e : fs::directory_iterator(_folder / "art")) out.push_back(e.path());
        return out;
    }
    static std::string bytesOf(const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path _folder;
};

}  // namespace

TEST_F(ArtCache, ALaterRunCopiesTheDrawingInSliceBySliceAndAChangedArtIsDrawnAnew) {
    auto art = badge();
    // The counters belong to the class and carry over between tests, so only differences from
    // these starting values mean anything.
    const auto misses = BitmapDataBlock::cacheMisses(), hits = BitmapDataBlock::cacheHits();
    Drawn first = draw(*art);
    EXPECT_EQ(BitmapDataBlock::cacheMisses(), misses + 1);
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_GT(first.slices, 1) << "a drawing large enough to be sliced";

    // A newly built badge is used, so a hit shows that the entry is found by the art's content and
    // not by the object's identity.
    Drawn second = draw(*badge());
    EXPECT_EQ(BitmapDataBlock::cacheHits(), hits + 1);
    EXPECT_TRUE(same(second.pixels, first.pixels)) << "the kept drawing, to the pixel";
    EXPECT_EQ(second.slices, first.slices) << "in as many slices: the loading keeps its frames";

    // Packed elsewhere on a page (another scene, other art before it), it is the same drawing.
    platform::Files::setCacheDirectory({});
    // With no cache directory this one is really drawn at the new position, giving a reference
    // that owes nothing to the kept entry. It adds no hit, which is why the count below is hits +
    // 2.
    Drawn elsewhereFresh = draw(*badge(), 1031, 77);
    platform::Files::setCacheDirectory(_folder);
    Drawn elsewhere = draw(*badge(), 1031, 77);
    EXPECT_EQ(BitmapDataBlock::cacheHits(), hits + 2);
    EXPECT_TRUE(same(elsewhere.pixels, elsewhereFresh.pixels));
    EXPECT_TRUE(same(elsewhere.pixels, first.pixels));

    // One colour of one child, the caption's text, the scale: each is another drawing.
    auto recoloured = badge(0xe14dff);
    auto retitled = badge();
    static_cast<platform::VTextField*>(retitled->getChildAt(2))->setText("FC 8");
    auto bigger = badge();
    bigger->setScale(1.25);
    for (platform::VNode* changed :
         std::initializer_list<platform::VNode*>{recoloured.get(), retitled.get(), bigger.get()}) {
        const auto before = BitmapDataBlock::cacheMisses();
        Drawn d = draw(*changed);
        EXPECT_EQ(BitmapDataBlock::cacheMisses(), before + 1);
        EXPECT_FALSE(same(d.pixels, first.pixels));
    }
    // One entry for the original badge plus one for each of the three changed ones; the drawing at
    // another position added none.
    EXPECT_EQ(entries().size(), 4u);
}

TEST_F(ArtCache, DamagedStaleOrForeignEntriesAreNeverTrustedAndAreWrittenAgain) {
    auto art = badge();
    Drawn fresh = draw(*art);
    ASSERT_EQ(entries().size(), 1u);
    const fs::path file = entries().front();
    const std::string good = bytesOf(file);
    ASSERT_GT(good.size(), 1000u);

    uint32_t keySize = 0;
    // The offsets used here follow the entry's layout: 4 bytes, a 4-byte key size, the key, the
    // pixels, then 8 closing bytes. With a key of 100 bytes, the pixels would start at 108.
    std::memcpy(&keySize, good.data() + 4, 4);
    const std::string key = good.substr(8, keySize);
    const std::string pixels = good.substr(8 + keySize, good.size() - 8 - keySize - 8);
    std::string white(pixels.size(), '\xff');
    // Another build's entry under the same name, with pixels that would show if it were trusted.
    std::string otherBuild = key;
    // Four characters replace four, so the key keeps its length and the pixels keep their offset.
    otherBuild.replace(otherBuild.find('\n') + 1, 4, "XXXX");
    // Written beside "art", not in it, so it is not among the entries; its bytes are copied over
    // the real entry below.
    ASSERT_TRUE(view::DiskCache::write(_folder / "foreign", 0x31415254, otherBuild, white));
    const std::string foreign = bytesOf(_folder / "foreign");
    std::string flipped = good;
    flipped[8 + keySize + pixels.size() / 2] ^= 0x40;
    std::string altered = good;  // pixels changed, checksum left as it was
    altered.replace(8 + keySize, white.size(), white);

    // In turn: an entry cut 7 bytes short, one flipped bit, replaced pixels, another key, and an
    // empty file. Each pass ends with the good bytes restored, so the cases do not affect one
    // another.
    for (const std::string& bad :
         {good.substr(0, good.size() - 7), flipped, altered, foreign, std::string()}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
        const auto misses = BitmapDataBlock::cacheMisses();
        Drawn again = draw(*art);
        EXPECT_EQ(BitmapDataBlock::cacheMisses(), misses + 1);
        EXPECT_TRUE(same(again.pixels, fresh.pixels)) << "drawn, not copied";
        EXPECT_EQ(bytesOf(file), good) << "the entry is written again, whole";
    }
    // A FIFO in an entry's place is no entry (reading it would wait for a writer for ever).
    fs::remove(file);
    // mkfifo fails if the path exists, so the regular file has to be removed first.
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    const auto misses = BitmapDataBlock::cacheMisses();
    Drawn again = draw(*art);
    EXPECT_EQ(BitmapDataBlock::cacheMisses(), misses + 1);
    EXPECT_TRUE(same(again.pixels, fresh.pixels));
    // This read ends only because the drawing has put a regular file back in the FIFO's place.
    EXPECT_EQ(bytesOf(file), good);
}

TEST_F(ArtCache, WithoutACacheFolderNothingIsKept) {
    platform::Files::setCacheDirectory({});
    const auto hits = BitmapDataBlock::cacheHits();
    Drawn a = draw(*badge()), b = draw(*badge());
    EXPECT_TRUE(same(a.pixels, b.pixels));
    EXPECT_EQ(BitmapDataBlock::cacheHits(), hits);
    // Not even the "art" folder may appear, so the folder itself is examined; entries() would
    // throw here.
    EXPECT_TRUE(fs::is_empty(_folder));
}

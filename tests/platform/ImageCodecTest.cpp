/*
 * Exercises the PNG and JPEG codec on real files in temporary folders, and the rectangle copy of
 * the bitmap type it works on. The writers return an error text that is empty on success; the
 * readers return a bitmap that is empty on failure and put the reason into an optional string.
 * Pixels are stored premultiplied, so a translucent colour goes in through premultiply and is
 * compared through straightPixel.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/image/ImageCodec.h"
#include "support/HeadlessApp.h"

using platform::BitmapData;
using platform::ImageCodec;

TEST(ImageCodec, PngKeepsTranslucentPixelsAndJpegIsReadable) {
    testsupport::TempDir dir;
    BitmapData b(4, 2, 0);
    b.setPixel(0, 0, BitmapData::premultiply(0x80ff0000));  // half-transparent red
    // The rectangle is x, y, width, height: columns 2 and 3 of both rows turn blue, so (3, 1) lies
    // inside and (1, 1) stays clear.
    b.fillRect({2, 0, 2, 2}, 0xff0000ff);
    ASSERT_EQ(ImageCodec::writePng(b, dir.path() / "a.png"), "");
    auto back = ImageCodec::read(dir.path() / "a.png");
    ASSERT_EQ(back.width(), 4);
    EXPECT_EQ(back.straightPixel(0, 0), 0x80ff0000u);
    EXPECT_EQ(back.pixel(3, 1), 0xff0000ffu);
    EXPECT_EQ(back.pixel(1, 1), 0u);

    // The folder sub does not exist yet, so the writer has to create it. JPEG is lossy and has no
    // alpha, hence just the size is compared.
    ASSERT_EQ(ImageCodec::writeJpeg(b, dir.path() / "sub/temp.jpg", 90), "");
    auto jpg = ImageCodec::read(dir.path() / "sub/temp.jpg");
    EXPECT_EQ(jpg.width(), 4);
    EXPECT_EQ(jpg.height(), 2);

    std::string error;
    EXPECT_TRUE(ImageCodec::read(dir.path() / "missing.png", &error).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_NE(ImageCodec::writePng(BitmapData(), dir.path() / "e.png"), "");
}

TEST(ImageCodec, DecodesLoadedPicturesAndRefusesEverythingElse) {
    testsupport::TempDir dir;
    BitmapData b(6, 3, 0xff00ff00);
    ASSERT_EQ(ImageCodec::writePng(b, dir.path() / "a.png"), "");
    ASSERT_EQ(ImageCodec::writeJpeg(b, dir.path() / "a.jpg"), "");
    auto bytes = [&](const char* name) {
        std::ifstream in(dir.path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string png = bytes("a.png"), jpg = bytes("a.jpg");
    EXPECT_EQ(ImageCodec::sniff(png), "png");
    EXPECT_EQ(ImageCodec::sniff(jpg), "jpeg");
    auto fromPng = ImageCodec::decode(png);
    EXPECT_EQ(fromPng.width(), 6);
    EXPECT_EQ(fromPng.pixel(5, 2), 0xff00ff00u);
    EXPECT_EQ(ImageCodec::decode(jpg).height(), 3);

    std::string bigger = png;  // the same file claiming 100000 x 100000 pixels
    // A PNG holds its width at bytes 16 to 19 and its height at 20 to 23, high byte first. The
    // explicit length 4 keeps the leading zero byte from ending the string.
    for (int i : {16, 20}) bigger.replace(i, 4, std::string("\x00\x01\x86\xa0", 4));
    struct Case {
        const char* what;
        std::string bytes;
        uint64_t maxPixels;
    } refused[] = {
        {"no picture", "GIF89a......", 1000},
        {"cut short", png.substr(0, 40), 1000},
        {"too many pixels", png, 17},
        {"a header that lies", bigger, 4096ull * 4096ull},
        {"empty", "", 1000},
    };
    // The picture has 6 x 3 = 18 pixels, so a limit of 17 is exceeded by one.
    for (auto& c : refused) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_TRUE(ImageCodec::decode(c.bytes, &error, c.maxPixels).empty());
        EXPECT_FALSE(error.empty());
    }
}

TEST(BitmapData, CopyRectClipsToBothBitmaps) {
    BitmapData src(3, 3, 0xff111111), dst(4, 4, 0);
    src.setPixel(2, 2, 0xffabcdef);
    dst.copyRect(src, {1, 1, 5, 5}, 2, 2);  // only a 2x2 block fits
    EXPECT_EQ(dst.pixel(1, 1), 0u);
    EXPECT_EQ(dst.pixel(2, 2), 0xff111111u);
    EXPECT_EQ(dst.pixel(3, 3), 0xffabcdefu);
    src.setPixel(0, 0, 0xff222222);
    // Of columns and rows -2 to 0 just (0, 0) exists in the source; skipping two each way shifts
    // its target from (0, 0) to (2, 2).
    dst.copyRect(src, {-2, -2, 3, 3}, 0, 0);  // what lies outside the source moves the target along
    EXPECT_EQ(dst.pixel(2, 2), 0xff222222u);
    EXPECT_EQ(dst.pixel(0, 0), 0u);
}

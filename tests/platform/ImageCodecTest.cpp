#include <gtest/gtest.h>

#include "platform/image/ImageCodec.h"
#include "support/HeadlessApp.h"

using platform::BitmapData;
using platform::ImageCodec;

TEST(ImageCodec, PngKeepsTranslucentPixelsAndJpegIsReadable) {
    testsupport::TempDir dir;
    BitmapData b(4, 2, 0);
    b.setPixel(0, 0, BitmapData::premultiply(0x80ff0000));  // half-transparent red
    b.fillRect({2, 0, 2, 2}, 0xff0000ff);
    ASSERT_EQ(ImageCodec::writePng(b, dir.path() / "a.png"), "");
    auto back = ImageCodec::read(dir.path() / "a.png");
    ASSERT_EQ(back.width(), 4);
    EXPECT_EQ(back.straightPixel(0, 0), 0x80ff0000u);
    EXPECT_EQ(back.pixel(3, 1), 0xff0000ffu);
    EXPECT_EQ(back.pixel(1, 1), 0u);

    ASSERT_EQ(ImageCodec::writeJpeg(b, dir.path() / "sub/temp.jpg", 90), "");
    auto jpg = ImageCodec::read(dir.path() / "sub/temp.jpg");
    EXPECT_EQ(jpg.width(), 4);
    EXPECT_EQ(jpg.height(), 2);

    std::string error;
    EXPECT_TRUE(ImageCodec::read(dir.path() / "missing.png", &error).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_NE(ImageCodec::writePng(BitmapData(), dir.path() / "e.png"), "");
}

TEST(BitmapData, CopyRectClipsToBothBitmaps) {
    BitmapData src(3, 3, 0xff111111), dst(4, 4, 0);
    src.setPixel(2, 2, 0xffabcdef);
    dst.copyRect(src, {1, 1, 5, 5}, 2, 2);  // only a 2x2 block fits
    EXPECT_EQ(dst.pixel(1, 1), 0u);
    EXPECT_EQ(dst.pixel(2, 2), 0xff111111u);
    EXPECT_EQ(dst.pixel(3, 3), 0xffabcdefu);
    src.setPixel(0, 0, 0xff222222);
    dst.copyRect(src, {-2, -2, 3, 3}, 0, 0);  // what lies outside the source moves the target along
    EXPECT_EQ(dst.pixel(2, 2), 0xff222222u);
    EXPECT_EQ(dst.pixel(0, 0), 0u);
}

/*
 * Encodes small bitmaps to TGA, checks chosen header and pixel bytes, and decodes them back.
 * Damaged input must give an empty bitmap, with the reason in the optional error string.
 */
#include <gtest/gtest.h>

#include "kw/codec/TgaCodec.h"

using platform::BitmapData;

TEST(TgaCodec, OnePixelLayoutAndRoundTrip) {
    BitmapData one(1, 1);
    one.setPixel(0, 0, BitmapData::premultiply(0x80FF4020u));
    auto bytes = kw::TgaCodec::encode(one);
    // An 18-byte header plus 4 bytes for the single pixel.
    ASSERT_EQ(bytes.size(), 22u);
    EXPECT_EQ(bytes[2], 2);
    EXPECT_EQ(bytes[12], 1);
    EXPECT_EQ(bytes[14], 1);
    EXPECT_EQ(bytes[16], 32);
    // In the TGA descriptor, 0x08 means eight alpha bits and 0x20 means rows start at the top.
    EXPECT_EQ(bytes[17], 0x28);
    // Straight alpha, bytes blue, green, red, alpha (premultiplying and back may round by one).
    EXPECT_NEAR(bytes[18], 0x20, 1);
    EXPECT_NEAR(bytes[19], 0x40, 1);
    EXPECT_EQ(bytes[20], 0xFF);
    EXPECT_EQ(bytes[21], 0x80);
    auto back = kw::TgaCodec::decode(bytes);
    ASSERT_EQ(back.width(), 1);
    EXPECT_EQ(back.pixel(0, 0), one.pixel(0, 0));
}

TEST(TgaCodec, RowsFromTheTopAndDamagedInput) {
    BitmapData img(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) img.setPixel(x, y, 0xFF000000u | static_cast<uint32_t>(y * 16 + x));
    auto bytes = kw::TgaCodec::encode(img);
    // A row takes 3 * 4 = 12 bytes, so byte 30 is the blue of pixel (0, 1), set to 1 * 16 + 0.
    EXPECT_EQ(bytes[18 + 4 * 3], 16) << "second row after the first";
    auto back = kw::TgaCodec::decode(bytes);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(back.pixel(x, y), img.pixel(x, y));

    std::string error;
    bytes.pop_back();
    EXPECT_TRUE(kw::TgaCodec::decode(bytes, &error).empty());
    EXPECT_EQ(error, "TGA pixels are cut short");
    EXPECT_TRUE(kw::TgaCodec::decode({1, 2, 3}, &error).empty());
    std::vector<uint8_t> negative(18, 0);
    // Byte 13 is the high byte of the little-endian width, so this sets its sign bit.
    negative[13] = 0x80;
    EXPECT_TRUE(kw::TgaCodec::decode(negative, &error).empty());
    EXPECT_EQ(error, "TGA size is negative");
}

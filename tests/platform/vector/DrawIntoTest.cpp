/*
 * Draws vector node trees into BitmapData in software and judges the pixels. Trees come either
 * from the inline BADGE picture through SymbolLibrary::fromSvg or from shapes built in the test,
 * and drawInto takes an optional matrix, colour transform and clip. Results are checked against a
 * second drawing, against colours worked out by hand, against bounds from geometry, or against
 * golden PNGs. The tests share nothing but the BADGE text, so each builds its own nodes and
 * bitmaps.
 */
#include <gtest/gtest.h>

#include "platform/vector/SymbolLibrary.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VContainer.h"
#include "platform/vector/VShape.h"
#include "platform/vector/VTextField.h"
#include "platform/vector/VectorTestSupport.h"
#include "support/HeadlessApp.h"

using namespace platform;

namespace {

class DrawInto : public testsupport::LogicApp {};

// The viewBox is centred on the origin, so the art reaches into negative coordinates and a test
// must translate it to see all of it in a bitmap. It mixes a gradient, a stroke, a half-clear
// path, a glow and a shadow on a rotated group, so one drawing passes through all of these.
const char* BADGE =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-60 -60 120 120'>"
    "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'>"
    "<stop offset='0' stop-color='#ffe14d'/><stop offset='1' stop-color='#f08c00'/></linearGradient></defs>"
    "<g id='_disc' data-glow='#1a3cff 8 2'>"
    "<circle r='40' fill='url(#g)' stroke='#202040' stroke-width='3'/>"
    "<path d='M-15 -20 L15 -20 L0 22 Z' fill='#ffffff' opacity='0.8'/></g>"
    "<g id='_tag' transform='translate(0,44) rotate(-12)' data-shadow='#000000 4 1 4 45 0.6'>"
    "<rect x='-30' y='-9' width='60' height='18' rx='6' fill='#e8343c' stroke='#202040' "
    "stroke-width='3'/></g>"
    "</svg>";

}  // namespace

TEST_F(DrawInto, BandsGiveExactlyTheWholeDrawing) {
    auto n = SymbolLibrary::fromSvg(BADGE);
    // Fractional offsets, a rotation and an uneven scale put the edges between pixels, so partly
    // covered pixels must also come out the same in every band.
    Matrix m = Matrix::translation(70.3, 64.6) * Matrix::rotationDegrees(17) * Matrix::scaling(1.1, 0.9);
    BitmapData whole(150, 140);
    n->drawInto(whole, m);
    // Guards the comparison below: two blank bitmaps would also be equal.
    EXPECT_GT(whole.opaqueBounds().width, 100);
    // The bitmap is 140 rows high. Bands of 1 and 7 divide it evenly; 33 gives strips at 0, 33,
    // 66, 99 and 132, the last cut to 8 rows by the min below.
    for (int band : {1, 7, 33}) {
        BitmapData sliced(150, 140);
        for (int y = 0; y < 140; y += band) {
            Rect clip{0, static_cast<double>(y), 150, static_cast<double>(std::min(band, 140 - y))};
            // Each strip draws the complete tree again with the same matrix, and only the clip
            // moves. The glow and shadow must therefore not depend on where the clip lies, or
            // seams would show up as differing pixels.
            n->drawInto(sliced, m, nullptr, &clip);
        }
        int diff = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 150; ++x) diff += whole.pixel(x, y) != sliced.pixel(x, y);
        EXPECT_EQ(diff, 0) << "band of " << band << " rows";
    }
}

// With 0x80 = 128 the first case gives red 128*2+10 = 266, held at 255, green 64+20 = 84 (0x54)
// and blue 0+30 = 30 (0x1e). In the last case the part turns pure red first, then the outer
// transform halves it to 0x80 and adds 100 (0x64) to blue; the other order would leave plain red.
TEST_F(DrawInto, ColourTransformsTintMidGreyParts) {
    // A kit part drawn in #808080 inside a container; transforms multiply from the inside out.
    struct Case {
        ColorTransform part, outer;
        uint32_t expected;  // straight ARGB
    } cases[] = {
        {ColorTransform::tint(2, 0.5, 0, 10, 20, 30), {}, 0xffff541e},
        {ColorTransform::tint(0.65, 0.65, 0.65, 38, 2, -17), {}, 0xff7b5741},
        {ColorTransform{1, 1, 1, 0.5, 0, 0, 0, 0}, {}, 0x80808080},
        {ColorTransform::tint(0, 0, 0, 255, 0, 0), ColorTransform::tint(0.5, 1, 1, 0, 0, 100), 0xff800064},
    };
    for (const auto& c : cases) {
        VContainer root;
        auto* outer = root.addChild(std::make_unique<VContainer>());
        auto* part = outer->addChild(std::make_unique<VShape>());
        part->beginFill(0x808080);
        part->drawRect(0, 0, 20, 20);
        part->setColorTransform(c.part);
        outer->setColorTransform(c.outer);
        BitmapData bmp(20, 20);
        root.drawInto(bmp);
        // Read as straight ARGB, so the half-clear case keeps its colour at 0x80 instead of having
        // it scaled by alpha.
        uint32_t got = bmp.straightPixel(10, 10);
        // Walks blue, green, red and alpha. The casts to int keep the difference signed, and the
        // tolerance of 2 absorbs rounding: 128*0.65+38 is 121.2, where the table has 0x7b = 123.
        for (int s = 0; s < 32; s += 8)
            EXPECT_NEAR(static_cast<int>((got >> s) & 0xff), static_cast<int>((c.expected >> s) & 0xff), 2)
                << std::hex << got << " vs " << c.expected;
    }
    // The argument replaces the node's own transform, as a bitmap draw does.
    VShape grey;
    grey.beginFill(0x808080);
    grey.drawRect(0, 0, 4, 4);
    // On its own this would turn the shape black, and the x of 100 below would put it outside the
    // 4 pixel bitmap. Red at 0x80 in the result shows that neither was applied to the node being
    // drawn.
    grey.setColorTransform(ColorTransform::tint(0, 0, 0, 0, 0, 0));
    grey.setX(100);
    BitmapData bmp(4, 4);
    ColorTransform red = ColorTransform::tint(1, 0, 0, 0, 0, 0);
    grey.drawInto(bmp, {}, &red);
    EXPECT_EQ(bmp.straightPixel(2, 2), 0xff800000u);
}

TEST_F(DrawInto, PixelBoundsOfARotatedShape) {
    VContainer root;
    auto* bar = root.addChild(std::make_unique<VShape>());
    bar->beginFill(0x2060ff);
    bar->drawRect(-30, -5, 60, 10);
    bar->setX(50), bar->setY(40);
    bar->setRotation(30);
    BitmapData bmp(100, 80);
    root.drawInto(bmp);
    PixelRect px = bmp.opaqueBounds();
    // The bar turns about its own origin, which is the centre of the rectangle, so the box stays
    // centred on (50, 40): about 21.5 to 78.5 across and 20.7 to 59.3 down, well inside the
    // bitmap.
    Rect b = bar->boundsInParent();
    // 60×10 turned by 30°: 60 cos30 + 10 sin30 = 56.96 wide, 60 sin30 + 10 cos30 = 38.66 high.
    EXPECT_NEAR(b.width, 56.96, 0.01);
    EXPECT_NEAR(b.height, 38.66, 0.01);
    // Opaque bounds are whole pixels while the geometric box is fractional, so each edge may
    // differ by up to one pixel.
    EXPECT_NEAR(px.x, b.x, 1.0);
    EXPECT_NEAR(px.y, b.y, 1.0);
    EXPECT_NEAR(px.x + px.width, b.right(), 1.0);
    EXPECT_NEAR(px.y + px.height, b.bottom(), 1.0);
    // A bitmap nobody drew into has empty bounds, not bounds of its full size.
    EXPECT_EQ(BitmapData(5, 5).opaqueBounds().width, 0);
}

TEST_F(DrawInto, GoldenSymbolAndGlowingTextField) {
    auto n = SymbolLibrary::fromSvg(BADGE);
    BitmapData bmp(160, 150);
    // Moves the viewBox of -60 to 60 to 20 to 140 across and 6 to 126 down, leaving room around it
    // in the 160 by 150 bitmap.
    n->drawInto(bmp, Matrix::translation(80, 66));
    vectortest::preview(bmp, "golden-badge");
    EXPECT_LE(vectortest::compareGolden(bmp, "platform/vector/golden/badge.png"), 3);

    VTextField tf;
    TextFormat f;
    f.font = "Dosis";
    f.size = 30;
    f.color = 0xffd21f;
    tf.setDefaultTextFormat(f);
    tf.setAutoSize(VTextField::AutoSize::Left);
    tf.setText("GOAL 3-1");
    tf.setFilters({Filter::glow(0x1b1464, 6, 4)});
    BitmapData text(170, 56);
    tf.drawInto(text, Matrix::translation(12, 8));
    vectortest::preview(text, "golden-text");
    EXPECT_LE(vectortest::compareGolden(text, "platform/text/golden/glow-text.png"), 3);
}

TEST_F(DrawInto, FiltersOfTheArtAreBoundedBeforeTheyAreDrawn) {
    // A blur or a shadow distance past an int once overflowed its margin and its box passes, and a
    // blur of a few million pixels took minutes; the art gives both as plain numbers.
    auto n = SymbolLibrary::fromSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'>"
        "<g data-glow='#1a3cff 1e300 2' data-shadow='#000000 5e6 1 1e300 nan 0.6'>"
        "<rect x='10' y='10' width='20' height='20' fill='#e8343c'/></g></svg>");
    BitmapData bmp(40, 40);
    // Returning from this call at all is half of the test; the bounds check then shows that
    // extreme filter values do not take the shape away with them.
    n->drawInto(bmp);
    EXPECT_GT(bmp.opaqueBounds().width, 0) << "the shape is still drawn";
}

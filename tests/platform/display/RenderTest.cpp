/*
 * Draws small scenes through the display, reads the frame back as a bitmap and compares pixels
 * with a stored PNG, an earlier frame or colours worked out by hand. The golden scene is built
 * once in the fixture and drawn by the normal renderer, by SDL's software renderer and again after
 * a device reset, so a change to it affects all three tests. Textures are owned by the tests while
 * images hold raw pointers to them, and one test releases them in several orders to pin down what
 * the images then show. The remaining cases cover texture coordinates, scissors, the statistics
 * display and vector drawing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/display/Canvas.h"
#include "platform/display/DisplayFixture.h"
#include "platform/display/Painter.h"
#include "platform/display/TextureAtlas.h"
#include "platform/image/ImageCodec.h"

using namespace platform;

namespace {
std::filesystem::path golden(const std::string& name) {
    return std::filesystem::path(TARVOLO_TEST_DIR) / "platform/display/golden" / name;
}

// Counts pixels that differ by more than `tolerance` in any channel.
int differingPixels(const BitmapData& a, const BitmapData& b, int tolerance) {
    // A size mismatch returns one more than the pixel count of a, 3073 for a 64×48 shot, so it
    // fails both the exact checks and the check that allows up to 99 differing pixels.
    if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
            // Each 8-bit channel, alpha included, is compared on its own. With tolerance 3, 0x80
            // against 0x83 passes and 0x84 does not. The break counts a pixel once however many
            // channels differ.
            for (int s = 0; s < 32; s += 8)
                if (std::abs(int((p >> s) & 0xff) - int((q >> s) & 0xff)) > tolerance) {
                    ++n;
                    break;
                }
        }
    return n;
}

class Render : public testsupport::DisplayApp {
  protected:
    int width() const override { return 64; }
    int height() const override { return 48; }

    // Tint, per-vertex alpha, a clip, a faded container, premultiplied edges, a trimmed sub-texture.
    void buildScene() {
        dstage().setColor(0x202040);
        BitmapData ring(8, 8, 0xffffffff);
        // Columns and rows 0 and 7 form a one-texel border; corners are written twice with the
        // same value. Premultiplied means the colour channels are already scaled by alpha, so
        // white at alpha 0x80 is stored as 0x80 in all four channels.
        for (int i = 0; i < 8; ++i)
            for (int j : {0, 7}) {
                ring.setPixel(i, j, 0x80808080);  // half-transparent white, premultiplied
                ring.setPixel(j, i, 0x80808080);
            }
        _ring = Texture::fromBitmapData(ring);
        auto* tinted = dstage().addNew<Image>(_ring.get());
        // Scale 2 makes each texel a 2×2 block, so the ring covers pixels 4 to 19 on both axes.
        // Pixel (4, 4) is its half-transparent border and (8, 8) falls on texel (2, 2), in the
        // opaque middle.
        tinted->setPosition(4, 4);
        tinted->setScale(2);
        tinted->setSmoothing(TextureSmoothing::None);
        tinted->setColor(0xff8000);

        auto* fade = dstage().addNew<Quad>(16, 16, 0xff0000);
        fade->setPosition(24, 4);
        // Two of the four vertices drop to alpha 0, which gives a ramp across the quad instead of
        // one flat alpha.
        fade->setVertexAlpha(2, 0);
        fade->setVertexAlpha(3, 0);

        auto* clip = dstage().addNew<Sprite>();
        clip->setPosition(44, 4);
        // The clip is in the sprite's own coordinates, so on the stage it spans x 44 to 55. The
        // green quad spans 40 to 59, which makes x = 57 a point the quad covers but the clip must
        // cut off.
        clip->setClipRect(Rectangle{0, 0, 12, 12});
        auto* big = clip->addNew<Quad>(20, 20, 0x00ff00);
        big->setPosition(-4, -4);

        auto* half = dstage().addNew<Sprite>();
        // The alpha sits on the container, not on the quads, so both children must inherit it.
        // They overlap from (14, 36), where white blends over blue that has itself been blended
        // over the stage.
        half->setAlpha(0.5);
        auto* blue = half->addNew<Quad>(20, 16, 0x0000ff);
        blue->setPosition(4, 28);
        auto* over = half->addNew<Quad>(10, 8, 0xffffff);
        over->setPosition(14, 36);

        // A 4×4 atlas page reported 2 rows high: only the top rows exist on the GPU.
        BitmapData page(4, 4, 0xff00ffff);
        page.fillRect({2, 0, 2, 2}, 0x80800000);  // half-transparent red
        page.fillRect({0, 2, 4, 2}, 0xffff00ff);  // never uploaded
        auto atlas = std::make_unique<TextureAtlas>(Texture::fromBitmapData(page, 2));
        // The region starts in the middle of texel 1, so half a texel of opaque cyan borders the
        // half-transparent red. The 5×4 frame pads the 2.5×2 region: 1 unit on the left and top,
        // 1.5 on the right (5 - 1 - 2.5) and 1 at the bottom.
        atlas->addRegion("redEdge", {1.5, 0, 2.5, 2}, Rectangle{-1, -1, 5, 4});
        _atlas = std::move(atlas);
        auto* edge = dstage().addNew<Image>(_atlas->getTexture("redEdge"));
        edge->setPosition(32, 28);
        edge->setScale(4);
        edge->setSmoothing(TextureSmoothing::None);
    }
    // Images get raw pointers, so the fixture holds the ring and the atlas for as long as the
    // scene is drawn. If either were freed earlier, its image would silently draw nothing.
    std::unique_ptr<Texture> _ring;
    std::unique_ptr<TextureAtlas> _atlas;
};
}  // namespace

TEST_F(Render, SmallSceneMatchesTheGoldenImage) {
    buildScene();
    frames(1);
    BitmapData shot = display().renderToBitmap();
    ASSERT_EQ(shot.width(), 64);
    auto file = golden("small_scene.png");
    // With this variable set, the current shot replaces the stored file before it is read back
    // below. The comparison then matches a picture with itself, and only the pixels checked by
    // hand still test the drawing.
    if (std::getenv("TARVOLO_UPDATE_GOLDEN")) {
        ASSERT_EQ(ImageCodec::writePng(shot, file), "");
    }
    std::string err;
    BitmapData expected = ImageCodec::read(file, &err);
    ASSERT_FALSE(expected.empty()) << err;
    EXPECT_EQ(differingPixels(shot, expected, 3), 0);

    // A few pixels by hand, so a wrong golden cannot hide a wrong blend.
    EXPECT_EQ(shot.pixel(60, 44), 0xff202040u);  // stage colour
    EXPECT_EQ(shot.pixel(8, 8), 0xffff8000u);    // tinted opaque centre
    EXPECT_EQ(shot.pixel(45, 5), 0xff00ff00u);   // inside the clip
    EXPECT_EQ(shot.pixel(57, 5), 0xff202040u);   // clipped away
    // The bitmaps are 1×1 so that a single pixel can be compared with a tolerance. Half of blue
    // 0xff plus half of the stage's 0x40 is 159.5, about 0x9f, and half of 0x20 is 0x10 for red
    // and green.
    EXPECT_LE(differingPixels(BitmapData(1, 1, shot.pixel(6, 30)), BitmapData(1, 1, 0xff10109f), 2), 0);
    EXPECT_GT(display().lastQuadCount(), 0);
}

// Where no GL context can be made the game draws with SDL's software renderer, which cannot blend
// premultiplied pixels: the same scene must still come out as GL draws it.
class SoftwareRender : public Render {
  protected:
    void SetUp() override {
        // SDL reads this variable when it chooses a driver for a new renderer, so it must be set
        // before the base set-up runs. It is unset only after the base tear-down, so that later
        // tests get the default choice again.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        Render::SetUp();
    }
    void TearDown() override {
        Render::TearDown();
        unsetenv("SDL_RENDER_DRIVER");
    }
};

TEST_F(SoftwareRender, SmallSceneMatchesWhatGLDraws) {
    SDL_RendererInfo info{};
    // Confirms the driver choice took effect; otherwise the test could pass by drawing with GL as
    // in the golden test.
    ASSERT_EQ(SDL_GetRendererInfo(platform::NativeStage::instance().sdlRenderer(), &info), 0);
    ASSERT_STREQ(info.name, "software");
    EXPECT_FALSE(Texture::blendsPremultiplied(platform::NativeStage::instance().sdlRenderer()));
    buildScene();
    frames(1);
    BitmapData shot = display().renderToBitmap();
    std::string err;
    BitmapData expected = ImageCodec::read(golden("small_scene.png"), &err);
    ASSERT_FALSE(expected.empty()) << err;
    // Its nearest-pixel scaling samples a few edge pixels one texel apart, so the blends are
    // checked where they show: a tinted half-transparent edge, an alpha ramp, a faded container
    // over the stage and over its own child.
    const std::pair<int, int> blends[] = {{4, 4}, {8, 8}, {30, 12}, {30, 18}, {6, 30}, {16, 38}};
    // The points are, in order, the ring's border and centre, two heights on the alpha ramp, blue
    // over the stage, and white over blue.
    for (auto [x, y] : blends)
        EXPECT_EQ(
            differingPixels(BitmapData(1, 1, shot.pixel(x, y)), BitmapData(1, 1, expected.pixel(x, y)), 3), 0)
            << x << "," << y;
    // The full frame gets a looser limit: fewer than 100 of its 3072 pixels may be off by more
    // than 6.
    EXPECT_LT(differingPixels(shot, expected, 6), 100);
}

TEST_F(Render, LostContextRebuildsEveryTexture) {
    buildScene();
    frames(1);
    BitmapData before = display().renderToBitmap();
    // The counter is shared by all textures, so only the increase from here on is meaningful.
    uint64_t uploads = Texture::uploadCount();
    int restored = 0;
    display().addEventListener(DisplayFramework::CONTEXT_RESTORED, [&](Event&) { ++restored; });
    SDL_Event e{};
    e.type = SDL_RENDER_DEVICE_RESET;
    // The event only waits in SDL's queue here. The next frame picks it up, restores the textures
    // and draws again.
    SDL_PushEvent(&e);
    frames(1);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(display().contextRestoreCount(), 1);
    EXPECT_GE(Texture::uploadCount() - uploads, 3u);  // the scene's two plus the shared white one
    // Tolerance 0: the rebuilt textures must give exactly the same picture as before the reset.
    EXPECT_EQ(differingPixels(display().renderToBitmap(), before, 0), 0);
}

TEST(Textures, SubTexturesAtlasAndImages) {
    BitmapData bmp(4, 8, 0xffffffff);
    auto root = Texture::fromBitmapData(bmp, 4);
    EXPECT_EQ(root->nativeHeight(), 4);
    EXPECT_EQ(root->height(), 4);
    auto sub = Texture::fromTexture(root.get(), {1, 2, 2, 2});
    // The view's corner (1, 2) is divided by the reported size 4×4, giving 0.25 and 0.5. Dividing
    // by the bitmap's 8 rows would give 0.25 for v.
    Point uv = sub->rootUV(0, 0);
    EXPECT_DOUBLE_EQ(uv.x, 0.25);
    EXPECT_DOUBLE_EQ(uv.y, 0.5);
    auto subsub = Texture::fromTexture(sub.get(), {0.5, 0.5, 1, 1});
    // Offsets add up through nested views: 1 from the first, 0.5 from the second and its own width
    // of 1 make 2.5 of the page's 4 units.
    EXPECT_DOUBLE_EQ(subsub->rootUV(1, 1).x, 2.5 / 4);
    sub->dispose();  // a view never frees the page
    EXPECT_FALSE(root->disposed());

    // The atlas takes over the page, so root is null from here on.
    TextureAtlas atlas(std::move(root));
    atlas.addRegion("run_2", {0, 0, 1, 1});
    atlas.addRegion("run_1", {1, 0, 1, 1});
    atlas.addRegion("idle", {2, 0, 1.5, 1}, Rectangle{-1, 0, 4, 1});
    // The names were added in reverse, so this checks that they come back sorted as well as
    // filtered by prefix.
    EXPECT_EQ(atlas.getNames("run_"), (std::vector<std::string>{"run_1", "run_2"}));
    EXPECT_EQ(atlas.getTextures("run_").size(), 2u);
    EXPECT_EQ(atlas.getTexture("missing"), nullptr);
    EXPECT_DOUBLE_EQ(atlas.getTexture("idle")->width(), 4);  // the trim frame's size

    Image img(atlas.getTexture("idle"));
    EXPECT_EQ(img.width(), 4);
    // Resets the flag so that the checks below see only what setTexture does.
    img.clearVertexDataChanged();
    img.setTexture(atlas.getTexture("idle"));
    EXPECT_FALSE(img.vertexDataChanged());  // the same texture: nothing happens
    img.setTexture(atlas.getTexture("run_1"));
    EXPECT_TRUE(img.vertexDataChanged());
    EXPECT_EQ(img.width(), 4);  // not resized until asked
    img.readjustSize();
    EXPECT_EQ(img.width(), 1);
    atlas.dispose();
    EXPECT_TRUE(img.texture()->disposed());  // still a valid view, drawing nothing

    std::string err;
    auto fromXml =
        TextureAtlas::fromXml(Texture::fromBitmapData(bmp),
                              "<TextureAtlas><SubTexture name='a' x='1' y='1' width='2' height='3'/>"
                              "</TextureAtlas>",
                              &err);
    ASSERT_NE(fromXml, nullptr) << err;
    EXPECT_EQ(fromXml->getRegion("a"), (Rectangle{1, 1, 2, 3}));
    EXPECT_EQ(TextureAtlas::fromXml(Texture::fromBitmapData(bmp), "<nope", &err), nullptr);
    EXPECT_EQ(Texture::empty()->width(), 1);
}

// Whoever frees a texture first, and in whatever order, an image or glyph still on the stage
// draws nothing and reaches no freed memory (a screen fading out while the next scene frees the
// previous scene's atlases drew from freed views).
TEST_F(Render, ImagesOfFreedTexturesDrawNothingWhateverTheOrderOfRelease) {
    struct Held {
        std::unique_ptr<TextureAtlas> atlas;
        std::unique_ptr<Texture> root, view;
    };
    // One ownership arrangement: make fills a Held and returns the raw pointer the image and font
    // will use, and release frees the owners in the order under test.
    struct Case {
        const char* what;
        std::function<Texture*(Held&)> make;
        std::function<void(Held&)> release;
    };
    auto page = [] { return Texture::fromBitmapData(BitmapData(8, 8, 0xffff0000)); };
    const std::vector<Case> cases = {
        {"the atlas with its views",
         [&](Held& h) {
             h.atlas = std::make_unique<TextureAtlas>(page());
             h.atlas->addRegion("a", {0, 0, 4, 4});
             return h.atlas->getTexture("a");
         },
         [](Held& h) { h.atlas.reset(); }},
        {"the page under a view kept by someone else",
         [&](Held& h) {
             h.root = page();
             h.view = Texture::fromTexture(h.root.get(), {0, 0, 4, 4});
             return h.view.get();
         },
         [](Held& h) { h.root.reset(); }},
        {"a view of a view, its page first",
         [&](Held& h) {
             h.root = page();
             h.view = Texture::fromTexture(h.root.get(), {0, 0, 4, 4});
             h.atlas = std::make_unique<TextureAtlas>(Texture::fromBitmapData(BitmapData(2, 2)));
             return h.view.get();
         },
         [](Held& h) {
             h.root.reset();
             h.view.reset();
         }},
        {"a root texture of its own", [&](Held& h) { return (h.root = page()).get(); },
         [](Held& h) { h.root.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Held held;
        Texture* t = c.make(held);
        auto* image = dstage().addNew<Image>(t);
        // The registry takes ownership of the font and hands back a raw pointer. The name is
        // registered anew in each round, which is why the loop ends by unregistering it.
        auto* font = BitmapFont::registerFont(std::make_unique<BitmapFont>(t, "held", 4, 4));
        font->addChar('x', t, 0, 0, 4);
        auto* text = dstage().addNew<Sprite>();
        font->fillSprite(text, 40, 8, "xx", -1, 0xffffff, HAlign::Left, VAlign::Top, false);
        frames(1);
        EXPECT_EQ(display().lastQuadCount(), 3) << "the image and two glyphs";

        c.release(held);
        frames(1);
        EXPECT_EQ(display().lastQuadCount(), 0);
        // A released texture is replaced by the shared empty one, so pointer equality shows that
        // no dangling pointer is left. That texture is 1 unit wide, hence the width after
        // readjustSize().
        EXPECT_EQ(image->texture(), Texture::empty());
        EXPECT_FALSE(image->hasTexture());
        EXPECT_EQ(font->getChar('x')->width(), 0);
        EXPECT_EQ(font->texture(), Texture::empty());
        image->readjustSize();
        EXPECT_EQ(image->width(), 1);
        // A new text of the font makes images of nothing but the empty texture.
        text->removeChildren();
        font->fillSprite(text, 40, 8, "x", -1, 0xffffff, HAlign::Left, VAlign::Top, false);
        ASSERT_EQ(text->numChildren(), 1);
        EXPECT_EQ(dynamic_cast<Image*>(text->getChildAt(0))->texture(), Texture::empty());
        frames(1);
        // The stage is emptied before the next round, since its quad count of 3 holds only if
        // nothing is left over.
        dstage().removeChildren();
        BitmapFont::unregisterFont("held");
    }
}

TEST_F(Render, MaskAndDrawHookSetAndClearTheScissor) {
    dstage().setColor(0x000000);
    auto* masked = dstage().addNew<Sprite>();
    masked->addNew<Quad>(64, 48, 0xffffff);
    masked->setMaskRect(Rectangle{8, 8, 16, 16});
    std::optional<Rectangle> seen;
    masked->setDrawHook([&](Painter& p, double) {
        // The hook must find the sprite's mask already applied as the scissor; it is copied out
        // and checked after the frame.
        seen = p.scissor();
        // Custom drawing may end the batch and pick its own scissor.
        p.setScissor(Rectangle{40, 8, 8, 8});
        // Corners run top left, top right, bottom left, bottom right. The quad covers the whole
        // stage, so only the scissor limits where red appears.
        static const Point pos[4] = {{0, 0}, {64, 0}, {0, 48}, {64, 48}};
        static const Point uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        static const uint32_t colors[4] = {0xff0000, 0xff0000, 0xff0000, 0xff0000};
        static const double alphas[4] = {1, 1, 1, 1};
        p.drawQuad(Texture::white(), pos, uv, colors, alphas, TextureSmoothing::None);
    });
    auto* after = dstage().addNew<Quad>(4, 4, 0x00ff00);  // drawn after: no scissor left
    after->setPosition(60, 44);
    BitmapData shot = display().renderToBitmap();
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(*seen, (Rectangle{8, 8, 16, 16}));
    // White at (10, 10) shows that the earlier quad kept the mask's scissor although the hook
    // changed it later. Black at (30, 10) lies between the two scissors, and red at (42, 10) lies
    // inside the hook's own.
    EXPECT_EQ(shot.pixel(10, 10), 0xffffffffu);
    EXPECT_EQ(shot.pixel(30, 10), 0xff000000u);
    EXPECT_EQ(shot.pixel(42, 10), 0xffff0000u);
    EXPECT_EQ(shot.pixel(62, 46), 0xff00ff00u);
}

TEST_F(Render, FrameStatisticsCountFrames) {
    display().setShowStats(true);
    auto* top = dstage().addNew<Quad>(4, 4);
    frames(31);
    // Index -1 counts from the end, meaning the topmost child. The quad was added after the
    // statistics were switched on, yet must not cover them.
    EXPECT_NE(dstage().getChildAt(-1), top);  // the statistics stay on top
    display().setShowStats(false);
    EXPECT_FALSE(display().showStats());
    EXPECT_EQ(dstage().getChildAt(-1), top);
}

TEST_F(Render, CanvasDrawsFillsCirclesAndLines) {
    dstage().setColor(0x000000);
    auto* c = dstage().addNew<Canvas>();
    c->beginFill(0xff0000);
    c->drawRect(2, 2, 10, 10);
    c->beginFill(0x0000ff, 0.5);
    c->drawCircle(40, 24, 6);
    c->endFill();
    c->lineStyle(2, 0x00ff00);
    c->moveTo(0, 40);
    c->lineTo(64, 40);
    EXPECT_EQ(c->getBounds(c).x, 0);
    EXPECT_EQ(c->getBounds(c).right(), 64);
    BitmapData shot = display().renderToBitmap();
    EXPECT_EQ(shot.pixel(6, 6), 0xffff0000u);
    // Half of 0xff rounds to 0x80. Had overlapping pieces of the circle been blended twice here,
    // blue would be near 0xc0.
    EXPECT_EQ(shot.pixel(40, 24) & 0xff, 0x80u);  // half-transparent blue over black
    EXPECT_EQ(shot.pixel(40, 26) & 0xff, 0x80u);
    EXPECT_EQ(shot.pixel(47, 24), 0xff000000u);
    EXPECT_EQ(shot.pixel(20, 40), 0xff00ff00u);
    // Clearing must also remove what has already been drawn once, so a second frame is rendered
    // and the stage colour shows again.
    c->clear();
    EXPECT_EQ(display().renderToBitmap().pixel(6, 6), 0xff000000u);
}

/*
 * Builds a demo scene on the stage and keeps it moving with tweens, a frame listener and touch
 * listeners. One small page of drawn shapes supplies the art for all the images, which differ by
 * tint, scale and rotation. State that the callbacks need between calls sits in a single heap
 * object behind a file-level pointer, created before the scene and deleted after the framework
 * stops.
 */
#include "platform/display/demo/DisplayDemo.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/MiniFont.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Tweener.h"

namespace platform {

namespace {

// Alpha is clamped and rounded to a byte before the colour is premultiplied: 0.5 becomes 127.5,
// rounds to 128 and lands in the top byte as 0x80.
uint32_t argb(double a, uint32_t rgb) {
    return BitmapData::premultiply((static_cast<uint32_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255)) << 24) |
                                   (rgb & 0xffffff));
}

// Everything the demo owns beside the display tree.
struct Demo {
    std::unique_ptr<TextureAtlas> art;
    // These raw pointers lead into the display tree; they are set while the scene is built and
    // used later by the callbacks.
    Sprite* strip = nullptr;
    Image* cursor = nullptr;
    TextField* fps = nullptr;
    int frames = 0;
    double seconds = 0;
};
// Non-null exactly while the demo runs, which is how a repeated start or stop is recognised.
Demo* g_demo = nullptr;

// Soft round art with premultiplied edges: a disc, a ring and a star, 64×64 each.
std::unique_ptr<TextureAtlas> makeArt() {
    BitmapData page(192, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Distances are taken from pixel centres, so the shapes are symmetric about the middle
            // of the 64-pixel cell.
            double dx = x + 0.5 - 32, dy = y + 0.5 - 32, d = std::sqrt(dx * dx + dy * dy);
            // Opaque up to radius 29 and clear from 30, which leaves a soft edge one pixel wide:
            // at distance 29.4 the alpha is 0.6.
            double disc = std::clamp(30 - d, 0.0, 1.0);
            // Full brightness towards the top left falls to 0.65 at the bottom right, so the grey
            // runs from 255 down to 165.
            double shade = 1 - 0.35 * std::clamp((dx + dy + 40) / 80, 0.0, 1.0);
            uint32_t c = static_cast<uint32_t>(255 * shade);
            page.setPixel(x, y, argb(disc, (c << 16) | (c << 8) | c));
            // Opaque from radius 23 to 29, fading to nothing at 22 and 30.
            double ring = std::clamp(4 - std::abs(d - 26), 0.0, 1.0);
            page.setPixel(64 + x, y, argb(ring, 0xffffff));
            double ang = std::atan2(dy, dx);
            // The cosine swings the outline between radius 7 and 29 five times per turn, giving
            // five points that stay inside the cell.
            double r = 18 + 11 * std::cos(5 * ang);
            page.setPixel(128 + x, y, argb(std::clamp(r - d, 0.0, 1.0), 0xffffff));
        }
    auto atlas = std::make_unique<TextureAtlas>(Texture::fromBitmapData(page));
    atlas->addRegion("disc", {0, 0, 64, 64});
    atlas->addRegion("ring", {64, 0, 64, 64});
    atlas->addRegion("star", {128, 0, 64, 64});
    return atlas;
}

Image* centred(DisplayObjectContainer* parent, Texture* t, double x, double y) {
    auto* img = parent->addNew<Image>(t);
    // With the pivot in the middle, the position names the image's centre, and scaling and
    // rotation happen around it.
    img->setPivotX(t->width() / 2);
    img->setPivotY(t->height() / 2);
    img->setPosition(x, y);
    return img;
}

// A ripple where a touch began: grows and fades, then goes.
void ripple(Stage& stage, Texture* ring, double x, double y, uint32_t color) {
    auto* r = centred(&stage, ring, x, y);
    r->setColor(color);
    r->setScale(0.3);
    // The callback captures the pointer by value because it runs long after this function has
    // returned. Nothing else may free the image before then.
    Tweener::to(r, 0.6, {{"scale", 2.0}, {"alpha", 0.0}},
                {.ease = Ease::QuadOut, .onComplete = [r] { r->removeFromParent(true); }});
}

}  // namespace

void DisplayDemo::start() {
    if (g_demo) return;
    g_demo = new Demo();
    DisplayFramework& display = DisplayFramework::start(nullptr, {0, 0, 0x1d3557});
    Stage& stage = display.stage();
    double w = stage.stageWidth(), h = stage.stageHeight();

    MiniFont::ensureRegistered();
    // The atlas is kept in the demo state because the images, and the listeners that spawn
    // ripples, go on using its views after this function ends.
    g_demo->art = makeArt();
    Texture* disc = g_demo->art->getTexture("disc");
    Texture* ring = g_demo->art->getTexture("ring");
    Texture* star = g_demo->art->getTexture("star");

    auto* title = stage.addNew<TextField>(w - 40, 50, "TARVOLO GPU DISPLAY", MiniFont::NAME, 35, 0xffd166);
    title->setPosition(20, 14);
    auto* sub = stage.addNew<TextField>(w - 40, 24, "IMAGES - CLIP - BITMAP TEXT - TWEENS - TOUCH",
                                        MiniFont::NAME, 14, 0xa8dadc);
    sub->setPosition(20, 64);

    // Tinted images of one texture, with a quad of per-vertex alphas behind them.
    auto* shelf = stage.addNew<Quad>(w - 80, 110, 0x000000);
    shelf->setPosition(40, 100);
    shelf->setVertexAlpha(0, 0.45);
    shelf->setVertexAlpha(1, 0.05);
    shelf->setVertexAlpha(2, 0.45);
    shelf->setVertexAlpha(3, 0.05);
    const uint32_t tints[] = {0xe63946, 0xf4a261, 0xe9c46a, 0x2a9d8f, 0x8ecae6, 0xffffff, 0xb5838d};
    // Centres run from 110 to 830 in steps of 120, and the scales cycle through 0.8, 0.9 and 1.0.
    for (int i = 0; i < 7; ++i) {
        auto* ball = centred(&stage, disc, 110 + i * 120, 155);
        ball->setColor(tints[i]);
        ball->setScale(0.8 + 0.1 * (i % 3));
        // Touch a ball: it flashes and ripples.
        ball->addEventListener(TouchEvent::TOUCH, [ball, ring, &stage](Event& e) {
            // The event lists every current touch, but an older press has turned stationary by the
            // time another touch changes, so each press triggers this once.
            const Touch* t = TouchEvent::from(e)->getTouch(ball, TouchPhase::Began);
            if (!t) return;
            // Ripples are children of the stage, so the touch's stage coordinates fit without
            // conversion.
            ripple(stage, ring, t->globalX, t->globalY, ball->color());
            ball->setScale(1.3);
            Tweener::to(ball, 0.4, {{"scale", 0.9}}, {.ease = Ease::BackOut});
        });
    }

    // A clipped window onto a strip of tiles that scrolls on the animation clock.
    auto* frame = stage.addNew<Quad>(364, 174, 0xf1faee);
    frame->setPosition(38, 238);
    auto* window = stage.addNew<Sprite>();
    window->setPosition(40, 240);
    window->setClipRect(Rectangle{0, 0, 360, 170});
    auto* bg = window->addNew<Quad>(360, 170, 0x264653);
    (void)bg;
    g_demo->strip = window->addNew<Sprite>();
    for (int i = 0; i < 14; ++i) {
        // Tiles sit 70 apart from 40 to 950, far wider than the window, at heights 50, 85 and 120
        // in turn.
        auto* s = centred(g_demo->strip, i % 2 ? star : disc, 40 + i * 70, 85 + (i % 3 - 1) * 35);
        s->setColor(tints[i % 7]);
        s->setRotation(i * 0.4);
    }
    auto* clipLabel = window->addNew<TextField>(360, 24, "CLIPPED", MiniFont::NAME, 14, 0xffffff);
    clipLabel->setHAlign(HAlign::Left);
    clipLabel->setPosition(8, 4);
    stage.addEventListener(DisplayObject::ENTER_FRAME, [](Event& e) {
        // The frame event must carry a double; any other type makes the cast throw.
        double dt = std::any_cast<double>(e.data());
        Sprite* strip = g_demo->strip;
        strip->setX(strip->x() - 60 * dt);
        // At -560 the last tile, at 950, stands at 390, just past the window's right edge of 360,
        // so the window is still filled when the strip jumps back.
        if (strip->x() < -560) strip->setX(0);
        for (const auto& c : strip->children()) c->setRotation(c->rotation() + dt);
        g_demo->frames++;
        // The clock adds one fixed step per frame event rather than the step the event carries.
        g_demo->seconds += DisplayFramework::FIXED_STEP;
    });

    // Bitmap text: aligned and auto-scaled into boxes (outlined by quads).
    const struct {
        const char* text;
        HAlign ha;
        VAlign va;
        double y;
    } boxes[] = {{"LEFT TOP", HAlign::Left, VAlign::Top, 238},
                 {"CENTRED AND SHRUNK UNTIL IT FITS THE BOX", HAlign::Center, VAlign::Center, 300},
                 {"RIGHT BOTTOM", HAlign::Right, VAlign::Bottom, 362}};
    for (auto& b : boxes) {
        auto* outline = stage.addNew<Quad>(300, 50, 0x457b9d);
        outline->setPosition(440, b.y);
        outline->setAlpha(0.6);
        auto* tf = stage.addNew<TextField>(300, 50, b.text, MiniFont::NAME, 21, 0xffffff);
        tf->setPosition(440, b.y);
        tf->setHAlign(b.ha);
        tf->setVAlign(b.va);
        tf->setAutoScale(true);
    }

    // Tweens: a bouncing ball (yoyo, for ever) and a pulsing star.
    auto* bouncer = centred(&stage, disc, 830, 250);
    bouncer->setColor(0xe76f51);
    bouncer->setScale(0.6);
    Tweener::to(bouncer, 0.9, {{"y", 400}},
                {.ease = Ease::BounceOut, .repeat = -1, .yoyo = true, .repeatDelay = 0.2});
    auto* pulse = centred(&stage, star, 830, 520);
    pulse->setColor(0xffd166);
    // A turn of pi/5 is half the angle between two star points, so at full size the points stand
    // where the gaps were.
    Tweener::to(pulse, 0.5, {{"scale", 1.6}, {"rotation", std::numbers::pi / 5}},
                {.ease = Ease::QuadInOut, .repeat = -1, .yoyo = true});

    auto* hint =
        stage.addNew<TextField>(560, 30, "TOUCH THE BALLS OR ANYWHERE", MiniFont::NAME, 14, 0xf1faee);
    hint->setPosition(40, 430);
    hint->setHAlign(HAlign::Left);
    Tweener::from(hint, 0.8, {{"alpha", 0.2}}, {.ease = Ease::Linear, .repeat = -1, .yoyo = true});

    g_demo->fps = stage.addNew<TextField>(200, 24, "", MiniFont::NAME, 14, 0x8ecae6);
    g_demo->fps->setPosition(w - 220, h - 34);
    g_demo->fps->setHAlign(HAlign::Right);
    // The text is read through the global pointer at each call, so the demo state has to outlive
    // the juggler's calls.
    display.juggler().delayCall(
        [] { g_demo->fps->setText("TIME " + std::to_string(static_cast<int>(g_demo->seconds)) + " S"); }, 0.5,
        0);

    display.setShowStats(true);

    // Touch feedback: a ring follows every touch; the stage hears them all.
    g_demo->cursor = centred(&stage, ring, -100, -100);
    // The ring sits right under the pointer; if it were touchable, hit tests would find it instead
    // of the balls.
    g_demo->cursor->setTouchable(false);
    g_demo->cursor->setScale(0.5);
    stage.addEventListener(TouchEvent::TOUCH, [ring, &stage](Event& e) {
        auto* te = TouchEvent::from(e);
        // There is one ring for all touches, so with several down it ends up on the last in the
        // list.
        for (const Touch* t : te->getTouches(nullptr)) {
            Image* c = g_demo->cursor;
            c->setPosition(t->globalX, t->globalY);
            c->setColor(t->phase == TouchPhase::Hover ? 0xa8dadc : 0xffd166);
            // Ripples added since the last touch would otherwise cover the ring.
            stage.bringToTop(c);
            // Only a press on the bare stage ripples here; a ball makes its own ripple, and the
            // bubbling event would add a second one.
            if (t->phase == TouchPhase::Began && t->target == &stage)
                ripple(stage, ring, t->globalX, t->globalY, 0xf1faee);
        }
    });
    // Something moving in a still screenshot: a touch already down in the middle of the stage.
    display.injectTouch(99, TouchPhase::Began, 600, 520);
    // The matching release keeps id 99 from staying in the list of current touches.
    display.injectTouch(99, TouchPhase::Ended, 600, 520);
}

void DisplayDemo::stop() {
    if (!g_demo) return;
    // The framework stops first: the frame listener, the delayed call and the touch listener all
    // dereference the demo state, and the images use views its atlas owns.
    DisplayFramework::stop();
    delete g_demo;
    g_demo = nullptr;
}

}  // namespace platform

// Frames per second of the GPU display tree with 2,000 moving images a frame.
//   bench_display [--headless] [--frames N] [--images N] [--tiny]
// --tiny draws every image a few pixels wide: what is left is the tree's own cost, not the fill rate.
// Opens a window when there is a display (unpaced, so the figure is the real headroom), else runs
// on the offscreen driver.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/DisplayFramework.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "platform/stage/NativeStage.h"

using namespace platform;

int main(int argc, char** argv) {
    bool headless = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    int frames = 600, images = 2000;
    bool tiny = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless")
            headless = true;
        else if (a == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (a == "--images" && i + 1 < argc)
            images = std::atoi(argv[++i]);
        else if (a == "--tiny")
            tiny = true;
    }
    StageOptions o;
    o.headless = headless;
    o.title = "bench_display";
    NativeStage& native = NativeStage::create(o);
    DisplayFramework& display = DisplayFramework::start(nullptr, {0, 0, 0x204030});

    // One 256×256 page of sixteen 64×64 tiles with soft, premultiplied edges.
    BitmapData page(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            int tx = x % 64 - 32, ty = y % 64 - 32, tile = (y / 64) * 4 + x / 64;
            double d = std::sqrt(tx * tx + ty * ty);
            double a = std::clamp(30.0 - d, 0.0, 1.0);
            uint32_t rgb = 0x404040u + static_cast<uint32_t>(tile * 0x0b0703);
            page.setPixel(x, y,
                          BitmapData::premultiply((static_cast<uint32_t>(a * 255) << 24) | (rgb & 0xffffff)));
        }
    TextureAtlas atlas(Texture::fromBitmapData(page));
    for (int t = 0; t < 16; ++t)
        atlas.addRegion("tile" + std::to_string(t), {double(t % 4 * 64), double(t / 4 * 64), 64, 64});

    auto* layer = display.stage().addNew<Sprite>();
    std::vector<Image*> sprites;
    for (int i = 0; i < images; ++i) {
        auto* img = layer->addNew<Image>(atlas.getTexture("tile" + std::to_string(i % 16)));
        img->setPivotX(32);
        img->setPivotY(32);
        img->setScale(tiny ? 0.05 : 0.5 + (i % 7) * 0.1);
        img->setAlpha(0.6 + (i % 5) * 0.1);
        sprites.push_back(img);
    }
    auto place = [&](int frame) {
        double w = native.stageWidth(), h = native.stageHeight();
        for (int i = 0; i < images; ++i) {
            double t = frame / 60.0 + i * 0.37;
            sprites[i]->setPosition(w / 2 + std::cos(t * 0.7 + i) * (w / 2 - 20),
                                    h / 2 + std::sin(t * 1.1 + i * 0.5) * (h / 2 - 20));
            sprites[i]->setRotation(t);
        }
    };
    for (int f = 0; f < 10; ++f) {  // warm up: uploads, driver start
        place(f);
        native.step();
    }
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        place(f);
        if (!native.step()) break;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "bench_display: %d%s images, %d frames in %.3f s: %.1f frames per second (%s), %d draw calls a "
        "frame\n",
        images, tiny ? " tiny" : "", frames, seconds, frames / seconds,
        headless ? "offscreen driver" : "window", display.lastDrawCalls());
    DisplayFramework::stop();
    NativeStage::destroy();
    return 0;
}

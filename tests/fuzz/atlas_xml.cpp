// libFuzzer target: the XML region description of a prebuilt atlas, from the application folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/display/TextureAtlas.h"
#include "platform/image/BitmapData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once and shared by all runs, since only the XML varies.
    static const platform::BitmapData pixels(16, 16);
    std::string error;
    auto atlas =
        platform::TextureAtlas::fromXml(platform::Texture::fromBitmapData(pixels),
                                        std::string(reinterpret_cast<const char*>(data), size), &error);
    // Text that is refused is a normal result and ends the run.
    if (!atlas) return 0;
    // Every name the atlas lists must resolve to a texture: the pointer is used unchecked, so a
    // missing one would show up as a crash.
    for (const auto& name : atlas->getNames()) {
        auto* texture = atlas->getTexture(name);
        (void)texture->width();
        (void)texture->height();
        (void)texture->rootUV(0.5, 0.5);
        (void)atlas->getFrame(name);
    }
    (void)atlas->getTextures("a");
    return 0;
}

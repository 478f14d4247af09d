/*
 * Writes atlas textures to a folder as PNG files, each with a JSON file of its size and regions.
 * Run-time pages are caught by a listener on the texture cache's completion event and named after
 * the current scene; the common atlas is written on request. Failures are collected as messages
 * instead of being thrown.
 */
#include "view/AtlasDumper.h"

#include <fstream>

#include "platform/display/Texture.h"
#include "platform/image/ImageCodec.h"
#include "view/StaticAtlas.h"
#include "view/TextureCache.h"

namespace view {

AtlasDumper::AtlasDumper(std::filesystem::path dir) : _dir(std::move(dir)) {
    std::error_code ec;
    std::filesystem::create_directories(_dir, ec);
    // A folder that cannot be made is only noted; later writes are still tried and report their
    // own errors.
    if (ec) _errors.push_back("cannot make " + _dir.string() + ": " + ec.message());
    _listener = TextureCache::dispatcher().addEventListener(TextureCache::COMPLETE, [this](platform::Event&) {
        // The page number advances only when a texture was released: scene "match" gives
        // match-atlas0, then match-atlas1.
        if (platform::Texture* t = TextureCache::releasedTexture())
            write(*t, TextureCache::releasedRegions(), _scene + "-atlas" + std::to_string(_page++));
    });
}

AtlasDumper::~AtlasDumper() {
    // The listener captures this object, so it must not outlive it.
    TextureCache::dispatcher().removeEventListener(_listener);
}

void AtlasDumper::setScene(const std::string& scene) {
    _scene = scene;
    // Numbering restarts with each call, so setting the same scene name again overwrites its
    // earlier pages.
    _page = 0;
}

void AtlasDumper::writeCommon(const StaticAtlas& atlas) {
    if (atlas.texture()) write(*atlas.texture(), atlas.regions(), "common");
}

void AtlasDumper::write(const platform::Texture& texture, const std::vector<Region>& regions,
                        const std::string& base) {
    auto png = _dir / (base + ".png");
    std::string err = platform::ImageCodec::writePng(texture.readPixels(), png);
    if (!err.empty()) {
        // Without its picture the region list is not written either.
        _errors.push_back(err);
        return;
    }
    nlohmann::json doc = {{"width", texture.nativeWidth()},
                          {"height", texture.nativeHeight()},
                          {"regions", Region::vectorToJson(regions)}};
    auto json = _dir / (base + ".json");
    std::ofstream out(json);
    out << doc.dump(1) << "\n";
    // A stream that could not be opened fails this test too. The PNG is then already on disk, but
    // neither path is listed as written.
    if (!out) {
        _errors.push_back("cannot write " + json.string());
        return;
    }
    _written.push_back(png);
    _written.push_back(json);
}

}  // namespace view

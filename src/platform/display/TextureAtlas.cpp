/*
 * Cuts one owned texture into named sub-textures. Parsing an XML description and adding regions by
 * hand both end in the same map entry, which keeps the rectangle, the optional frame and a view
 * made from the shared texture. The lookups read that map, and its name order lets a prefix query
 * walk one contiguous run.
 */
#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

namespace platform {

TextureAtlas::TextureAtlas(std::unique_ptr<Texture> texture) : _texture(std::move(texture)) {}

TextureAtlas::~TextureAtlas() {
    // The views were made from a raw pointer to the texture, so they go first.
    _regions.clear();
    _texture.reset();
}

// The texture is taken by value, so a failed parse destroys it along with the parameter; the
// caller does not get it back.
std::unique_ptr<TextureAtlas> TextureAtlas::fromXml(std::unique_ptr<Texture> texture, const std::string& xml,
                                                    std::string* error) {
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        if (error) *error = parsed.description();
        return nullptr;
    }
    auto root = doc.child("TextureAtlas");
    if (!root) {
        if (error) *error = "no TextureAtlas element";
        return nullptr;
    }
    auto atlas = std::make_unique<TextureAtlas>(std::move(texture));
    for (auto sub : root.children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        // A missing name attribute reads as an empty string, so unnamed elements are skipped too,
        // while missing numbers below read as 0.
        if (name.empty()) continue;
        Rectangle r{sub.attribute("x").as_double(), sub.attribute("y").as_double(),
                    sub.attribute("width").as_double(), sub.attribute("height").as_double()};
        std::optional<Rectangle> frame;
        // Both sizes are needed for a frame; a missing frameX or frameY then counts as 0.
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight"))
            frame =
                Rectangle{sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(),
                          sub.attribute("frameWidth").as_double(), sub.attribute("frameHeight").as_double()};
        atlas->addRegion(name, r, frame);
    }
    return atlas;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region,
                             std::optional<Rectangle> frame) {
    Entry e{region, frame, Texture::fromTexture(_texture.get(), region, frame)};
    // Replacing an entry frees its old view, so pointers fetched earlier under this name dangle.
    _regions[name] = std::move(e);
}

void TextureAtlas::removeRegion(const std::string& name) {
    _regions.erase(name);
}

Texture* TextureAtlas::getTexture(const std::string& name) const {
    auto it = _regions.find(name);
    return it == _regions.end() ? nullptr : it->second.view.get();
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    // With "run1", "run2" and "walk", the prefix "run" starts at "run1" and stops at "walk". An
    // empty prefix matches every name.
    for (auto it = _regions.lower_bound(prefix);
         it != _regions.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        names.push_back(it->first);
    return names;
}

std::vector<Texture*> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<Texture*> out;
    for (auto& n : getNames(prefix)) out.push_back(getTexture(n));
    return out;
}

std::optional<Rectangle> TextureAtlas::getRegion(const std::string& name) const {
    auto it = _regions.find(name);
    if (it == _regions.end()) return std::nullopt;
    return it->second.region;
}

std::optional<Rectangle> TextureAtlas::getFrame(const std::string& name) const {
    auto it = _regions.find(name);
    // An empty answer means either an unknown name or a region without a frame.
    if (it == _regions.end()) return std::nullopt;
    return it->second.frame;
}

void TextureAtlas::dispose() {
    // The views stay until the atlas goes: an image still holding one draws nothing.
    if (_texture) _texture->dispose();
}

}  // namespace platform

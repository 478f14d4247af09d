#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Texture.h"

namespace platform {

// Named regions of one texture. The atlas owns the texture and one view per region name;
// `getTexture` hands out that view (shared by every caller, valid until the region or the atlas goes).
class TextureAtlas {
  public:
    explicit TextureAtlas(std::unique_ptr<Texture> texture);
    // Regions from an XML description: <TextureAtlas><SubTexture name x y width height
    // [frameX frameY frameWidth frameHeight]/>...</TextureAtlas>. Answers nullptr on bad XML.
    static std::unique_ptr<TextureAtlas> fromXml(std::unique_ptr<Texture> texture, const std::string& xml,
                                                 std::string* error = nullptr);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // A second region of the same name replaces the first (its old view is freed).
    void addRegion(const std::string& name, const Rectangle& region,
                   std::optional<Rectangle> frame = std::nullopt);
    void removeRegion(const std::string& name);

    Texture* getTexture(const std::string& name) const;
    // Every region whose name starts with the prefix, in name order.
    std::vector<Texture*> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    std::optional<Rectangle> getRegion(const std::string& name) const;
    std::optional<Rectangle> getFrame(const std::string& name) const;

    Texture* texture() const { return _texture.get(); }
    // Frees the texture's pixels, on the GPU and off it; the views and names stay (and draw nothing)
    // until the atlas is deleted.
    void dispose();

  private:
    struct Entry {
        Rectangle region;
        std::optional<Rectangle> frame;
        std::unique_ptr<Texture> view;
    };
    std::unique_ptr<Texture> _texture;
    std::map<std::string, Entry> _regions;
};

}  // namespace platform

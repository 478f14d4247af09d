#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace view {

// A bitmap font filled with glyphs at run time that recycles its glyph images: re-laying a text
// in place takes the images of the previous text back from the pool instead of making new ones.
class CachedBitmapFont : public platform::BitmapFont {
  public:
    // A null texture stands for the empty 1×1 texture.
    CachedBitmapFont(platform::Texture* texture, std::string name, double sz, double h);
    ~CachedBitmapFont() override;

    // The characters whose glyphs come from the common atlas.
    std::vector<int> statics;

    std::unique_ptr<platform::Image> createGlyphImage(const platform::BitmapChar& glyph) override;
    // Takes every glyph image of the sprite into the pool (other children are passed over).
    void collect(platform::Sprite* sprite);
    // Keeps a glyph's texture view alive as long as the font.
    platform::Texture* adoptTexture(std::unique_ptr<platform::Texture> texture);
    void dispose() override;

    size_t poolSize() const;
    // How the glyph images it makes are filtered (pixel fonts: none).
    void setGlyphSmoothing(platform::TextureSmoothing s) { _smoothing = s; }

  protected:
    void registerImage(std::unique_ptr<platform::Image> image);

  private:
    std::map<int, platform::TextureRef> _imageTextures;
    std::vector<std::unique_ptr<platform::Image>> _pool;
    std::vector<std::unique_ptr<platform::Texture>> _textures;
    platform::TextureSmoothing _smoothing = platform::TextureSmoothing::Default;
};

}  // namespace view

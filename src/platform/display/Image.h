#pragma once
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

// A quad showing a texture, tinted by its vertex colours (white: untinted). Texture coordinates are
// in the texture's own 0..1 space. The texture is not owned: once its owner frees it the image
// draws nothing (a screen fading out over the next scene's loading, for one).
class Image : public Quad {
  public:
    // A null texture stands for the empty 1×1 texture.
    explicit Image(Texture* texture);

    // The empty texture once the texture shown has been freed.
    Texture* texture() const;
    // Whether the texture given last is still alive.
    bool hasTexture() const { return static_cast<bool>(_texture); }
    // Does not resize the quad (see readjustSize); the same texture again changes nothing.
    virtual void setTexture(Texture* texture);
    // Resizes the quad to the texture's size and resets the texture coordinates.
    void readjustSize();

    const Point& texCoords(int i) const { return _uvs[i & 3]; }
    void setTexCoords(int i, double u, double v);

    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing s) { _smoothing = s; }

    void render(Painter& painter, double parentAlpha) override;

  protected:
    TextureRef _texture;
    Point _uvs[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    TextureSmoothing _smoothing = TextureSmoothing::Default;
};

}  // namespace platform

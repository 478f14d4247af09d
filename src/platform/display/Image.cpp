/*
 * Draws a texture over the four corners kept by Quad. The texture reference is tested at each
 * render, so a freed texture draws nothing, while texture() then answers the empty one. For a
 * trimmed texture the corners are moved inwards before drawing.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace platform {

Image::Image(Texture* texture)
    : Quad(texture ? texture->width() : 1, texture ? texture->height() : 1, 0xffffff),
      _texture(texture ? texture : Texture::empty()) {}

Texture* Image::texture() const {
    Texture* t = _texture.get();
    return t ? t : Texture::empty();
}

void Image::setTexture(Texture* texture) {
    if (!texture) texture = Texture::empty();
    if (texture == _texture.get()) return;
    _texture = texture;
    _vertexDataChanged = true;
}

void Image::readjustSize() {
    Texture* t = texture();
    resizeQuad(t->width(), t->height());
    _uvs[0] = {0, 0};
    _uvs[1] = {1, 0};
    _uvs[2] = {0, 1};
    _uvs[3] = {1, 1};
}

// The mask keeps the index within 0 to 3: 5 writes corner 1.
void Image::setTexCoords(int i, double u, double v) {
    _uvs[i & 3] = {u, v};
    _vertexDataChanged = true;
}

void Image::render(Painter& painter, double parentAlpha) {
    Texture* texture = _texture.get();
    if (!texture) return;
    double a = parentAlpha * alpha();
    double alphas[4];
    for (int i = 0; i < 4; ++i) alphas[i] = _alphas[i] * a;
    const auto& frame = texture->frame();
    if (!frame) {
        painter.drawQuad(texture, _positions, _uvs, _colors, alphas, _smoothing);
        return;
    }
    // A trimmed texture: the quad spans the frame, the pixels only the region inside it.
    const Rectangle& reg = texture->regionInRoot();
    // The region's offset is the negated frame position. On a 100x80 quad with frame (-10, -5,
    // 100, 80) and a 60x50 region, dr is 30 and db is 25, so the pixels span 10 to 70 across and 5
    // to 55 down.
    double dr = frame->width + frame->x - reg.width, db = frame->height + frame->y - reg.height;
    Point p[4] = {{_positions[0].x - frame->x, _positions[0].y - frame->y},
                  {_positions[1].x - dr, _positions[1].y - frame->y},
                  {_positions[2].x - frame->x, _positions[2].y - db},
                  {_positions[3].x - dr, _positions[3].y - db}};
    painter.drawQuad(texture, p, _uvs, _colors, alphas, _smoothing);
}

}  // namespace platform

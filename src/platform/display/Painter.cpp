/*
 * Gathers transformed quads and triangles in one vertex and index buffer and passes it to SDL when
 * the texture, smoothing or scissor changes, or when the painter is destroyed. Vertices are
 * transformed as they are added, so changing the matrix needs no flush; the scissor is renderer
 * state and does. Pushes and pops of matrices and clips have to be paired by the caller.
 */
#include "platform/display/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

struct Painter::VertexBuffer {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Painter::Painter(SDL_Renderer* renderer, const Matrix& stageToBackBuffer)
    : _renderer(renderer),
      _premultiplied(Texture::blendsPremultiplied(renderer)),
      _matrix(stageToBackBuffer),
      _batch(std::make_unique<VertexBuffer>()) {
    // Room for 1024 quads at four vertices and six indices each; larger batches simply grow.
    _batch->vertices.reserve(4096);
    _batch->indices.reserve(6144);
}

// Flushes before lifting the clip, since the queued vertices were added under it.
Painter::~Painter() {
    finishBatch();
    if (_renderer && _scissor) SDL_RenderSetClipRect(_renderer, nullptr);
}

// A pop without a matching push leaves the current matrix as it is.
void Painter::popMatrix() {
    if (_matrixStack.empty()) return;
    _matrix = _matrixStack.back();
    _matrixStack.pop_back();
}

namespace {
// Rounds to the nearest step and clamps: 0.5 gives 128, and 1.2 gives 255 instead of wrapping
// round.
uint8_t channel(double v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0), 0L, 255L));
}
}  // namespace

SDL_Color Painter::vertexColor(uint32_t rgb, double alpha) const {
    // The renderer multiplies the texel by this colour: a premultiplied tint for premultiplied texels.
    double k = _premultiplied ? alpha : 1.0;
    // Pure red at alpha 0.5 becomes (128, 0, 0, 128) when premultiplied and (255, 0, 0, 128)
    // otherwise.
    return {channel(((rgb >> 16) & 0xff) / 255.0 * k), channel(((rgb >> 8) & 0xff) / 255.0 * k),
            channel((rgb & 0xff) / 255.0 * k), channel(alpha)};
}

void Painter::drawQuad(Texture* texture, const Point positions[4], const Point uvs[4],
                       const uint32_t colors[4], const double alphas[4], TextureSmoothing smoothing) {
    if (!texture || texture->disposed()) return;
    if (_scissor && _scissor->isEmpty()) return;
    // Batches are keyed by the root texture, so regions of one atlas can share a draw call. That
    // is why each uv is converted to root space below.
    Texture* root = texture->root();
    if (root != _batchTexture || smoothing != _batchSmoothing) {
        finishBatch();
        _batchTexture = root;
        _batchSmoothing = smoothing;
    }
    int base = static_cast<int>(_batch->vertices.size());
    for (int i = 0; i < 4; ++i) {
        Point p = _matrix.transform(positions[i]);
        Point uv = texture->rootUV(uvs[i].x, uvs[i].y);
        double a = std::clamp(alphas[i], 0.0, 1.0);
        uint32_t c = colors[i];
        SDL_Vertex v;
        v.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
        v.color = vertexColor(c, a);
        v.tex_coord = {static_cast<float>(uv.x), static_cast<float>(uv.y)};
        _batch->vertices.push_back(v);
    }
    // Two triangles share the diagonal from top-right to bottom-left. With base 8 the indices are
    // 8, 9, 10 and 9, 11, 10.
    for (int i : {0, 1, 2, 1, 3, 2}) _batch->indices.push_back(base + i);
    ++_quads;
}

void Painter::drawTriangles(const std::vector<Point>& points, uint32_t color, double alpha) {
    if (points.size() < 3 || (_scissor && _scissor->isEmpty())) return;
    Texture* white = Texture::white();
    if (white != _batchTexture || _batchSmoothing != TextureSmoothing::None) {
        finishBatch();
        _batchTexture = white;
        _batchSmoothing = TextureSmoothing::None;
    }
    SDL_Color c = vertexColor(color, std::clamp(alpha, 0.0, 1.0));
    // Every vertex samples the middle of the white texture, so the vertex colour alone decides the
    // result.
    Point uv = white->rootUV(0.5, 0.5);
    int base = static_cast<int>(_batch->vertices.size());
    // Leftover points that do not fill a triangle are dropped: 8 points draw as 6.
    size_t n = points.size() - points.size() % 3;
    for (size_t i = 0; i < n; ++i) {
        Point p = _matrix.transform(points[i]);
        SDL_Vertex v;
        v.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
        v.color = c;
        v.tex_coord = {static_cast<float>(uv.x), static_cast<float>(uv.y)};
        _batch->vertices.push_back(v);
        _batch->indices.push_back(base + static_cast<int>(i));
    }
}

void Painter::finishBatch() {
    if (_batch->vertices.empty()) return;
    if (_renderer && _batchTexture) {
        SDL_Texture* tex = _batchTexture->sdlTexture(_renderer);
        if (tex) {
            if (_batchTexture->uploadedSmoothing() != _batchSmoothing) {
                // The filter is a property of the texture: draws queued with the old one go first.
                SDL_RenderFlush(_renderer);
                _batchTexture->setUploadedSmoothing(_batchSmoothing);
            }
            SDL_RenderGeometry(_renderer, tex, _batch->vertices.data(),
                               static_cast<int>(_batch->vertices.size()), _batch->indices.data(),
                               static_cast<int>(_batch->indices.size()));
            ++_drawCalls;
        }
    }
    // Cleared even when there was no renderer or SDL texture, or the vertices would be carried
    // into the next batch under another texture.
    _batch->vertices.clear();
    _batch->indices.clear();
}

void Painter::setScissor(std::optional<Rectangle> rect) {
    finishBatch();
    _scissor = rect;
    if (!_renderer) return;
    if (!rect) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // Whole pixels covering the rectangle; an empty one clips everything (drawQuad skips it).
    int l = static_cast<int>(std::floor(rect->x)), t = static_cast<int>(std::floor(rect->y));
    // Left and top round down, right and bottom round up: x 10.4 with width 5.2 covers pixels 10
    // to 16, six wide.
    int r = static_cast<int>(std::ceil(rect->right())), b = static_cast<int>(std::ceil(rect->bottom()));
    SDL_Rect sr{l, t, std::max(0, r - l), std::max(0, b - t)};
    // A clip without area is swapped for a single pixel above and left of the origin.
    if (sr.w == 0 || sr.h == 0) sr = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &sr);
}

void Painter::pushClip(const Rectangle& rect) {
    // Saves the previous scissor even when it is nullopt, so that popClip can tell no clip from an
    // empty one. Clips spanning x 0 to 100 and 50 to 150 leave 50 to 100.
    _clipStack.push_back(_scissor);
    Rectangle r = _scissor ? _scissor->intersection(rect) : rect;
    setScissor(r);
}

void Painter::popClip() {
    if (_clipStack.empty()) return;
    auto prev = _clipStack.back();
    _clipStack.pop_back();
    setScissor(prev);
}

}  // namespace platform

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Texture.h"

struct SDL_Renderer;
struct SDL_Color;

namespace platform {

// Draws the display tree: textured quads collected into batches, one SDL_RenderGeometry call per
// run of quads sharing a texture and smoothing, with premultiplied alpha. The current matrix maps
// the object being drawn into back-buffer pixels.
class Painter {
  public:
    // `renderer` may be null: everything is then measured but nothing drawn.
    Painter(SDL_Renderer* renderer, const Matrix& stageToBackBuffer);
    ~Painter();

    const Matrix& matrix() const { return _matrix; }
    void pushMatrix() { _matrixStack.push_back(_matrix); }
    void popMatrix();
    // The object's own transform goes first: local → parent space → ... → back buffer.
    void prependMatrix(const Matrix& local) { _matrix = local.then(_matrix); }

    // One quad. Positions in the current object's space (top-left, top-right, bottom-left,
    // bottom-right), uv in the texture's own 0..1 space, colours 0xRRGGBB with alphas 0..1.
    void drawQuad(Texture* texture, const Point positions[4], const Point uvs[4], const uint32_t colors[4],
                  const double alphas[4], TextureSmoothing smoothing);

    // Untextured triangles (three points each) in one colour, in the current object's space.
    void drawTriangles(const std::vector<Point>& points, uint32_t color, double alpha);

    // Ends the current batch: everything added so far is handed to the renderer.
    void finishBatch();
    // The scissor rectangle in back-buffer pixels; nullopt clears it. Ends the batch first.
    void setScissor(std::optional<Rectangle> rect);
    const std::optional<Rectangle>& scissor() const { return _scissor; }
    // Nested clipping: intersects with the current scissor (an empty result draws nothing).
    void pushClip(const Rectangle& backBufferRect);
    void popClip();

    // Statistics of this painter's frame.
    int drawCalls() const { return _drawCalls; }
    int quads() const { return _quads; }

  private:
    SDL_Color vertexColor(uint32_t rgb, double alpha) const;

    SDL_Renderer* _renderer;
    bool _premultiplied;
    Matrix _matrix;
    std::vector<Matrix> _matrixStack;
    std::optional<Rectangle> _scissor;
    std::vector<std::optional<Rectangle>> _clipStack;

    struct VertexBuffer;
    std::unique_ptr<VertexBuffer> _batch;
    Texture* _batchTexture = nullptr;
    TextureSmoothing _batchSmoothing = TextureSmoothing::Default;
    int _drawCalls = 0;
    int _quads = 0;
};

}  // namespace platform

#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include "physic/IWorldView.h"

namespace gameplay {

// The engine's picture of one drawn thing: the art it shows and where, how big, how turned, how
// tinted and whether it shows. The match runs on these alone; when the match is drawn, the display
// side mirrors them onto display objects every frame. Sizes are the engine's, in pitch units at
// scale 1; the art is drawn to them.
class View : public physic::IWorldView {
  public:
    enum class Kind { IMAGE, CACHED, CLIP, FIGURE, TEXT, LAYER };

    View(Kind kind, std::string art, double width = 0, double height = 0)
        : _kind(kind), _art(std::move(art)), _artId(nextArtId()), _width(width), _height(height) {}

    double x() const override { return _x; }
    double y() const override { return _y; }
    void setPosition(double x, double y) override {
        _x = x;
        _y = y;
    }
    double scaleX() const override { return _sx; }
    double scaleY() const override { return _sy; }
    void setScale(double sx, double sy) override {
        _sx = sx;
        _sy = sy;
    }
    void setScale(double s) { setScale(s, s); }
    double rotation() const override { return _rotation; }
    void setRotation(double r) override { _rotation = r; }
    void setTouchable(bool t) override { _touchable = t; }
    bool touchable() const { return _touchable; }
    void dispose() override { _disposed = true; }
    bool disposed() const { return _disposed; }

    bool visible() const { return _visible; }
    void setVisible(bool v) { _visible = v; }
    double alpha() const { return _alpha; }
    void setAlpha(double a) { _alpha = a; }
    // Tint as 0xRRGGBB, white when untinted.
    uint32_t color() const { return _color; }
    void setColor(uint32_t c) { _color = c; }

    Kind kind() const { return _kind; }
    const std::string& art() const { return _art; }
    void setArt(std::string art) {
        _art = std::move(art);
        _artId = nextArtId();
    }
    // A handle of the art this view shows, new with every view and every change of its art: a
    // display that mirrors the view compares handles, not names.
    uint64_t artId() const { return _artId; }
    // The drawn size, following the scale.
    double width() const { return _width * std::fabs(_sx); }
    double height() const { return _height * std::fabs(_sy); }
    double baseWidth() const { return _width; }
    double baseHeight() const { return _height; }
    // Text views learn their size from the display that lays the text out.
    void setBaseSize(double width, double height) {
        _width = width;
        _height = height;
    }

    // Text views (name tags) show this text in the art's text style.
    std::string text;

  private:
    static uint64_t nextArtId() {
        static uint64_t last = 0;
        return ++last;
    }

    Kind _kind;
    std::string _art;
    uint64_t _artId;
    double _width, _height;
    double _x = 0, _y = 0, _sx = 1, _sy = 1, _rotation = 0, _alpha = 1;
    uint32_t _color = 0xffffff;
    bool _touchable = true;
    bool _visible = true;
    bool _disposed = false;
};

}  // namespace gameplay

#pragma once
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"

namespace platform {

class DisplayObject;
class Stage;

// Looks over the shown display tree for what a player would call a layout fault, one line a
// finding naming the offender (its art name or its text) and its bounds in stage pixels:
// - a text cut by its box (a line dropped, a word split, glyphs past the box) or by a clip;
// - a text drawn smaller than a player reads (capitals under MIN_GLYPH_HEIGHT at 960x640 scale);
// - two texts or buttons over each other, unless one is part of the other or of an overlay;
// - a text or button past the stage, or a scroller's child part in, part out of its view (one
//   wholly outside the view is a page not shown, no finding);
// - a button's widened touch area over a neighbour that is not its sibling (siblings share the
//   taps by distance; anyone else loses them), unless its area gives way to every nearer button.
// Texts are TextSprites; buttons and scrollers say what they are through ILayoutItem. Whatever lies
// under a quad drawn over nearly the whole stage (a popup's shade) is hidden and not looked at.
class LayoutAudit {
  public:
    static constexpr double MIN_GLYPH_HEIGHT = 9;  // reference px, of a capital letter
    // A capital's height in ems, for both shipped fonts (Dosis 0.70, Open Sans 0.71).
    static constexpr double CAP_HEIGHT = 0.7;
    // Overlaps and overhangs smaller than this (reference px) are antialiasing, not faults.
    static constexpr double TOLERANCE = 1.5;
    // Outlines and shadows of a text may hang over a tight box this much of its height, above and
    // below: nothing cuts a text at its box, so only what reaches a neighbour shows.
    static constexpr double VERTICAL_SLACK = 0.25;
    static constexpr double SHADE_MIN_ALPHA = 0.4;
    static constexpr double SHADE_MIN_COVER = 0.95;  // of the stage's area

    // `stageRect` in root space; `referenceScale` stage px per reference px (min of the ratios to
    // 960 x 640).
    static std::vector<std::string> run(DisplayObject* root, const Rectangle& stageRect,
                                        double referenceScale);
    static std::vector<std::string> run(Stage& stage);
    static double referenceScaleFor(double width, double height);
    // The stage bounds of the shown texts and buttons (what the audit judges), leaving out `except`
    // and what it holds: the room a developer overlay must not cover.
    static std::vector<Rectangle> shownFaces(Stage& stage, const DisplayObject* except);
};

}  // namespace platform

#pragma once

namespace platform {
class DisplayObject;
class VContainer;
}  // namespace platform

namespace controller {

// The developer overlay: a native vector sprite laid over the GPU stage, where the match code
// draws its debug shapes behind developer switches. It exists only once the developer console has
// been opened; the game root hands it out as its debug overlay.
class DebugOverlay {
  public:
    // The overlay, or null until init() (or after the native layer let go of it).
    static platform::VContainer* sprite();
    // Makes the overlay once, on top of the native layer; every call sets it to the debug scale.
    static void init();
    // The debug scale (1 until set); applied to the overlay when there is one.
    static void setScale(double scale);
    static double scale();
    // Moves the overlay to the object's x and y (the pitch, every frame of a match).
    static void displayOver(const platform::DisplayObject& object);
    // Drops every drawing on the overlay.
    static void clear();
    // The AI's debug drawings count their shapes here and clear the overlay at their own limits.
    static int shapeCount;
    static void resetForTests();
};

}  // namespace controller

#pragma once
#include <memory>
#include <string>

#include "app/IDisplayFramework.h"
#include "app/StartupPieces.h"

namespace kw {
class CatalogueStream;
}
namespace controller {
class CheatController;
}
namespace platform {
class DisplayObject;
class VContainer;
}  // namespace platform

namespace app {

class ProfileGate;

// The root of the GPU display tree: once it exists it installs the screen root, loads the profile,
// fixes the UI scale, chooses the language and reads its catalogue, then shows the main menu.
class Game {
  public:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 640;
    static constexpr double REF_DPI = 326;
    // 326 / the screen's dots per inch: touch distances are multiplied by it before gesture tests.
    static double DPI_SCALE;
    // The AI's debug drawings count their shapes here (the overlay's count, which the engine reaches
    // through controller::DebugOverlay).
    static int& debugShapeCount;
    static constexpr const char* SKIN_DEFAULT_CHARSET = " .ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-";

    // Fixes the class-wide values from the screen density (once, before the root exists).
    static void initClass(double dpi);

    // min(width / 960, height / 640)
    static double uiScaleFor(int viewportWidth, int viewportHeight);
    // The scale every layout size is multiplied by, fixed by build(); 1 before.
    static double uiScale();
    // Device language (two letters) -> catalogue locale.
    static std::string localeFor(const std::string& language);
    // The skinner's default characters, set when the catalogue has loaded; empty before.
    static const std::string& skinDefaultCharset();

    // Built by the framework when its GPU context exists; fills the rosters.
    Game(const StartupPieces& pieces, const Viewport& viewport, ProfileGate* profileGate);
    ~Game();

    // Screens go on the framework's stage.
    void prepare();
    void build();

    // The main menu's start screen calls it when its art has loaded; it acts once only.
    static void onReady();

    // Every screen and the match code ask it about cheats; lower layers reach the same controller
    // as controller::CheatController::instance().
    static controller::CheatController& cheatsController();
    // The native developer overlay over the GPU stage, or null until initDebug().
    static platform::VContainer* debug();
    // Makes the overlay once (the developer console opens it) and sets it to the debug scale.
    static void initDebug();
    // The debug scale: match screens set it to the pitch's scale.
    static void setScale(double scale);
    // Moves the overlay to the object's x and y; nothing without overlay.
    static void displayOver(const platform::DisplayObject& object);
    // Drops the overlay's drawings; nothing without overlay.
    static void clear();

    bool built() const { return _built; }
    const std::string& locale() const { return _locale; }
    bool catalogueDone() const { return _catalogueDone; }
    static void resetForTests();

  private:
    void setupLanguage();
    void onLocale();

    StartupPieces _pieces;
    Viewport _viewport;
    ProfileGate* _gate;
    bool _built = false;
    bool _catalogueDone = false;
    std::string _locale;
    std::unique_ptr<kw::CatalogueStream> _stream;
};

}  // namespace app

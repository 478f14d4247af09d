#pragma once
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/stage/InputScript.h"

namespace platform {
class NativeStage;
}

namespace app {

// At each shot mark of a replayed script: the frame as DIR/CASE_LL_WxH_MARK.png, then the layout
// audit of the shown display tree, each finding a line "layout: CASE LL WxH: <finding>". A mark
// that names a screen another screen covers, and a tap that finds nothing to press, are findings
// too: the shot would show, and the audit judge, a screen the case did not mean.
class ScreenShots {
  public:
    ScreenShots(platform::NativeStage& stage, std::filesystem::path dir, std::string caseName,
                std::string language, std::ostream& out);
    ~ScreenShots();
    ScreenShots(const ScreenShots&) = delete;
    ScreenShots& operator=(const ScreenShots&) = delete;

    int findings() const { return _findings; }
    int shots() const { return _shots; }
    // Files that could not be written.
    int failures() const { return _failures; }

    // Every PNG of a folder, by name, on one labelled image.
    static std::string writeContactSheet(const std::filesystem::path& dir, const std::filesystem::path& file);

  private:
    void take(const platform::InputScript::Event& shot);
    void missed(const platform::InputScript::Event& tap);
    std::string where() const;
    // The class of the topmost shown screen (a popup is one), without its namespace.
    static std::string topScreen();

    platform::NativeStage& _stage;
    std::filesystem::path _dir;
    std::string _case, _language;
    std::ostream& _out;
    int _findings = 0, _shots = 0, _failures = 0;
};

}  // namespace app

#include "app/ScreenShots.h"

#include <algorithm>
#include <vector>

#include "platform/display/DisplayFramework.h"
#include "platform/display/LayoutAudit.h"
#include "platform/display/Stage.h"
#include "platform/image/ImageCodec.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/ContactSheet.h"

namespace app {

ScreenShots::ScreenShots(platform::NativeStage& stage, std::filesystem::path dir, std::string caseName,
                         std::string language, std::ostream& out)
    : _stage(stage),
      _dir(std::move(dir)),
      _case(std::move(caseName)),
      _language(std::move(language)),
      _out(out) {
    std::error_code ec;
    std::filesystem::create_directories(_dir, ec);
    _stage.setShotHook([this](const std::string& mark) { take(mark); });
}

ScreenShots::~ScreenShots() {
    _stage.setShotHook({});
}

void ScreenShots::take(const std::string& mark) {
    ++_shots;
    std::string shape = std::to_string(_stage.stageWidth()) + "x" + std::to_string(_stage.stageHeight());
    std::string where = _case + " " + _language + " " + shape;
    auto file = _dir / (_case + "_" + _language + "_" + shape + "_" + mark + ".png");
    if (auto err = platform::ImageCodec::writePng(_stage.renderToBitmap(), file); !err.empty()) {
        _out << "layout: " << where << ": cannot write " << file.string() << ": " << err << '\n';
        ++_failures;
    }
    if (!platform::DisplayFramework::exists()) return;
    for (const std::string& finding :
         platform::LayoutAudit::run(platform::DisplayFramework::instance().stage())) {
        _out << "layout: " << where << ": " << mark << ": " << finding << '\n';
        ++_findings;
    }
    _out.flush();
}

std::string ScreenShots::writeContactSheet(const std::filesystem::path& dir,
                                           const std::filesystem::path& file) {
    std::vector<std::filesystem::path> shots;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".png" && entry.path() != file) shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    return platform::ContactSheet::write(shots, file);
}

}  // namespace app

/*
 * Hooks itself into the stage while a script replays, turning shot marks into PNG files and
 * problems into text lines on the given stream. take() and missed() run as stage callbacks; both
 * prefix their lines with where() and raise the counters a caller reads afterwards. The display
 * tree is consulted only when the display framework exists. The contact sheet is a separate static
 * step that works from the PNG files on disk.
 */
#include "app/ScreenShots.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>
#include <vector>

#include "platform/display/DisplayFramework.h"
#include "platform/display/LayoutAudit.h"
#include "platform/display/Stage.h"
#include "platform/display/TapTargets.h"
#include "platform/image/ImageCodec.h"
#include "platform/stage/NativeStage.h"
#include "platform/vector/ContactSheet.h"
#include "ui/Screen.h"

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
    _stage.setShotHook([this](const platform::InputScript::Event& shot) { take(shot); });
    _stage.setTapMissHook([this](const platform::InputScript::Event& tap) { missed(tap); });
}

ScreenShots::~ScreenShots() {
    // Both hooks capture this, so they are emptied before the object goes; the stage would
    // otherwise call into a dead object at the next mark or missed tap.
    _stage.setShotHook({});
    _stage.setTapMissHook({});
}

std::string ScreenShots::where() const {
    return _case + " " + _language + " " + std::to_string(_stage.stageWidth()) + "x" +
           std::to_string(_stage.stageHeight());
}

void ScreenShots::missed(const platform::InputScript::Event& tap) {
    std::string shown;
    if (platform::DisplayFramework::exists())
        for (const auto& [names, b] :
             platform::TapTargets::shown(platform::DisplayFramework::instance().stage())) {
            // The names of one target are joined with a slash and their line breaks become spaces,
            // so the finding stays on one line: names ok and start at 10.4,20 sized 99.6x40 read
            // "ok/start [10,20 100x40]".
            std::string all;
            for (const auto& n : names) all += (all.empty() ? "" : "/") + n;
            std::replace(all.begin(), all.end(), '\n', ' ');
            shown += (shown.empty() ? "" : ", ") + all + " [" + std::to_string(std::lround(b.x)) + "," +
                     std::to_string(std::lround(b.y)) + " " + std::to_string(std::lround(b.width)) + "x" +
                     std::to_string(std::lround(b.height)) + "]";
        }
    _out << "layout: " << where() << ": frame " << tap.frame << ": a tap on " << tap.text
         << (tap.nth > 1 ? " " + std::to_string(tap.nth) : "")
         << " finds nothing shown of that name (shown: " << (shown.empty() ? "nothing" : shown) << ")\n";
    ++_findings;
    _out.flush();
}

std::string ScreenShots::topScreen() {
    auto* root = ui::Screen::root();
    // Later children are drawn over earlier ones, so the search runs from the last one down; with
    // no root it starts at -1 and falls through to "no screen".
    for (int i = root ? root->numChildren() - 1 : -1; i >= 0; --i) {
        auto* s = dynamic_cast<ui::Screen*>(root->getChildAt(i));
        if (!s || !s->visible()) continue;
        int status = 0;
        // The demangled text is allocated with malloc, hence free() rather than delete. On failure
        // the pointer is null, which free() accepts, and the raw type name is used.
        char* full = abi::__cxa_demangle(typeid(*s).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && full ? full : typeid(*s).name();
        std::free(full);
        auto colons = name.rfind("::");
        return colons == std::string::npos ? name : name.substr(colons + 2);
    }
    return "no screen";
}

void ScreenShots::take(const platform::InputScript::Event& shot) {
    const std::string& mark = shot.text;
    ++_shots;
    std::string shape = std::to_string(_stage.stageWidth()) + "x" + std::to_string(_stage.stageHeight());
    std::string where = this->where();
    auto file = _dir / (_case + "_" + _language + "_" + shape + "_" + mark + ".png");
    // A failed write counts as a failure, not a finding, and the checks below still run since they
    // look at the live tree.
    if (auto err = platform::ImageCodec::writePng(_stage.renderToBitmap(), file); !err.empty()) {
        _out << "layout: " << where << ": cannot write " << file.string() << ": " << err << '\n';
        ++_failures;
    }
    if (!shot.screen.empty()) {
        if (std::string top = topScreen(); top != shot.screen) {
            _out << "layout: " << where << ": " << mark << ": " << top << " is on top, not " << shot.screen
                 << '\n';
            ++_findings;
        }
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
    // The sheet may lie in the same folder, so it is left out by path. A folder that cannot be
    // opened gives an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".png" && entry.path() != file) shots.push_back(entry.path());
    std::sort(shots.begin(), shots.end());
    return platform::ContactSheet::write(shots, file);
}

}  // namespace app

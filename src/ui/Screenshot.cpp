/*
 * Turns the native stage into a bitmap and saves bitmaps as numbered PNG files. savePNG builds the
 * folder from the application name and the file name from the current stage size, then tries
 * numbers until one is free. The name and the counter live in one state shared by all calls, so
 * numbering carries on from save to save.
 */
#include "ui/Screenshot.h"

#include <optional>
#include <system_error>

#include "mobile/MobileApplication.h"
#include "platform/core/Debug.h"
#include "platform/files/Files.h"
#include "platform/image/ImageCodec.h"
#include "platform/stage/NativeStage.h"

namespace ui {

namespace {
struct State {
    std::optional<std::string> applicationName;  // worked out on the first save
    int counter = 1;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

platform::BitmapData Screenshot::takeScreenshot() {
    // The stage clears to its colour, draws the GPU layer and then the native layer over it.
    return platform::NativeStage::instance().renderToBitmap();
}

std::string Screenshot::folderNameFor(const std::string& applicationName) {
    std::string name = applicationName;
    // Only the first blank changes: "My Big Game" becomes "My_Big Game_screens".
    if (auto blank = name.find(' '); blank != std::string::npos) name[blank] = '_';
    return name + "_screens";
}

std::string Screenshot::fileName(int stageWidth, int stageHeight, int counter) {
    return "screen_" + std::to_string(stageWidth) + "x" + std::to_string(stageHeight) + "_" +
           std::to_string(counter) + ".png";
}

int Screenshot::counter() {
    return state().counter;
}

void Screenshot::resetForTests() {
    // Empties the cached name as well, so the next save asks the application again, and numbering
    // restarts at 1.
    state() = {};
}

std::filesystem::path Screenshot::savePNG(const platform::BitmapData& bitmap) {
    State& s = state();
    if (!s.applicationName) s.applicationName = mobile::MobileApplication::name();
    auto folder = platform::Files::documentsDirectory() / folderNameFor(*s.applicationName);
    std::error_code ec;
    // The error code keeps this call from throwing. Its value is not read: a folder that could not
    // be made shows up as a failed write below.
    std::filesystem::create_directories(folder, ec);
    auto& stage = platform::NativeStage::instance();
    std::filesystem::path file;
    do {
        // The counter moves on with every name tried, so a number is used up even when the write
        // then fails. With 1 and 2 on disk, the first save takes 3 and leaves the counter at 4. A
        // failed existence check counts as "not there" and ends the loop.
        file = folder / fileName(stage.stageWidth(), stage.stageHeight(), s.counter++);
    } while (std::filesystem::exists(file, ec));
    auto error = platform::ImageCodec::writePng(bitmap, file);
    if (!error.empty()) {
        platform::Debug::warn("screenshot not saved in " + file.string() + ": " + error);
        return {};
    }
    platform::Debug::trace("screenshot saved: " + file.string());
    return file;
}

}  // namespace ui

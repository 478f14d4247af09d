#pragma once
#include <filesystem>
#include <string>

#include "platform/image/BitmapData.h"

namespace ui {

// The desktop build's screenshots: what the user sees (the GPU layer with the native layer above
// it) as a new PNG file in "<application name>_screens" in the documents folder. Files are
// numbered for the whole run; numbers whose file exists already are skipped.
class Screenshot {
  public:
    // A picture of the native stage's size.
    static platform::BitmapData takeScreenshot();
    // Writes the picture; answers the file, or an empty path when it could not be written.
    static std::filesystem::path savePNG(const platform::BitmapData& bitmap);

    // The application's file name with its first blank made "_", followed by "_screens".
    static std::string folderNameFor(const std::string& applicationName);
    // "screen_<width>x<height>_<counter>.png"
    static std::string fileName(int stageWidth, int stageHeight, int counter);
    // The number the next name tried gets.
    static int counter();
    static void resetForTests();
};

}  // namespace ui

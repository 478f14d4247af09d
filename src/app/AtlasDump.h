#pragma once
#include <filesystem>
#include <ostream>

namespace app {

// The developer entry behind --dump-atlases: builds the common atlas, then loads one scene per art
// group (every symbol of the group and the shared text styles) as a screen would, through the
// asset manager's polls and the last flush, and writes every atlas of it as PNG and JSON.
class AtlasDump {
  public:
    // Needs a native stage. Answers the process status: 0, or 1 when a file could not be written.
    static int run(const std::filesystem::path& dir, std::ostream& report);
};

}  // namespace app

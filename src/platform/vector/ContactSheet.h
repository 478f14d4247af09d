#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// Many screenshots on one image to look at: each shrunk to a cell, its file name written under it.
class ContactSheet {
  public:
    static constexpr int CELL_WIDTH = 320;
    static constexpr int LABEL_HEIGHT = 18;
    static constexpr int COLUMNS = 6;

    // Answers an empty string on success, else what went wrong. The files are placed in the order
    // given.
    static std::string write(const std::vector<std::filesystem::path>& shots,
                             const std::filesystem::path& out);
};

}  // namespace platform

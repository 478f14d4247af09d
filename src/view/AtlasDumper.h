#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "view/Region.h"

namespace platform {
class Texture;
}

namespace view {

class StaticAtlas;

// Writes every atlas page uploaded while it lives as "<scene>-atlas<N>.png" with its named regions
// in "<scene>-atlas<N>.json", so that art and packing can be looked at.
class AtlasDumper {
  public:
    explicit AtlasDumper(std::filesystem::path dir);
    ~AtlasDumper();
    AtlasDumper(const AtlasDumper&) = delete;
    AtlasDumper& operator=(const AtlasDumper&) = delete;

    // Pages from now on are named after this scene, counted from 0.
    void setScene(const std::string& scene);
    // "common.png" and "common.json".
    void writeCommon(const StaticAtlas& atlas);

    const std::vector<std::filesystem::path>& written() const { return _written; }
    const std::vector<std::string>& errors() const { return _errors; }

  private:
    void write(const platform::Texture& texture, const std::vector<Region>& regions, const std::string& base);

    std::filesystem::path _dir;
    std::string _scene = "scene";
    int _page = 0;
    platform::ListenerId _listener = 0;
    std::vector<std::filesystem::path> _written;
    std::vector<std::string> _errors;
};

}  // namespace view

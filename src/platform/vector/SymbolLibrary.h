#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vector/VNode.h"

namespace platform {

// Named symbols: the SVG files under the application folder's "art" (any depth; the file name
// without ".svg" is the symbol name) and the panels the game registers in code. Every create()
// makes a fresh instance. SVG symbols come back as a VClip (one frame when the file has no
// frames). An unknown name gives a magenta box with the name and a warning in the trace.
class SymbolLibrary {
  public:
    using Factory = std::function<std::unique_ptr<VNode>()>;

    static std::unique_ptr<VNode> create(const std::string& name);
    template <class T>
    static std::unique_ptr<T> createAs(const std::string& name) {
        auto n = create(name);
        if (auto* t = dynamic_cast<T*>(n.get())) {
            n.release();
            return std::unique_ptr<T>(t);
        }
        return nullptr;
    }
    static bool has(const std::string& name);
    static std::vector<std::string> symbolNames();

    // Code-defined panels, by class-like name; they win over art files of the same name.
    static void registerClass(const std::string& name, Factory factory);
    static void unregisterClass(const std::string& name);

    // The art loader on its own: a symbol from SVG text. `problems` gets every use of something
    // outside the supported subset (the symbol is still built from what is supported).
    static std::unique_ptr<VNode> fromSvg(const std::string& svgText,
                                          std::vector<std::string>* problems = nullptr);
    static std::vector<std::string> check(const std::string& svgText);

    // The visible stand-in for a symbol that does not exist.
    static std::unique_ptr<VNode> missingSymbol(const std::string& name);

    // Tests: another art folder (empty: the application's), and a fresh scan.
    static void setArtDirectory(const std::filesystem::path& dir);
    static std::filesystem::path artDirectory();
};

}  // namespace platform

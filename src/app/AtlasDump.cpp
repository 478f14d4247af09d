/*
 * Writes the common atlas, then treats each art folder as a scene of its own: clear, register,
 * poll until loaded, flush. The dumper lives through the whole run and gathers the written files
 * and errors that make up the closing report and the exit status.
 */
#include "app/AtlasDump.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/vector/SymbolLibrary.h"
#include "view/AssetsManager.h"
#include "view/AtlasDumper.h"
#include "view/SkinnedTextfields.h"
#include "view/StaticAtlas.h"
#include "view/TextureCache.h"

namespace app {

namespace {
// Symbol names by the folder their file lies in.
std::map<std::string, std::vector<std::string>> artGroups() {
    std::map<std::string, std::vector<std::string>> groups;
    auto root = platform::SymbolLibrary::artDirectory();
    std::error_code ec;
    // An error ends the walk instead of throwing, so an art directory that can't be opened gives
    // no groups.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        auto rel = std::filesystem::relative(it->path().parent_path(), root);
        // A file ui/buttons/ok.svg below the root becomes symbol "ok" in group "ui-buttons"; files
        // in the root itself go to "art". Folders "a/b" and "a-b" would share one group.
        std::string group = rel.empty() || rel == "." ? "art" : rel.generic_string();
        std::replace(group.begin(), group.end(), '/', '-');
        groups[group].push_back(it->path().stem().string());
    }
    // Directory order is unspecified; sorting keeps the registration order the same from run to
    // run.
    for (auto& [group, names] : groups) std::sort(names.begin(), names.end());
    return groups;
}
}  // namespace

int AtlasDump::run(const std::filesystem::path& dir, std::ostream& report) {
    auto& assets = view::AssetsManager::instance();
    view::AtlasDumper dumper(dir);
    dumper.writeCommon(assets.commonAtlas());
    report << "common atlas: " << assets.commonAtlas().regions().size() << " regions\n";
    for (const auto& [group, names] : artGroups()) {
        // Clears the previous group first, so that its symbols don't end up in this scene.
        assets.clearSceneArt();
        dumper.setScene(group);
        assets.registerSkinnedObject(std::make_unique<view::SkinnedTextfields>(), "textFields");
        for (const auto& name : names)
            assets.registerDisplayObject(platform::SymbolLibrary::create(name), name);
        // Counts the polls that found loading unfinished; the last, successful one is added in the
        // report, so 2 here prints as 3.
        int polls = 0;
        while (assets.progress() < 1) ++polls;
        // Must come before the count is read, or the last atlas would be missing from it.
        view::TextureCache::flushAtlas();
        report << group << ": " << names.size() << " symbols, " << view::TextureCache::uploadedCount()
               << " atlases, " << polls + 1 << " polls\n";
    }
    assets.clearSceneArt();
    for (const auto& e : dumper.errors()) report << "error: " << e << "\n";
    // Each atlas is two files, PNG and JSON, hence the halving.
    report << dumper.written().size() / 2 << " atlases written to " << dir.string() << "\n";
    return dumper.errors().empty() ? 0 : 1;
}

}  // namespace app

/*
 * Turns symbol names into fresh display nodes, from factories registered in code or from SVG files
 * found by scanning the art folder. One function-local registry holds the factories, the scanned
 * name-to-path list and the file texts. create() asks a factory first, then looks up the path,
 * reads the text once and parses it anew for each instance. The list and the texts are dropped
 * together when the folder changes, because both are keyed by symbol name.
 */
#include "platform/vector/SymbolLibrary.h"

#include <map>
#include <optional>

#include "platform/core/Debug.h"
#include "platform/files/Files.h"
#include "platform/vector/SvgLoader.h"
#include "platform/vector/VClip.h"
#include "platform/vector/VShape.h"
#include "platform/vector/VTextField.h"

namespace platform {

namespace {

struct Registry {
    std::filesystem::path dirOverride;
    // An unset value means "not scanned yet"; an empty map means the scan ran and found nothing,
    // so a missing folder is not searched again on each lookup.
    std::optional<std::map<std::string, std::filesystem::path>> files;  // scanned on first use
    uint64_t appRevision = 0;                                           // of the application folder scanned
    std::map<std::string, std::string> texts;                           // file contents read so far
    std::map<std::string, SymbolLibrary::Factory> factories;
};

Registry& reg() {
    static Registry r;
    return r;
}

// Rescans lazily when there is no list, or when the application folder's revision has moved on.
// With an override folder set the revision is ignored, and setArtDirectory() is what forces a new
// scan. A rescan refills the map that earlier calls returned a reference to, so don't hold on to
// iterators across calls.
const std::map<std::string, std::filesystem::path>& files() {
    auto& r = reg();
    if (r.files && r.dirOverride.empty() && r.appRevision != Files::applicationDirectoryRevision()) {
        r.files.reset();
        r.texts.clear();
    }
    if (!r.files) {
        r.files.emplace();
        r.appRevision = Files::applicationDirectoryRevision();
        auto dir = SymbolLibrary::artDirectory();
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec)) {
            std::vector<std::filesystem::path> found;
            // The error_code overloads keep an unreadable folder from throwing out of the
            // iteration; the walk ends there and what was found so far is used.
            for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
                 !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file() && it->path().extension() == ".svg") found.push_back(it->path());
            std::sort(found.begin(), found.end());  // the same winner on every machine
            for (auto& p : found) {
                auto name = p.stem().string();
                // emplace leaves an existing entry alone, so the path that sorts first wins:
                // "a/door.svg" is kept over "b/door.svg".
                if (!r.files->emplace(name, p).second)
                    Debug::warn("art: two symbols named \"" + name + "\"; keeping " +
                                (*r.files)[name].string());
            }
        }
    }
    return *r.files;
}

}  // namespace

std::filesystem::path SymbolLibrary::artDirectory() {
    return reg().dirOverride.empty() ? Files::applicationDirectory() / "art" : reg().dirOverride;
}

void SymbolLibrary::setArtDirectory(const std::filesystem::path& dir) {
    reg().dirOverride = dir;
    reg().files.reset();
    reg().texts.clear();
}

void SymbolLibrary::registerClass(const std::string& name, Factory factory) {
    reg().factories[name] = std::move(factory);
}

void SymbolLibrary::unregisterClass(const std::string& name) {
    reg().factories.erase(name);
}

// A registered name answers without touching the disk; other names may trigger the scan.
bool SymbolLibrary::has(const std::string& name) {
    return reg().factories.count(name) || files().count(name);
}

std::vector<std::string> SymbolLibrary::symbolNames() {
    std::vector<std::string> out;
    for (auto& [n, f] : reg().factories) out.push_back(n);
    // Names that also have a factory were added above, so they are skipped here to keep the list
    // free of duplicates.
    for (auto& [n, p] : files())
        if (!reg().factories.count(n)) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

std::unique_ptr<VNode> SymbolLibrary::create(const std::string& name) {
    auto& r = reg();
    // A factory that returns null falls through to an art file of the same name. A class name the
    // factory has set itself is kept.
    if (auto it = r.factories.find(name); it != r.factories.end())
        if (auto made = it->second()) {
            if (made->className().empty()) made->setClassName(name);
            return made;
        }
    auto fit = files().find(name);
    if (fit == files().end()) {
        Debug::warn("no symbol named \"" + name + "\"");
        return missingSymbol(name);
    }
    // Look in the text cache after files() has run, since files() may clear it and would
    // invalidate an iterator taken earlier.
    auto tit = r.texts.find(name);
    if (tit == r.texts.end()) {
        auto text = Files::readText(fit->second);
        if (!text) {
            Debug::warn("cannot read the symbol file " + fit->second.string());
            return missingSymbol(name);
        }
        tit = r.texts.emplace(name, *text).first;
    }
    std::vector<std::string> problems;
    auto clip = svg::load(tit->second, problems);
    for (auto& p : problems) Debug::warn("art " + name + ": " + p);
    clip->setName(name);
    clip->setClassName(name);
    return clip;
}

std::unique_ptr<VNode> SymbolLibrary::fromSvg(const std::string& svgText,
                                              std::vector<std::string>* problems) {
    std::vector<std::string> local;
    // Unlike create(), this leaves the result's name and class name as the loader set them.
    auto clip = svg::load(svgText, problems ? *problems : local);
    return clip;
}

std::vector<std::string> SymbolLibrary::check(const std::string& svgText) {
    std::vector<std::string> problems;
    svg::load(svgText, problems);
    return problems;
}

std::unique_ptr<VNode> SymbolLibrary::missingSymbol(const std::string& name) {
    // A one-frame clip like any art symbol, so callers that expect a clip carry on.
    auto box = std::make_unique<VClip>();
    box->setName(name);
    auto shape = std::make_unique<VShape>();
    shape->lineStyle(2, 0x000000);
    shape->beginFill(0xff00ff);
    shape->drawRect(0, 0, 120, 60);
    shape->endFill();
    // A new clip already has frame 1, so both parts can be placed without addFrame(). The label
    // goes second to lie on top of the box.
    box->placeOnFrame(1, std::move(shape), {});
    auto label = std::make_unique<VTextField>();
    TextFormat f;
    f.size = 12;
    f.bold = true;
    f.color = 0x000000;
    f.align = TextAlign::Center;
    label->setDefaultTextFormat(f);
    label->setWidth(120);
    label->setHeight(60);
    label->setWordWrap(true);
    label->setMultiline(true);
    label->setText(name);
    box->placeOnFrame(1, std::move(label), Matrix::translation(0, 4));
    return box;
}

}  // namespace platform

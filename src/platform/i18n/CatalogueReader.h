#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.h"
#include "platform/i18n/MoCatalog.h"

namespace platform {

// The process's one message catalogue. The file is read between frames: "complete" or "ioError" (data:
// the reason, a std::string) comes on a later frame, never inside the call that asked for it.
// translate() may be called at any time; it gives the id itself until a catalogue has been read.
class CatalogueReader : public EventDispatcher {
  public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";

    static CatalogueReader& instance();
    // Forgets the catalogue and every listener (tests).
    static void reset();

    // Names the catalogue: <localesPath>/<locale>/LC_MESSAGES/<domain>.mo, with the application folder
    // when `localesPath` is empty.
    void choose(const std::string& domain, const std::filesystem::path& localesPath,
                const std::string& locale);
    std::filesystem::path chosenFile() const;
    // Reads the chosen catalogue.
    void load();
    // Reads a catalogue from a file the caller names (the stand-in for a stream it opened).
    void loadFile(const std::filesystem::path& file);

    std::string translate(std::string_view id) const;
    bool loaded() const { return _catalog.has_value(); }
    bool pending() const { return _pendingPump != 0; }
    const std::string& locale() const { return _locale; }

    ~CatalogueReader() override;

  private:
    CatalogueReader() = default;
    void finishRead();

    std::string _domain = "messages";
    std::filesystem::path _localesPath;
    std::string _locale;
    std::filesystem::path _pendingFile;
    int _pendingPump = 0;
    std::optional<MoCatalog> _catalog;
};

}  // namespace platform

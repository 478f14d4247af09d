/*
 * Loads a message catalogue on a later pump call and translates through it. choose() just names
 * the file; load() or loadFile() queues the read, and finishRead() does it and sends the outcome.
 * A non-zero _pendingPump marks a queued read.
 */
#include "platform/i18n/CatalogueReader.h"

#include <memory>

#include "platform/core/Debug.h"
#include "platform/files/Files.h"
#include "platform/stage/FramePump.h"

namespace platform {

namespace {
std::unique_ptr<CatalogueReader> g_reader;
}

CatalogueReader& CatalogueReader::instance() {
    if (!g_reader) g_reader.reset(new CatalogueReader());
    return *g_reader;
}

// Destroys the reader, so references from instance() end here; the destructor takes a queued read
// off the pump.
void CatalogueReader::reset() {
    g_reader.reset();
}

CatalogueReader::~CatalogueReader() {
    if (_pendingPump) FramePump::instance().remove(_pendingPump);
}

void CatalogueReader::choose(const std::string& domain, const std::filesystem::path& localesPath,
                             const std::string& locale) {
    _domain = domain;
    _localesPath = localesPath;
    _locale = locale;
}

std::filesystem::path CatalogueReader::chosenFile() const {
    auto base = _localesPath.empty() ? Files::applicationDirectory() : _localesPath;
    // Domain "messages" and locale "de" give de/LC_MESSAGES/messages.mo below the base folder.
    return base / _locale / "LC_MESSAGES" / (_domain + ".mo");
}

void CatalogueReader::load() {
    loadFile(chosenFile());
}

void CatalogueReader::loadFile(const std::filesystem::path& file) {
    _pendingFile = file;
    // With a read already queued, just the file is replaced: two calls in a row read the second
    // file and send one event.
    if (_pendingPump) return;
    // Listeners attached right after this call must still hear the outcome.
    _pendingPump = FramePump::instance().add([this] { finishRead(); });
}

void CatalogueReader::finishRead() {
    FramePump::instance().remove(_pendingPump);
    // Cleared before any event, so a listener may ask for another read.
    _pendingPump = 0;
    std::string error;
    auto catalog = MoCatalog::load(_pendingFile, &error);
    // A failed read leaves the previous catalogue in use.
    if (!catalog) {
        Debug::trace("Catalogue: " + error);
        dispatchEventWith(IO_ERROR, error);
        return;
    }
    // Stored before the event, so listeners already get the new texts.
    _catalog = std::move(catalog);
    dispatchEventWith(COMPLETE);
}

std::string CatalogueReader::translate(std::string_view id) const {
    return _catalog ? _catalog->translate(id) : std::string(id);
}

}  // namespace platform

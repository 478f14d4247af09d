/*
 * Reads a whole file in binary and hands its bytes on in one event, either at once or from a
 * zero-delay timer.
 */
#include "kw/i18n/CatalogueStream.h"

#include <fstream>
#include <sstream>

namespace kw {

CatalogueStream::~CatalogueStream() {
    // The timer's callback captures this object, so a pending one must be cancelled.
    if (_timers && _timer) _timers->clear(_timer);
}

void CatalogueStream::openAsync(const std::filesystem::path& file, platform::Timers& timers) {
    _file = file;
    _timers = &timers;
    _timer = timers.setTimeout(0, [this] {
        _timer = 0;
        readNow(_file);
    });
}

void CatalogueStream::readNow(const std::filesystem::path& file) {
    _file = file;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    // An empty file sets the failure flag on bytes, not on in, so it completes with an empty
    // string.
    if (!in || in.bad()) {
        dispatchEventWith(platform::Event::IO_ERROR, std::string("cannot read ") + file.string());
        return;
    }
    dispatchEventWith(platform::Event::COMPLETE, bytes.str());
}

}  // namespace kw

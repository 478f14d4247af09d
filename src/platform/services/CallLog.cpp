#include "platform/services/CallLog.h"

namespace platform {

size_t CallLog::count(const std::string& prefix) const {
    size_t n = 0;
    for (auto& l : _lines)
        if (l.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

}  // namespace platform

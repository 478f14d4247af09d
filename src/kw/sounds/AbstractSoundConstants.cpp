/*
 * Looks names up with find(), so an unknown name adds no entry.
 */
#include "kw/sounds/AbstractSoundConstants.h"

namespace kw {

std::optional<double> AbstractSoundConstants::factor(const std::string& simpleName) const {
    auto it = volume.find(simpleName);
    if (it == volume.end()) return std::nullopt;
    return it->second;
}

}  // namespace kw

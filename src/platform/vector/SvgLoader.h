#pragma once
// Internal to the vector layer: the SVG subset of the game's art.
#include <memory>
#include <string>
#include <vector>

#include "platform/vector/VClip.h"

namespace platform::svg {

// Builds a symbol (always a clip) from SVG text; problems collect what is outside the subset.
std::unique_ptr<VClip> load(const std::string& text, std::vector<std::string>& problems);

}  // namespace platform::svg

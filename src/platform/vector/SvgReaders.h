#pragma once
// Internal to the vector layer: the readers of the SVG subset's attribute values.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/vector/Geometry.h"
#include "platform/vector/VShape.h"

namespace platform::svg {

// Numbers in attribute lists: separated by blanks and/or commas; signs and dots start new ones.
std::vector<double> numbers(const char* s);
// The number the value starts with ("50%" is 0.5), or `fallback` when it starts with none.
double number(const std::string& v, double fallback = 0);
// "#rgb", "#rrggbb", "rgb(r, g, b)" or a colour name; nullopt for "none", "transparent" and the unknown.
std::optional<uint32_t> parseColor(const std::string& raw);
// A transform list ("translate(10 20) rotate(45)"); what is outside the subset goes to `problems`.
Matrix parseTransform(const std::string& s, std::vector<std::string>& problems);
// Path data into `p`; false at the first command it cannot read (what came before stays).
bool parsePathData(const std::string& d, Path& p);

}  // namespace platform::svg

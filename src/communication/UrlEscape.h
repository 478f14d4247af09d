#pragma once
#include <string>
#include <string_view>

namespace communication {

// Percent-escapes a UTF-8 text as the web page's escape() does: letters, digits and @*_+-./ stay;
// other characters up to code 255 become %XX, others %uXXXX (UTF-16 units above the basic plane).
// A byte that is no UTF-8 becomes %XX.
std::string escape(std::string_view text);

}  // namespace communication

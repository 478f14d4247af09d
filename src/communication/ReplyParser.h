#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "communication/Json.h"

namespace communication {

// Reads the text of a gateway reply, which comes from outside: never throws, refuses anything but
// well-formed JSON of limited depth, and tells maintenance and expired-login replies from the rest.
class ReplyParser {
  public:
    static constexpr size_t MAX_DEPTH = 64;
    // How much of a reply's text an error log may quote.
    static constexpr size_t MAX_LOGGED_CHARS = 200;

    struct Reply {
        enum class Kind {
            NotJson,      // the JSON reader refused the text: errorName, errorMessage
            NotARecord,   // JSON, but neither a record nor null
            Maintenance,  // "maintenance" is the text "true"
            Expired,      // "expired" is the text "true"
            Response,     // a record, or null (a reply of nothing)
        };
        Kind kind = Kind::NotJson;
        Json value;
        // "ts" cut to 32 bits, when the reply has one that is not null.
        std::optional<int32_t> ts;
        std::string errorName, errorMessage;
    };

    static Reply read(std::string_view text);
    // The reply's text as a log may show it: `secret` (the login token) blanked out, cut to
    // MAX_LOGGED_CHARS with the full length noted.
    static std::string excerpt(std::string_view text, const std::string& secret);
};

}  // namespace communication

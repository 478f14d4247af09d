/*
 * Turns reply text into a Reply whose kind tells the caller which other fields are filled. read
 * limits the nesting, parses without exceptions, then sorts the value by its shape and its two
 * flags, maintenance before expired. A text the parser refuses is read a second time, only to
 * obtain the message. excerpt works on raw text and does not depend on read.
 */
#include "communication/ReplyParser.h"

#include "communication/JsonValues.h"
#include "platform/core/JsonInput.h"

namespace communication {

namespace {
// Only asked for the reader's own account of a fault.
struct FaultOnly : nlohmann::json_sax<Json> {
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Called at a syntax error; returning false ends the reading. The text is copied because the
    // exception belongs to the parser.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        return false;
    }
};

// Only the text "true" counts. A boolean true does not, so {"expired": true} is classed as an
// ordinary response.
bool isTrueText(const Json& reply, const char* name) {
    const Json* v = member(reply, name);
    return v && v->is_string() && v->get_ref<const std::string&>() == "true";
}
}  // namespace

ReplyParser::Reply ReplyParser::read(std::string_view text) {
    Reply r;
    // Checked on the raw text, before the parser builds any value. Both early returns leave kind
    // at its default, NotJson.
    if (platform::JsonInput::nestedDeeper(text, MAX_DEPTH)) {
        r.errorName = "SyntaxError";
        r.errorMessage = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
        return r;
    }
    // The last argument turns exceptions off; a syntax error gives a discarded value instead.
    r.value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (r.value.is_discarded()) {
        FaultOnly fault;
        Json::sax_parse(text.begin(), text.end(), &fault);
        // Callers get a plain null, not the parser's discarded marker.
        r.value = Json();
        r.errorName = "SyntaxError";
        r.errorMessage = fault.message.empty() ? "not JSON" : fault.message;
        return r;
    }
    // Null passes on purpose: member finds nothing in it, so it ends as a Response without ts.
    if (!r.value.is_object() && !r.value.is_null()) {
        r.kind = Reply::Kind::NotARecord;
        return r;
    }
    if (isTrueText(r.value, "maintenance")) {
        r.kind = Reply::Kind::Maintenance;
        return r;
    }
    if (isTrueText(r.value, "expired")) {
        r.kind = Reply::Kind::Expired;
        return r;
    }
    r.kind = Reply::Kind::Response;
    if (const Json* ts = member(r.value, "ts"); ts && !ts->is_null()) r.ts = toInt32(*ts);
    return r;
}

std::string ReplyParser::excerpt(std::string_view text, const std::string& secret) {
    std::string out(text);
    // An empty secret would match at every position. The search resumes 10 characters on, the
    // length of the replacement, so inserted text is not searched again. Blanking comes before the
    // cut, which could otherwise leave part of the secret standing.
    if (!secret.empty())
        for (size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + 10))
            out.replace(at, secret.size(), "[redacted]");
    if (out.size() > MAX_LOGGED_CHARS) {
        // out[cut] is the first byte dropped. If a three-byte character fills bytes 199 to 201,
        // byte 200 is a continuation byte and the cut moves back to 199.
        size_t cut = MAX_LOGGED_CHARS;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xc0) == 0x80) --cut;  // a whole character
        out.resize(cut);
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

}  // namespace communication

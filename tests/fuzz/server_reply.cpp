// libFuzzer target: the text of a gateway reply, as the game server (or anyone between) sends it.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "communication/ReplyParser.h"
#include "communication/servermessages/ServerEventsFactory.h"
#include "communication/servermessages/ServerResponse.h"

using communication::ReplyParser;
using communication::ServerEventsFactory;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        for (const char* type : {"plain", "gift", "levelUp"}) ServerEventsFactory::registerType(type);
        return true;
    }();
    (void)ready;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto reply = ReplyParser::read(text);
    (void)ReplyParser::excerpt(text, "token");
    if (reply.kind != ReplyParser::Reply::Kind::Response) return 0;
    try {
        auto response = communication::ServerResponse::fromRawResponse(reply.value);
        (void)response->toString();
        (void)response->Equals(*response);
        for (auto& event : response->serverEvents()) (void)event->viralityInfo();
    } catch (const std::runtime_error&) {
        // Entries of unregistered types and reward ranges with two ends are refused by throwing.
    }
    return 0;
}

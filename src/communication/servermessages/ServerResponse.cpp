/*
 * Reads a reply in two stages: first the envelope, where faults are collected as errors, then the
 * events, which are built only if there were none. The status checks form one chain and add at
 * most one error, while "update" and "ts" are each checked on their own, so a reply can gather up
 * to three. The response owns its events and errors, and the lookups return raw pointers that are
 * valid only as long as it lives.
 */
#include "communication/servermessages/ServerResponse.h"

#include <algorithm>

#include "communication/JsonValues.h"
#include "communication/servermessages/ParseError.h"
#include "communication/servermessages/ResponseError.h"
#include "communication/servermessages/ServerEventsFactory.h"
#include "communication/servermessages/StatusError.h"

namespace communication {

std::unique_ptr<ServerResponse> ServerResponse::fromRawResponse(const Json& reply) {
    std::unique_ptr<ServerResponse> r(new ServerResponse());
    const Json* status = member(reply, "status");
    const Json* response = member(reply, "response");
    if (isEmpty(reply)) {
        r->_serverErrors.push_back(std::make_unique<ParseError>());
    } else if (!status || isEmpty(*status)) {
        r->_serverErrors.push_back(std::make_unique<StatusError>());
    } else if (textOf(*status) != "ok") {
        // Of the faults found here, this one alone clears _ok: a missing "ts" leaves ok() true but
        // makes succeeded() false.
        r->_ok = false;
        const Json* message = member(reply, "err_msg");
        r->_serverErrors.push_back(std::make_unique<ServerError>(message ? textOf(*message) : ""));
    } else if (!response || isEmpty(*response)) {
        r->_serverErrors.push_back(std::make_unique<ResponseError>());
    }

    const Json* update = member(reply, FIELD_UPDATE);
    if (!update)
        r->_serverErrors.push_back(std::make_unique<ParseError>());
    else
        r->_updateField = *update;
    const Json* ts = member(reply, FIELD_TS);
    if (!ts)
        r->_serverErrors.push_back(std::make_unique<ParseError>());
    else
        r->_ts = toUint32(*ts);
    // Past this return, response and ts are known to be non-null, because a missing one has added
    // an error; the code below dereferences them unchecked.
    if (!r->_serverErrors.empty()) return r;

    r->_ok = true;
    // Events get a numeric stamp with its fraction, while ts() holds the 32-bit value; a stamp
    // that is not a number falls back on the latter.
    double eventTs = ts->is_number() ? ts->get<double>() : static_cast<double>(r->_ts);
    // A throw for an unregistered type leaves through here and frees the half-built response, so
    // the caller gets no partial list.
    if (response->is_array() || response->is_object())
        for (const auto& entry : *response)
            r->_serverEvents.push_back(ServerEventsFactory::createServerEvent(entry, eventTs));
    return r;
}

ServerEvent* ServerResponse::getServerEvent(const std::string& eventName) const {
    for (auto& e : _serverEvents)
        if (e->type() == eventName) return e.get();
    return nullptr;
}

std::vector<ServerEvent*> ServerResponse::serverEventsRest(const std::vector<std::string>& names) const {
    std::vector<ServerEvent*> rest;
    for (auto& e : _serverEvents)
        if (std::find(names.begin(), names.end(), e->type()) == names.end()) rest.push_back(e.get());
    return rest;
}

bool ServerResponse::Equals(const kw::ITestable& other) const {
    const auto* r = dynamic_cast<const ServerResponse*>(&other);
    // The update field, time stamp and request identifier are not compared. Errors and events are
    // matched by position, so their order counts.
    if (!r || r->_ok != _ok || r->_serverErrors.size() != _serverErrors.size() ||
        r->_serverEvents.size() != _serverEvents.size())
        return false;
    for (size_t i = 0; i < _serverErrors.size(); ++i)
        if (!_serverErrors[i]->Equals(*r->_serverErrors[i])) return false;
    for (size_t i = 0; i < _serverEvents.size(); ++i)
        if (!_serverEvents[i]->Equals(*r->_serverEvents[i])) return false;
    return true;
}

std::string ServerResponse::toString() const {
    std::string events, errors;
    for (auto& e : _serverEvents) events += (events.empty() ? "" : ",") + e->toString();
    for (auto& e : _serverErrors) errors += (errors.empty() ? "" : ",") + e->toString();
    return "ServerResponse(serverEvents=" + events + ",serverErrors=" + errors + ")";
}

}  // namespace communication

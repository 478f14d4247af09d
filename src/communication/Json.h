#pragma once
#include <nlohmann/json.hpp>

namespace communication {

// Values from the page and the server keep the order their senders gave their fields.
using Json = nlohmann::ordered_json;

}  // namespace communication

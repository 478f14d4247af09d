// libFuzzer target: a team payload as it comes from the stored profile or the other device.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "model/ContentReport.h"
#include "model/PayloadReport.h"
#include "model/UserTeamData.h"
#include "model/WorldCupUserTeamData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (model::ContentReport::prepareContent(), true);
    (void)ready;
    auto o = nlohmann::json::parse(data, data + size, nullptr, false);
    if (o.is_discarded()) return 0;
    model::PayloadReport report;
    if (auto team = model::UserTeamData::fromObject(o, &report)) (void)team->clone();
    if (auto team = model::WorldCupUserTeamData::fromObject(o, &report)) (void)team->clone();
    return 0;
}

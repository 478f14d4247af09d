// libFuzzer target: "rating.json", the rating prompt's schedule in the storage folder.
#include <cstddef>
#include <cstdint>

#include "controller/RatingManager.h"
#include "fuzz/support/FuzzScratch.h"
#include "platform/storage/LocalStore.h"

using controller::RatingManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzzsupport::quiet(), true);
    (void)ready;
    fuzzsupport::writeOnly("rating.json", data, size);
    auto opened = platform::LocalStore::open(RatingManager::STORE_NAME, fuzzsupport::scratch());
    auto schedule = RatingManager::readSchedule(opened.store->data());
    // readSchedule has to turn whatever the file held into a schedule in range, with actions from
    // -1 to INT32_MAX and the next time from 0 to LAST_TIMESTAMP_MS. Both limits are allowed; a
    // trap ends the process, which libFuzzer reports as a crash.
    if (schedule.actions < -1 || schedule.actions > INT32_MAX) __builtin_trap();
    if (schedule.nextTimeStamp < 0 || schedule.nextTimeStamp > RatingManager::LAST_TIMESTAMP_MS)
        __builtin_trap();
    return 0;
}

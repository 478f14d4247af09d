/*
 * Copies the "audio" text of the stored entry into the profile when it is a string; otherwise the
 * value held so far stays, and the profile counts as loaded either way.
 */
#include "app/StoredProfile.h"

#include "platform/core/Debug.h"
#include "platform/storage/LocalStore.h"

namespace app {

void StoredProfile::load() {
    auto opened = platform::LocalStore::open(STORE);
    if (!opened.message.empty()) platform::Debug::trace("profile store: " + opened.message);
    if (opened.store) {
        const auto& entry = opened.store->get(ENTRY);
        if (entry.is_object() && entry.contains("audio") && entry["audio"].is_string())
            _audio = entry["audio"].get<std::string>();
    }
    _loaded = true;
}

}  // namespace app

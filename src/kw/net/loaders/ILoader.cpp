/*
 * Translates the queue's outcome for the loader it names: LM_SUCCESS goes out as LOADER_SUCCESS,
 * LM_FAIL as LOADER_FAIL. Other event classes, outcome types and loaders are ignored.
 */
#include "kw/net/loaders/ILoader.h"

#include "kw/events/net/LoadingEvent.h"

namespace kw {

void ILoader::onLoadingEvent(platform::Event& event) {
    auto* outcome = dynamic_cast<LoadingEvent*>(&event);
    if (!outcome || outcome->loader() != this) return;
    const char* type = nullptr;
    if (outcome->type() == LoadingEvent::LM_SUCCESS) type = LoadingEvent::LOADER_SUCCESS;
    if (outcome->type() == LoadingEvent::LM_FAIL) type = LoadingEvent::LOADER_FAIL;
    if (!type) return;
    LoadingEvent passed(this, type, outcome->bubbles(), outcome->cancelable());
    dispatchEvent(passed);
}

}  // namespace kw

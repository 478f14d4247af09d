/*
 * Ties a record to its serializer: the record listens for the serializer's events and raises its
 * own in their place, so code that watches a record need not know where it is stored. A start sets
 * the defaults, registers the record and loads it; a save or a clear goes out to the serializer
 * and comes back as an event. Without a serializer the matching event is raised on the spot.
 */
#include "mobile/cache/MobileCachable.h"

#include <stdexcept>

#include "mobile/cache/CacheSerizalizer.h"

namespace mobile {

MobileCachable::MobileCachable(MobileCachable* self, CacheSerizalizer* serializer) {
    if (self != this) throw std::logic_error("MobileCachable is abstract");
    _serializer = serializer;
    if (!_serializer) return;
    // All the listeners carry this owner, which lets the destructor remove them in one call; their
    // lambdas hold `this` and must not outlive the record.
    platform::ListenerOptions mine;
    mine.owner = this;
    _serializer->addEventListener(
        CacheSerizalizer::LOADED_EVENT, [this](platform::Event&) { raise(INIT_EVENT); }, mine);
    _serializer->addEventListener(
        CacheSerizalizer::SAVED_EVENT, [this](platform::Event&) { raise(CHANGE_EVENT); }, mine);
    _serializer->addEventListener(
        CacheSerizalizer::SAVE_FAILED_EVENT,
        [this](platform::Event& e) { dispatchEventWith(SAVE_FAILED_EVENT, e.data()); }, mine);
    _serializer->addEventListener(
        CacheSerizalizer::CLEARED_EVENT,
        [this](platform::Event& e) {
            // Only the record that was wiped goes back to its defaults: resetting the others would
            // lose their unsaved fields and, at their next save, their stored entries too.
            auto* cleared = e.dataAs<MobileCachable*>();
            if (cleared && *cleared != this) return;
            loadStep();
            init();
            raise(CLEAR_EVENT);
        },
        mine);
}

MobileCachable::~MobileCachable() {
    if (_serializer) {
        _serializer->removeListenersOf(this);
        _serializer->unregisterCache(this);
    }
}

void MobileCachable::init() {
    throw std::logic_error("init must be overriden");
}
std::string MobileCachable::key() const {
    throw std::logic_error("get key must be overriden");
}
void MobileCachable::fromObject(const nlohmann::json&) {
    throw std::logic_error("fromObject must be overriden");
}
nlohmann::json MobileCachable::toObject() const {
    throw std::logic_error("toObject must be overriden");
}

void MobileCachable::start() {
    // Defaults go in first, so a field the stored object lacks can keep its default when
    // fromObject() runs.
    init();
    loadStep();
}

void MobileCachable::loadStep() {
    if (!_serializer) {
        raise(INIT_EVENT);
        return;
    }
    _serializer->registerCache(this);
    _serializer->loadCache(this);
}

void MobileCachable::save() {
    if (_holds > 0) {
        _savePending = true;
        return;
    }
    if (_serializer)
        _serializer->saveCache(this);
    else
        raise(CHANGE_EVENT);
}

void MobileCachable::release() {
    // With two holds and a save between them, the first end takes the count from 2 to 1 and
    // returns; the second reaches 0 and saves once. If no save was waiting, the last end writes
    // nothing.
    if (--_holds > 0 || !_savePending) return;
    _savePending = false;
    save();
}

void MobileCachable::clear() {
    if (_serializer) {
        // The fields are not reset here: that waits for the serializer's CLEARED_EVENT, handled in
        // the constructor's listener.
        _serializer->clearCache(this);
        return;
    }
    init();
    raise(CLEAR_EVENT);
}

void MobileCachable::detachSerializer(CacheSerizalizer* s) {
    // Once detached, the destructor no longer calls into the serializer, and a save just raises
    // CHANGE_EVENT.
    if (_serializer == s) _serializer = nullptr;
}

void MobileCachable::raise(const char* type) {
    dispatchEventWith(type);
}

}  // namespace mobile

/*
 * Owns at most one instance in a static slot. instance() gives null until build() has filled it,
 * and resetForTests() destroys the instance so that build() can run again.
 */
#include "kw/config/AbstractkwprintfCustomArgs.h"

#include <stdexcept>

namespace kw {

namespace {
std::unique_ptr<AbstractkwprintfCustomArgs>& slot() {
    static std::unique_ptr<AbstractkwprintfCustomArgs> s;
    return s;
}
}  // namespace

AbstractkwprintfCustomArgs::AbstractkwprintfCustomArgs(bool locked) {
    if (locked) throw std::logic_error("AbstractkwprintfCustomArgs is a singleton");
}

AbstractkwprintfCustomArgs* AbstractkwprintfCustomArgs::instance() {
    return slot().get();
}

void AbstractkwprintfCustomArgs::build(std::unique_ptr<AbstractkwprintfCustomArgs> instance) {
    // Building with a null pointer leaves the slot empty, so it doesn't block a later build().
    if (slot()) throw std::logic_error("instance can't be built twice");
    slot() = std::move(instance);
}

void AbstractkwprintfCustomArgs::resetForTests() {
    slot().reset();
}

}  // namespace kw

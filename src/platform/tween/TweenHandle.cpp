/*
 * Resolves the stored id through Tweener::find() on each call, which also returns null for
 * finished tweens; id 0 stands for no tween.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/Tweener.h"

namespace platform {

Tween* TweenHandle::get() const {
    return id ? Tweener::find(id) : nullptr;
}

void TweenHandle::pause() const {
    if (Tween* t = get()) t->pause();
}
void TweenHandle::resume() const {
    if (Tween* t = get()) t->resume();
}
void TweenHandle::kill() const {
    if (Tween* t = get()) t->kill();
}
void TweenHandle::finish() const {
    if (Tween* t = get()) t->finish();
}

}  // namespace platform

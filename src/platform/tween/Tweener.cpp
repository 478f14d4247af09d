#include "platform/tween/Tweener.h"

#include <algorithm>

#include "platform/core/ErrorChannel.h"

namespace platform {

namespace {
// Never freed at exit: display objects may still ask for it while static objects go away.
Tweener* g_tweener = nullptr;
}  // namespace

int& Tweener::runningDepth() {
    static int depth = 0;
    return depth;
}

Tweener& Tweener::instance() {
    if (!g_tweener) g_tweener = new Tweener();
    return *g_tweener;
}

void Tweener::reset() {
    if (!g_tweener) return;
    for (auto& t : g_tweener->_tweens) t->kill();
    if (runningDepth() == 0) {
        delete g_tweener;
        g_tweener = nullptr;
    }
}

TweenHandle Tweener::make(const void* target, double duration, std::vector<TweenProperty> props,
                          Tween::Form form, TweenOptions options) {
    uint64_t id = _nextId++;
    IJuggler* juggler = options.juggler;
    bool startNow = form == Tween::Form::From || options.delay <= 0;
    std::unique_ptr<Tween> t(new Tween(id, target, duration, std::move(props), form, std::move(options)));
    Tween* raw = t.get();
    _tweens.push_back(std::move(t));
    _byId[id] = raw;
    if (juggler) juggler->add(raw);
    if (startNow) {
        ++runningDepth();
        raw->begin();
        --runningDepth();
    }
    return {id};
}

TweenHandle Tweener::to(const void* target, double duration, std::vector<TweenProperty> props,
                        TweenOptions options) {
    return instance().make(target, duration, std::move(props), Tween::Form::To, std::move(options));
}

TweenHandle Tweener::from(const void* target, double duration, std::vector<TweenProperty> props,
                          TweenOptions options) {
    return instance().make(target, duration, std::move(props), Tween::Form::From, std::move(options));
}

std::vector<Tween*> Tweener::tweensRunningOn(const void* target) {
    std::vector<Tween*> out;
    if (!g_tweener || !target) return out;
    for (auto& t : g_tweener->_tweens)
        if (t->_target == target && !t->_done) out.push_back(t.get());
    return out;
}

void Tweener::killTweensOf(const void* target) {
    for (Tween* t : tweensRunningOn(target)) t->kill();
}

void Tweener::finishTweensOf(const void* target) {
    for (Tween* t : tweensRunningOn(target)) t->finish();
    collectFinished();
}

bool Tweener::isTweening(const void* target) {
    return !tweensRunningOn(target).empty();
}

std::vector<TweenHandle> Tweener::tweensOf(const void* target) {
    std::vector<TweenHandle> out;
    for (Tween* t : tweensRunningOn(target)) out.push_back({t->id()});
    return out;
}

size_t Tweener::activeCount() {
    if (!g_tweener) return 0;
    return static_cast<size_t>(std::count_if(g_tweener->_tweens.begin(), g_tweener->_tweens.end(),
                                             [](const auto& t) { return !t->_done; }));
}

Tween* Tweener::find(uint64_t id) {
    if (!g_tweener) return nullptr;
    auto it = g_tweener->_byId.find(id);
    if (it == g_tweener->_byId.end() || it->second->_done) return nullptr;
    return it->second;
}

void Tweener::advanceTime(double seconds) {
    // A snapshot: tweens made during this step start moving on the next.
    std::vector<Tween*> now;
    now.reserve(_tweens.size());
    for (auto& t : _tweens)
        if (!t->_done && !t->_o.juggler) now.push_back(t.get());
    ++runningDepth();
    for (Tween* t : now)
        if (!t->_done) ErrorChannel::guard([&] { t->advanceTime(seconds); });
    --runningDepth();
    collectFinished();
}

void Tweener::collectFinished() {
    if (!g_tweener || runningDepth() > 0) return;
    auto& list = g_tweener->_tweens;
    for (auto& t : list)
        if (t->_done) g_tweener->_byId.erase(t->_id);
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& t) { return t->_done; }), list.end());
}

void Tweener::jugglerGone(IJuggler* juggler) {
    if (!g_tweener) return;
    for (auto& t : g_tweener->_tweens)
        if (t->_o.juggler == juggler) {
            t->_o.juggler = nullptr;  // nothing to detach from any more
            t->_done = true;
        }
    collectFinished();
}

void Tweener::jugglerPurged(IJuggler* juggler) {
    if (!g_tweener) return;
    for (auto& t : g_tweener->_tweens)
        if (t->_o.juggler == juggler) t->kill();
}

}  // namespace platform

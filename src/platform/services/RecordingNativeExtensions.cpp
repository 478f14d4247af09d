/*
 * Hands out extension contexts that log their calls and answer through handlers a test registers.
 * Each context points to its owner and the owner keeps a set of live contexts, so either may be
 * destroyed first: dispose() leaves the set, and the owner's destructor detaches the rest.
 */
#include "platform/services/RecordingNativeExtensions.h"

namespace platform {

class RecordingNativeExtensions::Context : public ExtensionContext {
  public:
    Context(RecordingNativeExtensions* owner, const std::string& id, const std::string& type)
        : ExtensionContext(id, type), _owner(owner) {
        _owner->_contexts.insert(this);
    }
    ~Context() override { dispose(); }

    nlohmann::json call(const std::string& function, const std::vector<nlohmann::json>& args) override {
        if (!_owner) throw std::runtime_error("extension context disposed");
        _owner->calls.add("call " + extensionId() + " " + function + " " + nlohmann::json(args).dump());
        // An extension made available without a handler has an empty one here, and its calls
        // answer JSON null.
        auto& handler = _owner->_available[extensionId()];
        return handler ? handler(function, args) : nlohmann::json();
    }

    void dispose() override {
        // Makes a second dispose harmless, such as the destructor's after an explicit one; only
        // the first is logged.
        if (!_owner) return;
        _owner->calls.add("dispose " + extensionId());
        _owner->_contexts.erase(this);
        _owner = nullptr;
    }

    void detach() { _owner = nullptr; }

  private:
    RecordingNativeExtensions* _owner;
};

RecordingNativeExtensions::~RecordingNativeExtensions() {
    // The callers own the contexts and may keep them longer than this object. Once detached,
    // call() throws and dispose() does nothing.
    for (auto* c : _contexts) c->detach();
}

std::unique_ptr<ExtensionContext> RecordingNativeExtensions::createContext(const std::string& extensionId,
                                                                           const std::string& contextType) {
    calls.add("createContext " + extensionId);
    if (!_available.count(extensionId)) return nullptr;
    return std::make_unique<Context>(this, extensionId, contextType);
}

void RecordingNativeExtensions::makeAvailable(const std::string& extensionId, Handler handler) {
    _available[extensionId] = std::move(handler);
}

void RecordingNativeExtensions::emitStatus(const std::string& extensionId, const std::string& code,
                                           const std::string& level) {
    std::vector<Context*> targets;
    for (auto* c : _contexts)
        if (c->extensionId() == extensionId) targets.push_back(c);
    // A listener may dispose contexts, which erases from _contexts, so the loop runs over a copy
    // and checks that each target is still live.
    for (auto* c : targets)
        if (_contexts.count(c)) c->dispatchEventWith(ExtensionContext::STATUS, ExtensionStatus{code, level});
}

}  // namespace platform

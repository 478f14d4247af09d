#include "kw/warning.h"

namespace kw {

namespace {
// Delivers every warning last of all its listeners, by throwing it where the dispatch catches:
// the uncaught-error channel.
class WarningManager : public platform::EventDispatcher {
  public:
    WarningManager() {
        addEventListener(
            warning::warningEventType(),
            [](platform::Event& e) {
                if (const auto* w = e.dataAs<warning>()) throw *w;
            },
            platform::ListenerOptions{-128});
    }
};
}  // namespace

warning::warning(const std::string& message) : std::runtime_error(message) {
    warningManagerInstance().dispatchEventWith(warningEventType(), *this);
}

const std::string& warning::name() const {
    static const std::string n = NAME;
    return n;
}

std::string warning::eventText() const {
    return std::string("[ ") + NAME + ": " + what() + " ]\n";
}

platform::EventDispatcher& warning::warningManagerInstance() {
    static WarningManager manager;
    return manager;
}

}  // namespace kw

#pragma once
#include <exception>
#include <functional>
#include <string>

namespace platform {

// Where uncaught errors go. Every frame handler, timer and event listener runs inside `guard`,
// so one failing handler never stops the loop or the handlers after it.
class ErrorChannel {
  public:
    using Handler = std::function<void(std::exception_ptr)>;

    // nullptr restores the default handler, which writes the error to the debug output.
    static void setHandler(Handler handler);
    // Hears every error before the handler does (a soak that counts them); nullptr for none.
    static void setObserver(Handler observer);
    static void report(std::exception_ptr error);

    template <class F>
    static void guard(F&& f) {
        try {
            f();
        } catch (...) {
            report(std::current_exception());
        }
    }

    // A readable one-line description of any thrown value.
    static std::string describe(std::exception_ptr error);
};

}  // namespace platform

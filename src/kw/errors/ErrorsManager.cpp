/*
 * Turns thrown values into text and routes them to a displayer and a server log. trapAllErrors()
 * registers catchErrror() with the error channel; catchErrror() announces the error, then rethrows
 * it to sort it by type: a BaseError goes to handleError(), other values go to logToServer(). The
 * manager and the log function live in static slots, and initialize() must come before instance().
 */
#include "kw/errors/ErrorsManager.h"

#include <sstream>
#include <stdexcept>

#include "kw/errors/BaseError.h"
#include "kw/errors/IErrorDisplayer.h"
#include "kw/warning.h"
#include "platform/core/ErrorChannel.h"
#include "platform/events/Event.h"

namespace kw {

namespace {
std::unique_ptr<ErrorsManager>& slot() {
    static std::unique_ptr<ErrorsManager> s;
    return s;
}
ErrorsManager::ServerLog& serverLog() {
    static ErrorsManager::ServerLog log;
    return log;
}
std::string eventText(const platform::Event& e) {
    std::ostringstream s;
    s << "[Event type=\"" << e.type() << "\" bubbles=" << (e.bubbles() ? "true" : "false")
      << " eventPhase=" << static_cast<int>(e.phase()) << "]";
    return s.str();
}
}  // namespace

ErrorsManager::~ErrorsManager() = default;

ErrorsManager& ErrorsManager::instance() {
    if (!slot())
        throw std::logic_error("set conctrete class instance first by using ErrorsManager::initialize()");
    return *slot();
}

void ErrorsManager::initialize(std::unique_ptr<ErrorsManager> manager) {
    // If a manager is already installed, the new one is destroyed with the parameter, so callers
    // must not keep a pointer to it.
    if (!slot()) slot() = std::move(manager);
}

bool ErrorsManager::isInitialized() {
    return slot() != nullptr;
}

void ErrorsManager::uninstall() {
    // The handler set by trapAllErrors() captures the manager's address, so it has to go before
    // the manager is destroyed.
    if (slot()) platform::ErrorChannel::setHandler(nullptr);
    slot().reset();
    serverLog() = nullptr;
}

void ErrorsManager::setServerLog(ServerLog log) {
    serverLog() = std::move(log);
}

void ErrorsManager::logToServer(const std::string& text, bool isWarning) {
    if (!serverLog()) throw std::logic_error("set conctrete class instance first");
    serverLog()(text, isWarning);
}

void ErrorsManager::trapAllErrors() {
    platform::ErrorChannel::setHandler([this](std::exception_ptr error) { catchErrror(error); });
}

void ErrorsManager::displayJsErrorPopup() {
    if (jsDisplayErrorTriggerClass) jsDisplayErrorTriggerClass();
}

std::string ErrorsManager::describeThrown(std::exception_ptr error) {
    // Rethrowing is the way to learn the type behind an exception_ptr. Handlers are tried in
    // order, so BaseError must stand before its base std::exception.
    try {
        std::rethrow_exception(error);
    } catch (const BaseError& e) {
        return e.name() + ": " + e.message();
    } catch (const warning& w) {
        return w.name() + ": " + w.what();
    } catch (const std::exception& e) {
        return demangledName(typeid(e)) + ": " + e.what();
    } catch (const platform::Event& e) {
        return demangledName(typeid(e)) + " : " + eventText(e);
    } catch (const std::string& s) {
        return "ERROR OBJECT THROWN:" + s;
    } catch (const char* s) {
        // Appending a null char pointer to a string is undefined, hence the substitute text.
        return std::string("ERROR OBJECT THROWN:") + (s ? s : "null");
    } catch (int v) {
        return "ERROR OBJECT THROWN:" + std::to_string(v);
    } catch (double v) {
        std::ostringstream s;
        s << v;
        return "ERROR OBJECT THROWN:" + s.str();
    } catch (...) {
        return "ERROR OBJECT THROWN:[unknown value]";
    }
}

void ErrorsManager::catchErrror(std::exception_ptr error) {
    dispatchEventWith(I_FOUND_AN_ERROR_EVENT);
    try {
        std::rethrow_exception(error);
    } catch (BaseError& e) {
        // A failure while displaying or logging is dropped here, so that it doesn't escape as a
        // new error.
        try {
            handleError(e, true, false);
        } catch (...) {
        }
        return;
    } catch (const warning&) {
        try {
            logToServer(describeThrown(error), true);
        } catch (...) {
        }
        return;
    } catch (...) {
    }
    // Reached by values that are neither BaseError nor warning, after the empty handler above has
    // swallowed the rethrow.
    try {
        logToServer(describeThrown(error), false);
    } catch (...) {
    }
}

void ErrorsManager::handleError(BaseError& error, bool serverLogOn, bool throws, bool isWarning) {
    bool early = false;
    // With no displayer set, the missed display is remembered and noted in the log text.
    if (!isWarning && error.showDPanel()) {
        if (_displayer)
            _displayer->DisplayError(error);
        else
            early = true;
    }
    if (serverLogOn && error.doLog()) {
        std::string text = error.ErrorLog();
        if (early) text += " - intended to display error before UI was ready";
        text += "\n" + error.name() + ": " + error.message();
        logToServer(text, false);
    }
    // Clears doLog(), so handling the same object again writes no second entry. This isn't reached
    // when logToServer() throws.
    error.logged();
    if (throws) throw error;
}

}  // namespace kw

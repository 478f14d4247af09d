#pragma once
#include <exception>
#include <string>

namespace kw {

// The game's own faults: a log text, a text for the user, and whether to show, offer a reload
// and log it.
class BaseError : public std::exception {
  public:
    explicit BaseError(std::string errorLog, std::string userMessage = "", bool showDPanel = true,
                       bool showReloadButton = true, bool doLog = true);

    const char* what() const noexcept override { return _message.c_str(); }
    const std::string& message() const { return _message; }
    // The qualified class name of the thrown object, e.g. "kw::ConfigError".
    virtual std::string name() const;
    // "<qualified class name> : <message>"
    std::string ErrorLog() const { return name() + " : " + _message; }
    const std::string& userMessage() const { return _userMessage; }
    bool showDPanel() const { return _showDPanel; }
    bool showReloadButton() const { return _showReloadButton; }
    bool doLog() const { return _doLog; }
    void logged() { _doLog = false; }

  private:
    std::string _message;
    std::string _userMessage;
    bool _showDPanel, _showReloadButton, _doLog;
};

// The readable name of a type as the compiler knows it.
std::string demangledName(const std::type_info& type);

}  // namespace kw

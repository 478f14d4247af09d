#pragma once
#include <functional>
#include <string>
#include <vector>

namespace model {

// Marks a user text of the content tables as a message id for the catalogues; it is translated
// where it is shown (ContentLinks::translate).
constexpr const char* N_(const char* id) {
    return id;
}

class ContentLinks {
  public:
    // The catalogue's translation of a message id; the id itself until a catalogue is installed.
    static std::string translate(const std::string& id);
    static void setTranslator(std::function<std::string(const std::string&)> translator);
    // Fills "%1", "%2"... with the arguments in order.
    static std::string format(const std::string& text, const std::vector<std::string>& args);
};

}  // namespace model

/*
 * Supplies the application's version, identifier and name as fixed strings, returned by value.
 */
#pragma once
#include <string>

namespace mobile {

// The application descriptor.
struct MobileApplication {
    static std::string versionNumber() { return "1.0.0"; }
    static std::string id() { return "com.tarvolo.game"; }
    static std::string name() { return "Tarvolo"; }
};

}  // namespace mobile

#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace kw {

// Typed readers over a store of named values. Faults throw ConfigError.
class IConfigSource {
  public:
    virtual ~IConfigSource() = default;
    virtual bool getBoolean(const std::string& name, bool mandatory = true) const = 0;
    virtual uint32_t getUnsigned(const std::string& name) const = 0;
    // nullopt for a missing optional key or a null value.
    virtual std::optional<std::string> getString(const std::string& name, bool mandatory = true) const = 0;
    virtual std::vector<std::string> getFacebookIds(const std::string& name) const = 0;
    virtual nlohmann::json getJsonObject(const std::string& name) const = 0;
    virtual std::vector<std::string> getAllKeys() const = 0;
};

}  // namespace kw

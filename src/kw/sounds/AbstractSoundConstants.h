#pragma once
#include <map>
#include <optional>
#include <string>

namespace kw {

// The per-sound volume table: a sound's simple class name ("Whistle") to a factor; "music" is the
// factor of streamed music. Subclasses fill it.
class AbstractSoundConstants {
  public:
    static constexpr const char* MUSIC = "music";

    virtual ~AbstractSoundConstants() = default;
    std::optional<double> factor(const std::string& simpleName) const;

  protected:
    AbstractSoundConstants() = default;
    std::map<std::string, double> volume;
};

}  // namespace kw

#pragma once
#include <cstddef>
#include <string>

namespace platform {
class Sound;
}

namespace kw {

struct ClassDefinition;

// What the sound manager is asked to play: a sound class's name, a sound class, or a sound object
// (an entry of the sound table, kept alive by its owner). Anything else plays nothing.
class SoundObject {
  public:
    enum class Kind { None, Name, Class, Sound };

    SoundObject() = default;
    SoundObject(std::nullptr_t) {}
    SoundObject(const char* name) : _kind(name ? Kind::Name : Kind::None), _name(name ? name : "") {}
    SoundObject(std::string name) : _kind(Kind::Name), _name(std::move(name)) {}
    SoundObject(const ClassDefinition* cls) : _kind(cls ? Kind::Class : Kind::None), _class(cls) {}
    SoundObject(platform::Sound* sound) : _kind(sound ? Kind::Sound : Kind::None), _sound(sound) {}

    Kind kind() const { return _kind; }
    const std::string& name() const { return _name; }
    const ClassDefinition* cls() const { return _class; }
    platform::Sound* sound() const { return _sound; }

  private:
    Kind _kind = Kind::None;
    std::string _name;
    const ClassDefinition* _class = nullptr;
    platform::Sound* _sound = nullptr;
};

}  // namespace kw

#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace model {
class BasePlayerData;
}
namespace platform {
class Image;
}

namespace ui {

// A player's art in the menus. Art is registered for the current scene under the player's name
// with a fixed ending, and found again by art class: players who share a head or portrait art
// share its image. Within a scene the first registration of a name is the one drawn.
class PlayerAsset : public platform::Sprite {
  public:
    static constexpr const char* HEAD_SUFFIX = "_head";
    static constexpr const char* BODY_SUFFIX = "_body";
    static constexpr const char* PORTRAIT_SUFFIX = "_portrait";

    // The head art (the record's player class) as name + "_head".
    static void registerHead(const model::BasePlayerData& pData);
    // The portrait art (the record's portrait class) as name + "_portrait".
    static void registerPortrait(const model::BasePlayerData& pData);
    // A new image of the portrait recorded for the record's portrait class.
    static std::unique_ptr<platform::Image> getPortrait(const model::BasePlayerData& pData);
    // The art name recorded for an art class, or empty.
    static std::string assetRefOf(const std::string& artClass);
    static void resetForTests();
};

}  // namespace ui

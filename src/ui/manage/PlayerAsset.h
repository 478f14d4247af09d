#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace model {
class BasePlayerData;
class TeamColor;
}  // namespace model
namespace platform {
class Image;
}
namespace view {
class FrameClip;
}

namespace ui {

// A player's art in the menus. Art is registered for the current scene under the player's name
// with a fixed ending, and found again by art class: players who share a head or portrait art
// share its image. Within a scene the first registration of a name is the one drawn.
//
// The figure: the head over the body clip in the kit's colours, idling in an endless loop once
// play() is called; the head bobs with the stride, a robot's never moves.
class PlayerAsset : public platform::Sprite {
  public:
    static constexpr const char* HEAD_SUFFIX = "_head";
    static constexpr const char* BODY_SUFFIX = "_body";
    static constexpr const char* PORTRAIT_SUFFIX = "_portrait";
    static constexpr int64_t STENSE_DELAY = 50;      // ms between two idle loops
    static constexpr double BODY_FRAME_S = 1.0 / 3;  // s per body frame
    static constexpr double ART_SCALE = 2;
    static constexpr double BODY_UNDER_HEAD = 25;  // units the body's top lies above the head's bottom
    static constexpr double HEAD_DOWN_FIRST = 2;   // units, while the body shows its first frame
    static constexpr double HEAD_DOWN_OTHER = 1;   // units, on the other frames

    // The player's head and body must be registered in the current scene. `checkLocked` and
    // `specialType` change nothing. `specialHeadName` draws another head than the player's.
    explicit PlayerAsset(const model::BasePlayerData& pData, bool checkLocked = true,
                         const std::string& specialBodyName = {}, const std::string& specialType = {},
                         const std::string& specialHeadName = {});
    ~PlayerAsset() override;

    // Cancels a pending start and starts the idle loop `delay` ms later.
    void play(int64_t delay);
    std::unique_ptr<PlayerAsset> clone() const;
    void dispose() override;

    platform::Image* head() const { return _head; }
    view::FrameClip* body() const { return _body; }
    bool robot() const { return _robot; }

    // Head, body tinted by the two colours and portrait.
    static void registerAll(const model::BasePlayerData& pData, const model::TeamColor& shirtColor,
                            const model::TeamColor& shortColor);
    // Head, and the tinted body as name + "_body" + suffix.
    static void registerBody(const model::BasePlayerData& pData, const model::TeamColor& shirtColor,
                             const model::TeamColor& shortColor, const std::string& suffix = {});
    // The body art `classInstance` under `name`, its "_shirt" and "_short" parts tinted.
    static void registerBodyColor(const std::string& name, const std::string& classInstance,
                                  const model::TeamColor& shirtColor, const model::TeamColor& shortColor);
    // The portrait at half scale, as name + "_portrait".
    static void registerPortraitSmall(const model::BasePlayerData& pData);

    // The head art (the record's player class) as name + "_head".
    static void registerHead(const model::BasePlayerData& pData);
    // The portrait art (the record's portrait class) as name + "_portrait".
    static void registerPortrait(const model::BasePlayerData& pData);
    // A new image of the portrait recorded for the record's portrait class.
    static std::unique_ptr<platform::Image> getPortrait(const model::BasePlayerData& pData);
    // The art name recorded for an art class, or empty.
    static std::string assetRefOf(const std::string& artClass);
    static void resetForTests();

  private:
    void placeHead();
    void startLoop();

    const model::BasePlayerData* _pData;
    platform::Image* _head = nullptr;
    view::FrameClip* _body = nullptr;
    bool _robot = false;
    double _headY = 0;
    uint64_t _timeoutId = 0;  // pending start, 0 when none
};

}  // namespace ui

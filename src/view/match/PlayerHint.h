#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace gameplay {
class Ground;
class Player;
class Team;
class View;
}  // namespace gameplay
namespace platform {
class DisplayObjectContainer;
class Image;
}  // namespace platform

namespace view {

// The markers of one side: an arrow at the nearest screen edge for each of its players who is off
// the screen (with a star for a contract player and a glove for the keeper) and, for the side the
// user steers, the selector ring under the selected player and pulsing rings under the team-mates
// who press while the user holds the shoot stick. The rings are pitch views shared by both sides'
// hints, each hint using its own slot range.
class PlayerHint {
  public:
    static constexpr uint32_t USER_COLOR = 65280;
    static constexpr uint32_t OPPONENT_COLOR = 16711680;
    static constexpr double PARKED = -1000;
    static constexpr double PULSE_STEP = 0.36;  // radians a frame

    // `selectors` is the shared ring list (the match screen's); a computer side's hint ignores it.
    // The screen size is the stage's unless given.
    PlayerHint(platform::DisplayObjectContainer& container, std::vector<gameplay::View*>* selectors,
               int startIndex, int endIndex, gameplay::Ground& ground, gameplay::Team& team, uint32_t color,
               double screenWidth = -1, double screenHeight = -1);
    ~PlayerHint();
    PlayerHint(const PlayerHint&) = delete;
    PlayerHint& operator=(const PlayerHint&) = delete;

    // One step; on replay frames (`realTime` false) the ring marks `realUser`.
    void update(bool realTime = true, gameplay::Player* realUser = nullptr, bool showArrows = true,
                bool autoPlay = false, bool goaled = false);
    void resetSelectors(int startIndex = -1);
    void dispose();

    struct Arrow {
        platform::Image* image = nullptr;
        std::vector<platform::Image*> icons;
        double height = 0;
    };
    const std::vector<Arrow>& arrows() const { return _arrows; }
    double arrowHeight() const { return _arrowH; }
    bool hasSelectors() const { return _selectors != nullptr; }
    double phase() const { return _phase; }

  private:
    void stowArrow(Arrow& a);
    void stowSlot(int index);
    void placeArrow(Arrow& a, double x, double y, double rotation);

    platform::DisplayObjectContainer* _container;
    std::vector<gameplay::View*>* _selectors;
    int _start, _end;
    gameplay::Ground* _ground;
    gameplay::Team* _team;
    uint32_t _color;
    std::vector<Arrow> _arrows;
    double _arrowH = 0;
    double _w, _h;
    double _phase = 0;
};

}  // namespace view

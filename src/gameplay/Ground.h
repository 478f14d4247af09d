#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "gameplay/ITileMap.h"
#include "gameplay/View.h"
#include "math/Vector2D.h"
#include "physic/collision/Box.h"
#include "physic/collision/Zone.h"
#include "platform/events/EventDispatcher.h"

namespace model {
struct FieldData;
}
namespace physic {
class WorldObject;
}

namespace gameplay {

class Ball;
class Player;
class Recorder;

// The pitch of a match: the drawn world (pitch art, decals, goals, ball, players with their
// shadows and name tags, in drawing order) and its geometry: the walls, the goals with their
// boxes, the ball's boundary zone and the AI tile map. Each frame it keeps the ball and the field
// players inside the walls and detects goals. Pitch space runs from (0, 0) to
// (fieldWidth, fieldHeight), the centre spot at half of each.
class Ground : public platform::EventDispatcher {
  public:
    static constexpr const char* GOAL_SCORED_EVENT = "goal_scored_event";
    static constexpr double GOAL_HEIGHT = 8;  // the crossbar, in ball-height units
    static constexpr int DEFAULT_HEIGHT = 2748;
    static constexpr double EMERGENCY_SPEED = 400.0 / 3;  // units per second
    static constexpr double NAME_TWEEN_SECONDS = 0.3;
    static constexpr double PARKED = -1000;  // where unused marker images wait

    // The AI's tile map is made for the pitch with room for `objCount` recorded objects.
    using TileMapFactory = std::function<std::unique_ptr<ITileMap>(Ball& ball, Ground& ground, int objCount)>;

    // One drawn thing in the drawing order: a view the pitch holds, or a part of a world object,
    // found through its owner so that a disposed object simply stops being drawn.
    struct Drawn {
        enum class Part { VIEW, FIGURE, SHADOW, NAME, ICON };
        View* view = nullptr;
        physic::WorldObject* owner = nullptr;
        Part part = Part::VIEW;
        View* resolve() const;
    };

    // The ball and the marker images are borrowed; players given to addPlayer are owned.
    Ground(Ball& ball, std::vector<View*> selectors, const model::FieldData& desc, int playerCount,
           TileMapFactory mapFactory = nullptr);
    ~Ground() override;
    Ground(const Ground&) = delete;
    Ground& operator=(const Ground&) = delete;

    // Field players come with wall checks, keepers without.
    Player* addPlayer(std::unique_ptr<Player> pl, bool checkCollisionWithWalls = true);
    void removePlayer(Player* p);
    void update();
    void reset();
    void onReplay(bool tweenNamesActivated);
    void updateNames(double collisionRay = 100);
    void resetNamesVisibility();
    void dispose();

    double fieldWidth;
    double fieldHeight;
    double fieldOffsetX;
    double fieldOffsetY;
    double fullWidth;
    double fullHeight;
    Ball& ball;
    bool disabled = false;
    // The container's own place, turn (radians) and scale, set by the camera.
    double x = 0, y = 0, rotation = 0, scale = 1;

    ITileMap* map() const { return _map.get(); }
    // The goal replay of the pitch's tile map, null without one.
    Recorder* recorder() const { return _map ? _map->recorder() : nullptr; }
    View* grassLayer() const { return _grassLayer.get(); }
    View* pitchArt() const { return _pitchArt.get(); }
    View* upGoal() const { return _upGoal.get(); }
    View* downGoal() const { return _downGoal.get(); }
    physic::Box& upGoalBox() { return _upGoalBox; }
    physic::Box& downGoalBox() { return _downGoalBox; }
    bool goalScored() const { return _goalScored; }
    physic::Zone& body() { return _zone; }
    const std::vector<Player*>& allPlayers() const { return _allPlayers; }
    const std::vector<Player*>& wallTested() const { return _wallTested; }
    bool emergency() const;
    const math::Vector2D& transformed();
    const math::Vector2D& wall(int i, int end) const { return _walls[i][end]; }

    // Bottom to top.
    const std::vector<Drawn>& displayList() const { return _display; }
    // Grows with every change of the drawing order.
    uint64_t displayRevision() const { return _displayRevision; }
    // Position in the drawing order of the entry showing `view`, -1 when it is not drawn.
    int drawIndex(const View* view) const;

    // Views of tokens and effects, held by their owners. The grass layer holds the tokens and their
    // shadows, above the pitch picture and under everything else; a view put beneath the grass lies
    // above the pitch picture and what was put there before it.
    void addToGrass(View* v);
    void addBelowGrass(View* v);
    void addOnTop(View* v);
    // Moves a drawn view (or adds one) to a place in the drawing order, counted from the bottom.
    void placeAt(View* v, int index);
    void bringToTop(View* v);
    void removeView(View* v);
    // Keeps an object of the match (a token, an effect) until the pitch is freed: the replay
    // recorder may still show or dispose it after its owner has let it go.
    template <class T>
    T* keep(std::unique_ptr<T> item) {
        T* raw = item.release();
        _kept.emplace_back(raw, [](void* p) { delete static_cast<T*>(p); });
        return raw;
    }

  private:
    enum Wall { LEFT = 0, TOP = 1, RIGHT = 2, BOTTOM = 3 };

    void push(Drawn d);
    int grassIndex() const;
    void moveToTop(physic::WorldObject* owner, Drawn::Part part);
    void moveAboveGrass(physic::WorldObject* owner, Drawn::Part part);
    bool testWall(Player& p, int wall);
    void tweenName(Player& p, double tagScale, double iconScale);

    std::unique_ptr<View> _pitchArt;
    std::unique_ptr<View> _grassLayer;
    std::unique_ptr<View> _upGoal;
    std::unique_ptr<View> _downGoal;
    physic::Box _upGoalBox;
    physic::Box _downGoalBox;
    physic::Zone _zone;
    std::unique_ptr<ITileMap> _map;
    math::Vector2D _walls[4][2];
    std::vector<View*> _selectors;
    std::vector<std::unique_ptr<Player>> _owned;
    std::vector<Player*> _allPlayers;
    std::vector<Player*> _wallTested;
    std::vector<Drawn> _display;
    uint64_t _displayRevision = 0;
    std::vector<View*> _grassChildren;
    std::vector<std::unique_ptr<void, void (*)(void*)>> _kept;
    math::Vector2D _transformed;
    bool _goalScored = false;
    bool _disposed = false;
};

}  // namespace gameplay

#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ai/ITileVisitor.h"
#include "gameplay/Ground.h"
#include "gameplay/ITileMap.h"
#include "gameplay/Player.h"
#include "gameplay/log/Recorder.h"
#include "math/Vector2D.h"

namespace gameplay {
class Ball;
}

namespace ai {

// A coarse occupancy grid of the pitch: 50-unit tiles, one bit per registered player, each tile
// holding the bits of the players standing on it. The AI asks it for free space and near
// opponents; the pitch owns it.
class Map : public gameplay::ITileMap {
  public:
    static constexpr double TILE_SIZE = 50;      // pitch units
    static constexpr int MAP_DEBUG_SHAPES = 12;  // tiles drawn before the debug overlay is cleared
    static constexpr int DEFEND_RAY = 550;       // the high risk value
    static constexpr int MAX_FLAGS = 32;
    static constexpr double HALF_TURN = 3.141592653589793 / 2;  // radians

    // Which operation of the visitor a window query calls for each tile.
    enum class Visit { NONE, SURROUNDING, SURROUNDING2 };

    // `objCount` sizes the goal replay it keeps.
    Map(gameplay::Ball& ball, double fieldWidth, double fieldHeight, int objCount);
    // What a pitch is given to build its map.
    static gameplay::Ground::TileMapFactory factory();

    int getMapIndex(const math::Vector2D& p) const;
    double getPositionX(int index) const;
    double getPositionY(int index) const;

    void registerObject(gameplay::Player& object) override;
    uint32_t surrounding(gameplay::Player& wO) override { return surrounding(wO, nullptr); }
    // The opposing side's bits in a window of tiles placed on the object's tile (`startX`, `startY`
    // from it, row by row); with a visitor, one call per tile on the grid, bits or none. An object
    // never counted in a tile sees nothing.
    uint32_t surrounding(gameplay::Player& wO, ITileVisitor* applyObject, Visit visit = Visit::SURROUNDING,
                         int startX = -1, int startY = -1, int width = 3, int height = 3) const;
    // 550 when pressing the carrier is risky for the player, else 0.
    int risk(gameplay::Player& pl, double aperture = HALF_TURN) const override;
    // The goal replay, built and freed with the map.
    gameplay::Recorder* recorder() override { return _recorder.get(); }
    bool upToDate() const override { return _upToDate; }
    void setUpToDate(bool value) override { _upToDate = value; }
    void clear() override;
    void dispose() override;

    int columns() const { return _sizeX; }
    int rows() const { return _sizeY; }
    uint32_t tile(int index) const { return onGrid(index) ? _objects[static_cast<size_t>(index)] : 0; }
    bool onGrid(int index) const { return index >= 0 && index < static_cast<int>(_objects.size()); }
    uint32_t flagOf(const gameplay::Player& p) const;
    // The tile that counts the object's bit, -1 when none does.
    int countedTile(const gameplay::Player& p) const;
    int objCount() const { return _objCount; }

    gameplay::Player::PlayerSet* teamates = nullptr;
    gameplay::Player::PlayerSet* opponents = nullptr;
    uint32_t refTeamFlag = 0;
    uint32_t oppTeamFlag = 0;

  private:
    struct Entry {
        uint32_t flag;
        // Kept here rather than read back from the object, so a bit is never taken from a tile
        // that does not hold it.
        int tile;
    };

    gameplay::Ball* _ball;
    int _sizeX;
    int _sizeY;
    std::vector<uint32_t> _objects;
    std::unordered_map<const gameplay::Player*, Entry> _flag;
    int _flagCount = 0;
    int _objCount;
    bool _upToDate = false;
    std::unique_ptr<gameplay::Recorder> _recorder;
};

}  // namespace ai

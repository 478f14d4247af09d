#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "gameplay/Ground.h"
#include "gameplay/ITileMap.h"
#include "gameplay/Player.h"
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
    static constexpr double TILE_SIZE = 50;  // pitch units
    static constexpr int DEFEND_RAY = 550;   // the high risk value
    static constexpr int MAX_FLAGS = 32;

    // `objCount` sizes the goal replay it will keep.
    Map(gameplay::Ball& ball, double fieldWidth, double fieldHeight, int objCount);
    // What a pitch is given to build its map.
    static gameplay::Ground::TileMapFactory factory();

    int getMapIndex(const math::Vector2D& p) const;
    double getPositionX(int index) const;
    double getPositionY(int index) const;

    void registerObject(gameplay::Player& object) override;
    uint32_t surrounding(gameplay::Player& wO) override { return surrounding(wO, -1, -1, 3, 3); }
    // The opposing side's bits in a window of tiles placed on the object's tile.
    uint32_t surrounding(gameplay::Player& wO, int startX, int startY, int width, int height) const;
    // 550 when pressing the carrier is risky for the player, else 0.
    int risk(gameplay::Player& pl, double aperture = 3.141592653589793 / 2) const;
    bool upToDate() const override { return _upToDate; }
    void setUpToDate(bool value) override { _upToDate = value; }
    void clear() override;
    void dispose() override;

    int columns() const { return _sizeX; }
    int rows() const { return _sizeY; }
    uint32_t tile(int index) const {
        return index >= 0 && index < static_cast<int>(_objects.size()) ? _objects[static_cast<size_t>(index)]
                                                                       : 0;
    }
    uint32_t flagOf(const gameplay::Player& p) const;
    int objCount() const { return _objCount; }

    gameplay::Player::PlayerSet* teamates = nullptr;
    gameplay::Player::PlayerSet* opponents = nullptr;
    uint32_t refTeamFlag = 0;
    uint32_t oppTeamFlag = 0;

  private:
    struct Entry {
        uint32_t flag;
        bool counted;
    };

    gameplay::Ball* _ball;
    int _sizeX;
    int _sizeY;
    std::vector<uint32_t> _objects;
    std::unordered_map<const gameplay::Player*, Entry> _flag;
    int _flagCount = 0;
    int _objCount;
    bool _upToDate = false;
};

}  // namespace ai

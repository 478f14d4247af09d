/*
 * Tracks which tile each player stands on, as one bit per player, and answers the AI's questions
 * from it. registerObject moves a player's bit from the tile that last counted it to the tile
 * under him now, and surrounding reads those bits back around a player's tile, so its answers are
 * as fresh as the last registrations. The first player registered decides which side is the
 * reference side for the two team masks. risk works from live positions instead of the grid.
 */
#include "ai/Map.h"

#include <algorithm>
#include <cmath>

#include "ai/DebugDraw.h"
#include "controller/cheats/CheatController.h"
#include "gameplay/Ball.h"
#include "gameplay/FieldPlayer.h"

namespace ai {

// Sizes round up, so a partial tile at the far edge still gets its own column or row: a width of
// 1020 gives 21 columns.
Map::Map(gameplay::Ball& ball, double fieldWidth, double fieldHeight, int objCount)
    : _ball(&ball),
      _sizeX(static_cast<int>(std::ceil(fieldWidth / TILE_SIZE))),
      _sizeY(static_cast<int>(std::ceil(fieldHeight / TILE_SIZE))),
      _objects(static_cast<size_t>(_sizeX) * static_cast<size_t>(_sizeY), 0),
      _objCount(objCount),
      _recorder(std::make_unique<gameplay::Recorder>(objCount)) {}

gameplay::Ground::TileMapFactory Map::factory() {
    return [](gameplay::Ball& ball, gameplay::Ground& ground,
              int objCount) -> std::unique_ptr<gameplay::ITileMap> {
        return std::make_unique<Map>(ball, ground.fieldWidth, ground.fieldHeight, objCount);
    };
}

int Map::getMapIndex(const math::Vector2D& p) const {
    // With 20 columns, (120, 70) is column 2 of row 1, so index 22; getPositionX and getPositionY
    // turn 22 back into the tile's centre, (125, 75).
    double c = std::trunc(p.x / TILE_SIZE), r = std::trunc(p.y / TILE_SIZE);
    double i = c + r * _sizeX;
    // Far outside the grid: any index off the grid will do.
    if (!(std::fabs(i) < 1e9)) return -1;
    return static_cast<int>(i);
}

double Map::getPositionX(int index) const {
    return (index % _sizeX) * TILE_SIZE + TILE_SIZE / 2;
}

double Map::getPositionY(int index) const {
    return (index / _sizeX) * TILE_SIZE + TILE_SIZE / 2;
}

uint32_t Map::flagOf(const gameplay::Player& p) const {
    auto it = _flag.find(&p);
    return it == _flag.end() ? 0 : it->second.flag;
}

int Map::countedTile(const gameplay::Player& p) const {
    auto it = _flag.find(&p);
    return it == _flag.end() ? -1 : it->second.tile;
}

void Map::registerObject(gameplay::Player& object) {
    _upToDate = true;
    auto it = _flag.find(&object);
    if (it == _flag.end()) {
        if (_flagCount >= MAX_FLAGS) return;
        if (!teamates && !opponents) {
            teamates = object.teamates;
            opponents = object.opponents;
        }
        uint32_t flag = 1u << _flagCount++;
        if (teamates && teamates->has(&object))
            refTeamFlag |= flag;
        else
            oppTeamFlag |= flag;
        it = _flag.emplace(&object, Entry{flag, -1}).first;
    }
    Entry& e = it->second;
    if (e.tile >= 0) {
        // Plain subtraction clears the bit, and the addition below sets it, because a flag is
        // counted in at most one tile at a time.
        _objects[static_cast<size_t>(e.tile)] -= e.flag;
        e.tile = -1;
    }
    int i = getMapIndex(object.position());
    if (onGrid(i)) {
        object.mapTile = i;
        _objects[static_cast<size_t>(i)] += e.flag;
        e.tile = i;
        if (DebugDraw::on(controller::CheatController::DEBUG_PLAYER_AI_MAP)) {
            DebugDraw::square(getPositionX(i), getPositionY(i), TILE_SIZE, 0xFFBBBB, 0.5);
            DebugDraw::counted(MAP_DEBUG_SHAPES);
        }
    }
}

uint32_t Map::surrounding(gameplay::Player& wO, ITileVisitor* applyObject, Visit visit, int startX,
                          int startY, int width, int height) const {
    if (!onGrid(wO.mapTile)) return 0;
    int cx = wO.mapTile % _sizeX, cy = wO.mapTile / _sizeX;
    uint32_t mask = (flagOf(wO) & refTeamFlag) ? oppTeamFlag : refTeamFlag;
    uint32_t sum = 0;
    for (int k = 0; k < width * height; ++k) {
        int c = cx + startX + k % width;
        int r = cy + startY + k / width;
        // The column needs its own check: one step past the end of a row would otherwise give the
        // valid index of a tile in the next row.
        if (c < 0 || c >= _sizeX || r < 0 || r >= _sizeY) continue;
        int index = c + r * _sizeX;
        uint32_t bits = _objects[static_cast<size_t>(index)] & mask;
        // No bit appears in two tiles, so this sum equals a bitwise OR.
        sum += bits;
        if (!applyObject) continue;
        if (visit == Visit::SURROUNDING)
            applyObject->surrounding(wO, bits, index);
        else if (visit == Visit::SURROUNDING2)
            applyObject->surrounding2(wO, bits, index);
    }
    return sum;
}

int Map::risk(gameplay::Player& pl, double aperture) const {
    gameplay::FieldPlayer* fp = pl.asFieldPlayer();
    if (fp && fp->checkTackled()) return DEFEND_RAY;
    gameplay::Player* carrier = _ball->ballController();
    if (!carrier) return DEFEND_RAY;
    const math::Vector2D& cp = carrier->position();
    double a =
        math::Vector2D::wrapAngle(math::Vector2D::angleBetween(cp, pl.position()) - carrier->currentAngle);
    if (-aperture < a && a < aperture) {
        // Inside the aperture the answer is still the high value when another opponent, the
        // carrier aside, is closer to the player than two of his widths.
        if (pl.opponents)
            for (gameplay::Player* o : *pl.opponents)
                if (o != carrier && o->position().distance(pl.position()) < 2 * pl.width) return DEFEND_RAY;
        return 0;
    }
    return DEFEND_RAY;
}

void Map::clear() {
    // Bits are handed out again from the first one, and the next player registered picks the
    // reference side anew.
    std::fill(_objects.begin(), _objects.end(), 0);
    _flag.clear();
    _flagCount = 0;
    refTeamFlag = oppTeamFlag = 0;
    teamates = opponents = nullptr;
}

void Map::dispose() {
    if (_recorder) _recorder->dispose();
    // With no tiles left, onGrid is false for every index, so tile and surrounding return 0 from
    // here on.
    _objects.clear();
    _flag.clear();
    teamates = opponents = nullptr;
    _ball = nullptr;
}

}  // namespace ai

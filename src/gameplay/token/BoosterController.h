#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "gameplay/SurfaceGrid.h"
#include "model/booster/BoosterInfo.h"
#include "platform/events/EventDispatcher.h"

namespace gameplay {

class Booster;
class Ground;
class Player;
class SparkEngine;
class Team;

// The boosters of a story match: the kinds that may drop, a token dropped on a free cell every
// 5000 ms of match time once engaged, the pick-up by the user's selected player, and the running
// effects, advanced once a frame until they end. "boosterApply" (data: the BoosterInfo) hands back
// a booster that has no token and applies to the whole match.
class BoosterController : public platform::EventDispatcher {
  public:
    static constexpr int TYPE_BOOSTER_GIANT = model::BoosterInfo::TYPE_GIANT;
    static constexpr int TYPE_BOOSTER_COIN = model::BoosterInfo::TYPE_COIN;
    static constexpr int TYPE_BOOSTER_STAMINA = model::BoosterInfo::TYPE_STAMINA;
    static constexpr int TYPE_BOOSTER_BOUNCING_WALLS = model::BoosterInfo::TYPE_BOUNCING_WALLS;
    static constexpr int TYPE_BOOSTER_FREEZE = model::BoosterInfo::TYPE_FREEZE;
    static constexpr const char* ASSET_BOOSTER_GIANT = "giantBooster";
    static constexpr const char* ASSET_BOOSTER_COIN = "coinBooster";
    static constexpr const char* ASSET_BOOSTER_STAMINA = "speedBooster";
    static constexpr const char* ASSET_BOOSTER_BOUNCING_WALLS = "wallsBooster";
    static constexpr const char* ASSET_BOOSTER_FREEZE = "freezeBooster";
    static constexpr int BOOSTER_INTERVAL = 5000;  // ms of match time between two spawn ticks
    static constexpr const char* BOOSTER_APPLY = "boosterApply";

    explicit BoosterController(Ground& ground);
    ~BoosterController() override;
    BoosterController(const BoosterController&) = delete;
    BoosterController& operator=(const BoosterController&) = delete;

    static model::BoosterInfo newBooosterGiant();
    static model::BoosterInfo newBooosterFreeze();
    static model::BoosterInfo newBooosterBouncingWalls();
    // The token a descriptor's target class names ("CoinBooster", ...); null for a name it does not
    // know.
    static std::unique_ptr<Booster> make(const model::BoosterInfo& info, double x, double y);

    void add(const model::BoosterInfo& info);
    // Drops a token of the descriptor on the cell whose corner is (x, y), when that cell is free: a
    // match screen's (or a developer tool's) own drop beside the spawn chain.
    void dropAt(const model::BoosterInfo& info, double x, double y);
    void engage();
    void onFrame();
    void hitTest(Player* player);
    void reset();
    void dispose();

    const std::vector<model::BoosterInfo>& boosterTypes() const { return _boosterTypes; }
    const std::vector<Booster*>& effectiveBooster() const { return _effectiveBooster; }
    // The tokens lying on the pitch, in the order they were dropped.
    std::vector<Booster*> tokens() const;
    SurfaceGrid& grid() { return _grid; }
    bool initialised() const { return _init; }
    SparkEngine* sparkController() const { return _sparks.get(); }

    Ground* ground;
    Team* team = nullptr;

  protected:
    virtual void triggerBooster();
    virtual void addBooster(const model::BoosterInfo& info);
    virtual void removeBooster(Booster& token);
    virtual void onBooster(Booster& token);
    virtual void onBoosterElapsed(Booster& token);
    virtual void onBoosterExhausted(Booster& token);

  private:
    void schedule();
    void spawn(const model::BoosterInfo& info, double x, double y);
    void cancelPending();
    void listen(Booster& token, const char* type);
    void unlisten(Booster& token, const char* type);

    std::vector<model::BoosterInfo> _boosterTypes;
    std::vector<Booster*> _effectiveBooster;
    SurfaceGrid _grid;
    bool _init = false;
    std::unique_ptr<SparkEngine> _sparks;
    struct Pending {
        int token;
        int id;
        uint64_t clock;
    };
    std::vector<Pending> _pending;
    int _nextToken = 0;
    struct Listening {
        Booster* token;
        const char* type;
        uint64_t id;
    };
    std::vector<Listening> _listening;
    bool _disposed = false;
};

}  // namespace gameplay

/*
 * Builds two real team objects on one pitch and steps them in a fixed order, with the choice of
 * players, formation and brain left to the test. The constructor fills in missing ids, creates the
 * shared ball, pitch and checker, then the two sides, and runs kickOff before the first frame.
 * After that the driver calls frame() on each stage frame, and a test can step in through
 * afterTeams, play() or the public members. Two runs can be compared by hash().
 */
#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrameDriver.h"  // same folder: benchmarks include this without the tests path
#include "ai/Map.h"
#include "gameplay/Ball.h"
#include "gameplay/Ground.h"
#include "gameplay/ITileMap.h"
#include "gameplay/Team.h"
#include "gameplay/ViewFactory.h"
#include "kw/utils/RandomSeed.h"
#include "model/FieldsGameData.h"
#include "model/GameData.h"
#include "model/GameSession.h"
#include "model/GameStats.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"
#include "physic/collision/CollisionChecker.h"

namespace enginetest {

// Empty ids are replaced by the match's defaults, for the players and the keeper separately. The
// brain is a borrowed pointer passed on to the side, so the test keeps it alive for as long as the
// match.
struct SideSetup {
    std::string formation = "4_triangle";
    std::vector<std::string> fieldIds;
    std::string keeperId;
    gameplay::ITeamAI* ai = nullptr;
};

// Scenario "two sides": a ball, a pitch with its tile map and two sides built as a match screen
// builds them (the top side as field 1 in the "other_player" kit, the bottom side as field 2),
// stepped in a match's frame order: the pitch, the top side, the bottom side, the collision pass,
// the tile map marked stale. `makeDown` may build the bottom side as another kind.
class TeamMatch {
  public:
    using DownFactory = std::function<std::unique_ptr<gameplay::Team>(
        gameplay::Ground&, physic::CollisionChecker&, const std::vector<const model::PlayerData*>&,
        const model::KeeperData&, const SideSetup&)>;

    TeamMatch(FrameDriver& driver, int32_t seed, SideSetup up = {}, SideSetup down = {},
              DownFactory makeDown = nullptr, int level = 1)
        : _driver(driver) {
        if (!model::GameData::initialised()) model::GameData::init();
        kw::RandomSeed::instance().init(seed);
        // The default line-ups use different records, 5 to 8 above and 1 to 4 below, so the two
        // sides share no player.
        if (up.fieldIds.empty()) up.fieldIds = {"amateur_5", "amateur_6", "amateur_7", "amateur_8"};
        if (up.keeperId.empty()) up.keeperId = "amateurk_2";
        if (down.fieldIds.empty()) down.fieldIds = {"amateur_1", "amateur_2", "amateur_3", "amateur_4"};
        if (down.keeperId.empty()) down.keeperId = "amateurk_1";
        session = std::make_unique<model::GameSession>(1, false, false);
        stats = std::make_unique<model::GameStats>(*session);
        ball = std::make_unique<gameplay::Ball>(gameplay::ViewFactory::ball(),
                                                gameplay::ViewFactory::ballShadow(), stats.get());
        ground = std::make_unique<gameplay::Ground>(*ball, std::vector<gameplay::View*>{},
                                                    model::FieldsGameData::getFieldDataByLevel(level), 4,
                                                    ai::Map::factory());
        // Has to follow the creation of the pitch and ball, because the bounds given to the
        // statistics are read from them.
        stats->registerGround(
            {ground->fieldHeight, ball->collisionRadius(), ground->body().left, ground->body().right});
        checker.addObject(ball.get());
        driver.juggler().add(ball.get());
        ball->reset();
        ball->translate(ground->fieldWidth / 2, ground->fieldHeight / 2);
        ground->addEventListener(gameplay::Ground::GOAL_SCORED_EVENT, [this](platform::Event&) { ++goals; });

        upRecords = records(up.fieldIds);
        downRecords = records(down.fieldIds);
        upKeeper = model::GameData::getKeeperById(up.keeperId);
        // The keeper ids must be known to GameData, since both results are dereferenced below.
        downKeeper = model::GameData::getKeeperById(down.keeperId);
        // The parameters up and down hide the members of the same name, so the constructor needs
        // this-> to reach the teams. Inside kickOff the plain names mean the members.
        this->up =
            std::make_unique<gameplay::Team>(gameplay::Team::UP_FIELD, *ground, "other_player", 4, checker,
                                             up.formation, upRecords, *upKeeper, false, up.ai);
        if (makeDown)
            this->down = makeDown(*ground, checker, downRecords, *downKeeper, down);
        else
            this->down =
                std::make_unique<gameplay::Team>(gameplay::Team::DOWN_FIELD, *ground, "player", 4, checker,
                                                 down.formation, downRecords, *downKeeper, false, down.ai);
        // Needs both sides in place, so it comes after the factory or default has built the bottom
        // one.
        kickOff();
        session->start();
        stats->resume();
        _step = driver.onMatchFrame([this] { frame(); });
    }
    ~TeamMatch() {
        _driver.removeMatchFrame(_step);
        // The sides are disposed while the pitch, ball and checker still exist, but the team
        // objects are freed only after the pitch. The frame step is removed before any of this, so
        // no frame can reach a side that is being taken down.
        up->dispose();
        down->dispose();
        _driver.juggler().remove(ball.get());
        checker.clear();
        ground->dispose();
        ground.reset();
        up.reset();
        down.reset();
        ball.reset();
        stats.reset();
        session->dispose();
        session.reset();
    }
    TeamMatch(const TeamMatch&) = delete;
    TeamMatch& operator=(const TeamMatch&) = delete;

    // What a match screen does at every kick-off.
    void kickOff() {
        // Both sides are initialised before either is told of its opponents, because each call
        // below reads the other side's players and formation. May be called again later; it does
        // not move the ball itself.
        up->init();
        down->init();
        up->setOpponents(down->allPlayers(), &down->playerToAI(), down->formation());
        down->setOpponents(up->allPlayers(), &up->playerToAI(), up->formation());
    }
    // A digest of the ball and every player's place and velocity, bit for bit.
    uint64_t hash() const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](double v) {
            uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            for (int i = 0; i < 8; ++i) {
                h ^= (bits >> (8 * i)) & 0xff;
                h *= 1099511628211ull;
            }
        };
        mix(ball->position().x);
        mix(ball->position().y);
        // Top side first, then the bottom, each in its own player order, so the same places held
        // by different players give a different digest. The ball counts by its x and y only; its
        // height is not mixed in.
        for (const auto* side : {up.get(), down.get()})
            for (gameplay::Player* p : side->allPlayers()) {
                mix(p->position().x);
                mix(p->position().y);
                mix(p->velocity().x);
                mix(p->velocity().y);
            }
        return h;
    }
    // The constructor does not do this, so a test that wants open play calls it after building the
    // match.
    void play() {
        up->behavior().submit("phase_play");
        down->behavior().submit("phase_play");
    }

    std::unique_ptr<model::GameSession> session;
    std::unique_ptr<model::GameStats> stats;
    std::unique_ptr<gameplay::Ball> ball;
    std::unique_ptr<gameplay::Ground> ground;
    physic::CollisionChecker checker;
    // Kept as members so that the lists handed to the sides last as long as the match; the records
    // themselves belong to GameData.
    std::vector<const model::PlayerData*> upRecords, downRecords;
    const model::KeeperData* upKeeper = nullptr;
    const model::KeeperData* downKeeper = nullptr;
    std::unique_ptr<gameplay::Team> up, down;
    // Runs after the sides' updates, before the collision pass.
    std::function<void()> afterTeams;
    // Only counted. frame() does not put the ball back after a goal, so a test that plays on
    // arranges the restart itself.
    int goals = 0;
    int64_t frameCount = 0;

  private:
    // Keeps the order of the ids, so the first id becomes the side's first record. Repeated ids
    // are not filtered out.
    static std::vector<const model::PlayerData*> records(const std::vector<std::string>& ids) {
        std::vector<const model::PlayerData*> out;
        for (const auto& id : ids) out.push_back(model::GameData::getPlayerById(id));
        return out;
    }
    void frame() {
        // Counted before the updates, so afterTeams sees 1 on the first frame.
        ++frameCount;
        ground->update();
        up->update();
        down->update();
        // Forces or positions changed here are seen by this frame's collision pass, but the sides
        // react to them only on the next frame.
        if (afterTeams) afterTeams();
        checker.update();
        // Done last, so the map stays valid for both sides during the frame and counts as out of
        // date when the next one begins.
        if (gameplay::ITileMap* map = ground->map()) map->setUpToDate(false);
    }

    FrameDriver& _driver;
    int _step = 0;
};

}  // namespace enginetest

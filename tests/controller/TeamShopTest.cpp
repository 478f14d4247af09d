/*
 * Tests of upgrading and hiring through TeamShop, run on the content and user that the base
 * fixture provides. The table tests rebuild the cache for every row, prepare one player and an
 * exact wallet, then compare the whole serialised profile before and after the call, so a refusal
 * must leave no trace and a purchase must take precisely its price. A recording ActionLogger
 * writes into the fixture's `events`, where the tests read what was reported. setWallet() belongs
 * at the end of the preparation, because it also empties that list.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "controller/ActionLogger.h"
#include "controller/TeamShop.h"
#include "model/ContentFixture.h"
#include "model/GameData.h"
#include "model/KeeperData.h"
#include "model/PlayerData.h"

using controller::TeamShop;
using Outcome = controller::TeamShop::Outcome;
using Skill = controller::TeamShop::Skill;

namespace {
// Holds a plain pointer to the test's vector, so the vector must outlive the logger;
// Shop::TearDown() sees to that by removing the logger first.
class Recorder : public controller::ActionLogger {
  public:
    explicit Recorder(std::vector<nlohmann::json>* log) : _log(log) {}

  protected:
    void internalLogEvent(const std::string& event, const nlohmann::json& params) override {
        // Name and parameters go into one object, so a test can read events[0]["params"]["price"]
        // directly.
        _log->push_back({{"event", event}, {"params", params}});
    }
    nlohmann::json context() override { return nlohmann::json::object(); }

  private:
    std::vector<nlohmann::json>* _log;
};

// The first hireable player of the table whose roles include `role`.
const model::BasePlayerData* hireable(unsigned role) {
    // Roles are bits, so a player with several roles matches on any one of them and table order
    // decides who is returned.
    for (auto* p : model::GameData::contractPlayers())
        if (p->role() & role) return p;
    // Only the hire outcome test checks for null; the other callers dereference the result at once
    // and rely on the table holding a forward.
    return nullptr;
}
}  // namespace

class Shop : public testsupport::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The logger is one shared instance, so the recorder is put in place for each test and
        // taken out again in TearDown().
        controller::ActionLogger::build(std::make_unique<Recorder>(&events));
    }
    void TearDown() override {
        // Has to happen while `events` still exists, since the recorder points into this fixture.
        controller::ActionLogger::resetInstance();
        ContentTest::TearDown();
    }
    // The user only offers increments, so each balance is moved by the difference: 500 held and
    // 300 wanted gives an increment of -200.
    void setWallet(int32_t gp, int32_t pp) {
        user().incrementGp(gp - user().gp());
        user().incrementPp(pp - user().pp());
        // Drops whatever the preparation logged, so a later count of one event means the purchase
        // alone.
        events.clear();
    }
    std::vector<nlohmann::json> events;
};

TEST_F(Shop, RowsLevelsAndPricesFollowTheRecords) {
    auto* striker = user().team()->player(1);
    ASSERT_FALSE(striker->isKeeper());
    EXPECT_EQ(TeamShop::rowsOf(*striker).size(), 5u);
    // A starter of the user's own team has the limited row, while a hireable player below has the
    // full one.
    EXPECT_EQ(TeamShop::rowLength(*striker), TeamShop::LIMITED_ROW);
    auto* keeper = user().team()->keeper();
    EXPECT_EQ(TeamShop::rowsOf(*keeper), (std::vector<Skill>{Skill::KeeperSpeed, Skill::KeeperReaction}));
    EXPECT_STREQ(TeamShop::labelOf(Skill::KeeperSpeed), "Speed");
    EXPECT_STREQ(TeamShop::labelOf(Skill::Shoot), "sHoot");
    EXPECT_EQ(TeamShop::rowLength(*hireable(model::BasePlayerData::ROLE_FORWARD)), TeamShop::FULL_ROW);

    // A level shown is cut (or rounded for the inverted stats) and prices the next step.
    auto probe = striker->clone();
    // The reference cast throws if the clone is not a field player. Working on a clone leaves the
    // team's own record as it was.
    auto& f = dynamic_cast<model::PlayerData&>(*probe);
    // 0.75 is 7.5 on the scale of ten and must show as 7; rounding would give 8.
    f.setShootForce(0.75);
    EXPECT_EQ(TeamShop::levelOf(f, Skill::Shoot), 7);
    f.setShootForce(0.35);
    EXPECT_EQ(TeamShop::levelOf(f, Skill::Shoot), 3);
    // The price is that of the step leaving level 3, the fourth entry of the shoot row.
    EXPECT_EQ(TeamShop::upgradePrice(f, Skill::Shoot), 8000);
    // Tenths have no exact binary form, so a bare cut could land one level low; these values must
    // come back as the level they were made from.
    for (int level : {1, 2, 5}) {
        f.setControlForce(level / 10.0);
        EXPECT_EQ(TeamShop::levelOf(f, Skill::Control), level);
    }
    f.setDefense(0.15);
    EXPECT_EQ(TeamShop::levelOf(f, Skill::Defense), 1);
    // Level 7 is the end of the limited row, so there is no next step and the price is -1.
    f.setStrength(0.7);
    EXPECT_EQ(TeamShop::upgradePrice(f, Skill::Strength), -1);
}

// Each row runs checkUpgrade() and then upgrade() on the same state and expects the same outcome
// from both.
TEST_F(Shop, UpgradeOutcomesWithTheProfileBeforeAndAfter) {
    struct Case {
        const char* what;
        int slot;  // in the user's team; -1: a hireable player the user does not own
        Skill skill;
        double stat;  // set before the purchase
        // Added to the price of the next step to make the wallet: 0 is exactly enough, -1 is one
        // coin short.
        int32_t coinsOverPrice;
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"coins equal to the price", 1, Skill::Shoot, 0.3, 0, Outcome::Done},
        {"coins above the price", 2, Skill::Speed, 0.1, 500, Outcome::Done},
        {"one coin short", 1, Skill::Shoot, 0.3, -1, Outcome::TooFewCoins},
        {"an amateur at 7 is full", 3, Skill::Strength, 0.7, 1000000, Outcome::AtTop},
        {"the keeper's reaction", 0, Skill::KeeperReaction, 0.2, 0, Outcome::Done},
        {"the keeper's speed, short", 0, Skill::KeeperSpeed, 0.4, -10, Outcome::TooFewCoins},
        {"not the user's player", -1, Skill::Shoot, 0.3, 1000000, Outcome::NotOwned},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh profile for each row; otherwise the levels and coins of an earlier purchase
        // would carry over.
        model::Cache::resetForTests();
        model::Cache::instance().init(nullptr, FORMAT_VERSION);
        // The player is looked up again after the reset, never kept from the row before. Slot 0 is
        // the keeper.
        model::BasePlayerData* p = c.slot >= 0 ? user().team()->player(static_cast<size_t>(c.slot))
                                               : model::GameData::contractPlayers().front();
        // A player from the contract table is cloned so that setting his stat does not edit the
        // shared table; `own` keeps the clone alive until the end of the row.
        auto own = c.slot >= 0 ? nullptr : p->clone();
        if (own) p = own.get();
        // Keepers and field players keep their stats in different types, so the setter depends on
        // the record's real type.
        if (auto* k = dynamic_cast<model::KeeperData*>(p)) {
            if (c.skill == Skill::KeeperSpeed) k->setSpeed(c.stat);
            if (c.skill == Skill::KeeperReaction) k->setDiveReaction(c.stat);
        } else {
            auto& f = dynamic_cast<model::PlayerData&>(*p);
            if (c.skill == Skill::Shoot) f.setShootForce(c.stat);
            if (c.skill == Skill::Speed) f.setRunForce(c.stat);
            if (c.skill == Skill::Strength) f.setStrength(c.stat);
        }
        const int level = TeamShop::levelOf(*p, c.skill);
        // A level at the end of the row has no price and counts as 0 here: strength 0.7 is level
        // 7, so that wallet is 0 + 1000000. The clamp keeps a negative level from becoming a huge
        // index.
        const int32_t price = std::max(0, level) < TeamShop::rowLength(*p)
                                  ? TeamShop::pricesOf(c.skill)[static_cast<size_t>(std::max(0, level))]
                                  : 0;
        // With shoot at 0.3 the level is 3 and the price 8000, so -1 over the price leaves 7999
        // coins. The 77 cash is there to show that an upgrade leaves it alone.
        setWallet(price + c.coinsOverPrice, 77);
        const auto before = user().toObject();
        const auto teamBefore = user().team()->toObject();
        EXPECT_EQ(TeamShop::checkUpgrade(user(), *p, c.skill), c.outcome);
        EXPECT_EQ(user().toObject(), before) << "a check changes nothing";
        EXPECT_EQ(TeamShop::upgrade(user(), *p, c.skill), c.outcome);
        if (c.outcome == Outcome::Done) {
            EXPECT_EQ(user().gp(), c.coinsOverPrice);
            EXPECT_EQ(user().pp(), 77);
            // `level` was read before the purchase, so this proves a rise of exactly one step.
            EXPECT_EQ(TeamShop::levelOf(*p, c.skill), level + 1);
            // The saved team carries the raised record.
            EXPECT_NE(user().team()->toObject(), teamBefore);
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0]["event"], "player_inc_stat");
            EXPECT_EQ(events[0]["params"]["stat_name"], TeamShop::statNameOf(c.skill));
            EXPECT_EQ(events[0]["params"]["price"], price);
            EXPECT_EQ(events[0]["params"]["player_name"], p->name());
        } else {
            EXPECT_EQ(user().toObject(), before);
            EXPECT_EQ(TeamShop::levelOf(*p, c.skill), level);
            EXPECT_TRUE(events.empty());
            // A refusal must also come with a text to show.
            EXPECT_STRNE(TeamShop::reasonOf(c.outcome), "");
        }
    }
}

// Slot 2 is named in every call, so the tests know which starter has to make way.
TEST_F(Shop, HireOutcomesWithTheProfileBeforeAndAfter) {
    const model::BasePlayerData* forward = hireable(model::BasePlayerData::ROLE_FORWARD);
    ASSERT_NE(forward, nullptr);
    ASSERT_GT(forward->price(), 0);
    struct Case {
        const char* what;
        unsigned level;
        // Added to the forward's price to make the cash; the coins are fixed at 1234 and must not
        // move.
        int32_t cashOverPrice;
        bool ownedBefore;
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"cash equal to the price", 40, 0, false, Outcome::Done},
        {"cash above the price", 40, 250, false, Outcome::Done},
        {"one cash short", 40, -1, false, Outcome::TooFewCash},
        {"still locked", 1, 100000, false, Outcome::Locked},
        {"already in the team", 40, 100000, true, Outcome::AlreadyOwned},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model::Cache::resetForTests();
        model::Cache::instance().init(nullptr, FORMAT_VERSION);
        user().setLevel(c.level);
        // Puts the forward into the team without a purchase. This must come before setWallet(),
        // which clears the log, and before the snapshot.
        if (c.ownedBefore) user().team()->substitute(*forward, 2);
        setWallet(1234, forward->price() + c.cashOverPrice);
        const auto before = user().toObject();
        const auto idsBefore = user().team()->playerIds();
        EXPECT_EQ(TeamShop::hire(user(), *forward, 2), c.outcome);
        if (c.outcome == Outcome::Done) {
            EXPECT_EQ(user().pp(), c.cashOverPrice);
            EXPECT_EQ(user().gp(), 1234);
            EXPECT_EQ(user().team()->playerIds()[2], forward->id());
            // The starter he replaced sits on the bench.
            EXPECT_EQ(user().team()->playerIds().back(), idsBefore[2]);
            EXPECT_EQ(user().playersHired(), 1);
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0]["event"], "hire_player_manage");
            EXPECT_EQ(events[0]["params"]["player_name"], forward->name());
        } else {
            EXPECT_EQ(user().toObject(), before);
            // Holds for the already owned row too: the substitution made above must not count as a
            // hire.
            EXPECT_EQ(user().playersHired(), 0);
            EXPECT_TRUE(events.empty());
        }
    }
}

TEST_F(Shop, AHireWithoutASlotReplacesTheStarterOfHisRole) {
    user().setLevel(40);
    const model::BasePlayerData* forward = hireable(model::BasePlayerData::ROLE_FORWARD);
    setWallet(0, forward->price());
    // A copy, so the hire cannot change the list it is compared with.
    auto starters = user().team()->playerIds();
    ASSERT_EQ(TeamShop::hire(user(), *forward), Outcome::Done);
    const auto& after = user().team()->playerIds();
    ASSERT_EQ(after.size(), starters.size() + 1);
    int changed = 0;
    // The first five entries are the starters and the bench follows. Which of them gives way is
    // left open, but it must be exactly one, and his id must be the one added at the end.
    for (size_t i = 0; i < 5; ++i)
        if (after[i] != starters[i]) {
            ++changed;
            EXPECT_EQ(after[i], forward->id());
            EXPECT_EQ(after.back(), starters[i]);
        }
    EXPECT_EQ(changed, 1);
}

// Every step of every row, as the price tables list them: a changed price fails here by its row.
TEST_F(Shop, EveryRowPricesItsTenSteps) {
    using Prices = std::array<int, 10>;
    // Three skills share this row and two share the next, which is three quarters of it at every
    // step: 2000 against 1500, 160000 against 120000.
    const Prices control = {2000, 4000, 8000, 16000, 32000, 48000, 60000, 80000, 120000, 160000};
    const Prices defense = {1500, 3000, 6000, 12000, 24000, 36000, 45000, 60000, 90000, 120000};
    const std::vector<std::pair<Skill, Prices>> rows = {
        {Skill::Shoot, {1000, 2000, 4000, 8000, 16000, 24000, 30000, 40000, 60000, 80000}},
        {Skill::Speed, {2500, 5000, 10000, 20000, 40000, 60000, 75000, 100000, 150000, 200000}},
        {Skill::Control, control},
        {Skill::Strength, control},
        {Skill::KeeperReaction, control},
        {Skill::Defense, defense},
        {Skill::KeeperSpeed, defense},
    };
    // Seven rows of ten steps must add up to 70, so a row dropped from the list is noticed.
    size_t steps = 0;
    for (const auto& [skill, prices] : rows)
        for (int level = 0; level < 10; ++level, ++steps) {
            EXPECT_EQ(TeamShop::pricesOf(skill)[static_cast<size_t>(level)],
                      prices[static_cast<size_t>(level)])
                << TeamShop::statNameOf(skill) << " " << level;
            // The same price must come out when asked by step; false in the third field selects
            // the full row, so levels 7 to 9 have a price as well.
            EXPECT_EQ(TeamShop::priceOf({skill, level, false}), prices[static_cast<size_t>(level)]);
        }
    EXPECT_EQ(steps, 70u);
    // An amateur's row stops at 7, a hireable or cup player's at 10.
    EXPECT_EQ(TeamShop::priceOf({Skill::Shoot, 7, true}), -1);
    // Level 9 is the last step on sale, and level 10 has nothing above it.
    EXPECT_EQ(TeamShop::priceOf({Skill::Shoot, 9, false}), 80000);
    EXPECT_EQ(TeamShop::priceOf({Skill::Shoot, 10, false}), -1);
}

// A step bought from a drawing that no longer matches the record changes nothing and costs nothing:
// another row than the record's (a keeper's row on a field player), or a level it has left.
TEST_F(Shop, AStepThatIsNotTheRecordsIsStaleAndFree) {
    auto* field = user().team()->player(1);
    setWallet(1000000, 0);
    const auto before = user().toObject();
    EXPECT_EQ(TeamShop::upgrade(user(), *field, {Skill::KeeperSpeed, 0, true}), Outcome::Stale);
    // Read from the record, so that level + 1 is certainly wrong and `level` certainly right.
    const int level = TeamShop::levelOf(*field, Skill::Shoot);
    EXPECT_EQ(TeamShop::upgrade(user(), *field, {Skill::Shoot, level + 1, true}), Outcome::Stale);
    EXPECT_EQ(user().toObject(), before);
    EXPECT_EQ(TeamShop::upgrade(user(), *field, {Skill::Shoot, level, true}), Outcome::Done);
    // The first purchase raised the record to level + 1, so the identical step no longer fits it.
    EXPECT_EQ(TeamShop::upgrade(user(), *field, {Skill::Shoot, level, true}), Outcome::Stale)
        << "a second Ok of the same drawing";
    // One price is gone after four attempts, because the three stale ones were free.
    EXPECT_EQ(user().gp(), 1000000 - TeamShop::pricesOf(Skill::Shoot)[static_cast<size_t>(level)]);
}

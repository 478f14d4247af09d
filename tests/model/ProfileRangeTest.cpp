#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/ContentFixture.h"
#include "model/GameData.h"

namespace {
class ProfileRanges : public testsupport::ContentTest {};
}  // namespace

// Stored values that no play can make keep the values they had: a balance below 0 (callers test the
// balance before spending), a player's height outside every table's (a keeper's decides his catches).
TEST_F(ProfileRanges, ANegativeBalanceOrAnOutlandishHeightIsRefused) {
    const auto [low, high] = model::GameData::heightRange();
    ASSERT_LT(low, high);
    const double keeperHeight = user().team()->player(0)->height();
    for (double height : {500.0, -5.0, high + 1, low - 1}) {
        SCOPED_TRACE(height);
        nlohmann::json team = nlohmann::json(user().team()->toObject());
        team["custom_players"][0]["height"] = height;
        user().fromObject({{"gp", -1}, {"pp", -7}, {"team", team.dump()}});
        EXPECT_EQ(user().gp(), 0);
        EXPECT_EQ(user().pp(), 0);
        EXPECT_EQ(user().team()->player(0)->height(), keeperHeight);
        EXPECT_EQ(nlohmann::json(user().toObject())["gp"], 0) << "and is not written back";
    }
    nlohmann::json team = nlohmann::json(user().team()->toObject());
    team["custom_players"][0]["height"] = high;
    user().fromObject({{"gp", 5}, {"team", team.dump()}});
    EXPECT_EQ(user().gp(), 5);
    EXPECT_EQ(user().team()->player(0)->height(), high) << "the tables' tallest is a height";
}

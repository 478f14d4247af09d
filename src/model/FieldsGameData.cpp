/*
 * Holds the pitches of the story levels and of the special steps in two tables, where a row's
 * position alone decides which level or step it serves. The story table fills itself on first use,
 * but the special one stays empty until build() has run. Lookups turn a number counted from 1 into
 * an index and hold numbers past the end at the last row. The cap functions go the other way, from
 * a pitch name to the first story level that uses it.
 */
#include "model/FieldsGameData.h"

#include <algorithm>

namespace model {

namespace {
// Shared by build(), which fills it, and the readers below; being a function-local static, it
// exists from the first call whichever of them comes first.
std::vector<FieldData>& specials() {
    static std::vector<FieldData> s;
    return s;
}
}  // namespace

// Row i serves level i + 1, so inserting or removing a row moves every later level to another
// pitch and can change what getCap() returns. After the name and the three art keys, the numbers
// are post margin, left, top, width, height and the two offsets.
const std::vector<FieldData>& FieldsGameData::fieldDatas() {
    // Rows that share a name may still differ: "USA-02" has left 150, top 260 and height 2738 at
    // level 13, but 140, 240 and 2750 at level 18, and "Zombie-03" changes its icon at level 40. A
    // correction to one row therefore does not reach the others, and a name is not enough to find
    // a pitch's measures.
    static const std::vector<FieldData> f{
        {"Russia-01", "russia_2_bg", "russia_2_goal", "russiaField2", 40, 132, 244, 1370, 2748, 320,
         320},  // level 1
        {"Russia-02", "russia_1_bg", "russia_1_goal", "russiaField1", 40, 140, 240, 1370, 2748, 320,
         320},  // level 2
        {"Russia-01", "russia_2_bg", "russia_2_goal", "russiaField2", 40, 132, 244, 1370, 2748, 320,
         320},  // level 3
        {"Russia-01", "russia_2_bg", "russia_2_goal", "russiaField2", 40, 132, 244, 1370, 2748, 320,
         320},  // level 4
        {"Russia-03", "russia_3_bg", "russia_3_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320,
         320},  // level 5
        {"Russia-02", "russia_1_bg", "russia_1_goal", "russiaField1", 40, 140, 240, 1370, 2748, 320,
         320},  // level 6
        {"Russia-01", "russia_2_bg", "russia_2_goal", "russiaField2", 40, 132, 244, 1370, 2748, 320,
         320},  // level 7
        {"Russia-02", "russia_1_bg", "russia_1_goal", "russiaField1", 40, 140, 240, 1370, 2748, 320,
         320},  // level 8
        {"Russia-03", "russia_3_bg", "russia_3_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320,
         320},  // level 9
        {"Russia-04", "russia_4_bg", "russia_4_goal", "russiaField10", 80, 140, 240, 1370, 2748, 320,
         320},                                                                                     // level 10
        {"USA-01", "us_1_bg", "us_1_goal", "russiaField4", 80, 140, 240, 1370, 2750, 320, 320},    // level 11
        {"USA-01", "us_1_bg", "us_1_goal", "russiaField4", 80, 140, 240, 1370, 2750, 320, 320},    // level 12
        {"USA-02", "us_3_bg", "us_3_goal", "russiaField8", 40, 150, 260, 1370, 2738, 320, 320},    // level 13
        {"USA-02", "us_3_bg", "us_3_goal", "russiaField8", 40, 150, 260, 1370, 2738, 320, 320},    // level 14
        {"USA-01", "us_1_bg", "us_1_goal", "russiaField4", 80, 140, 240, 1370, 2750, 320, 320},    // level 15
        {"USA-02", "us_3_bg", "us_3_goal", "russiaField8", 40, 150, 260, 1370, 2738, 320, 320},    // level 16
        {"USA-01", "us_1_bg", "us_1_goal", "russiaField4", 80, 140, 240, 1370, 2750, 320, 320},    // level 17
        {"USA-02", "us_3_bg", "us_3_goal", "russiaField8", 40, 140, 240, 1370, 2750, 320, 320},    // level 18
        {"USA-02", "us_3_bg", "us_3_goal", "russiaField8", 40, 140, 240, 1370, 2750, 320, 320},    // level 19
        {"USA-03", "us_4_bg", "us_4_goal", "russiaField9", 40, 110, 240, 1370, 2754, 320, 320},    // level 20
        {"Qatar-01", "qt_1_bg", "qt_1_goal", "russiaField7", 40, 98, 250, 1370, 2750, 320, 320},   // level 21
        {"Qatar-02", "qt_2_bg", "qt_2_goal", "russiaField7", 40, 100, 250, 1370, 2748, 320, 320},  // level 22
        {"Qatar-01", "qt_1_bg", "qt_1_goal", "russiaField7", 40, 98, 250, 1370, 2750, 320, 320},   // level 23
        {"Qatar-01", "qt_1_bg", "qt_1_goal", "russiaField7", 40, 98, 250, 1370, 2750, 320, 320},   // level 24
        {"Qatar-02", "qt_2_bg", "qt_2_goal", "russiaField7", 40, 100, 250, 1370, 2748, 320, 320},  // level 25
        {"Qatar-02", "qt_2_bg", "qt_2_goal", "russiaField7", 40, 100, 250, 1370, 2748, 320, 320},  // level 26
        {"Qatar-01", "qt_1_bg", "qt_1_goal", "russiaField7", 40, 98, 250, 1370, 2750, 320, 320},   // level 27
        {"Qatar-02", "qt_2_bg", "qt_2_goal", "russiaField7", 40, 100, 250, 1370, 2750, 320, 320},  // level 28
        {"Qatar-02", "qt_2_bg", "qt_2_goal", "russiaField7", 40, 100, 250, 1370, 2750, 320, 320},  // level 29
        {"Qatar-03", "qt_4_bg", "qt_4_goal", "russiaField10", 40, 110, 236, 1370, 2778, 320,
         320},  // level 30
        {"Zombie-01", "zb_1_bg", "zb_1_goal", "russiaField7", 40, 140, 240, 1370, 2748, 320,
         320},  // level 31
        {"Zombie-02", "zb_2_bg", "zb_2_goal", "russiaField7", 80, 140, 240, 1370, 2750, 320,
         320},                                                                                     // level 32
        {"Zombie-03", "zb_3_bg", "zb_3_goal", "russiaField7", 40, 98, 250, 1370, 2750, 320, 320},  // level 33
        {"Zombie-01", "zb_1_bg", "zb_1_goal", "russiaField7", 40, 140, 240, 1370, 2748, 320,
         320},                                                                                     // level 34
        {"Zombie-03", "zb_3_bg", "zb_3_goal", "russiaField7", 40, 98, 250, 1370, 2750, 320, 320},  // level 35
        {"Zombie-02", "zb_2_bg", "zb_2_goal", "russiaField7", 80, 140, 240, 1370, 2750, 320,
         320},  // level 36
        {"Zombie-01", "zb_1_bg", "zb_1_goal", "russiaField7", 40, 140, 240, 1370, 2748, 320,
         320},                                                                                     // level 37
        {"Zombie-03", "zb_3_bg", "zb_3_goal", "russiaField7", 40, 98, 250, 1370, 2750, 320, 320},  // level 38
        {"Zombie-02", "zb_2_bg", "zb_2_goal", "russiaField7", 80, 140, 240, 1370, 2750, 320,
         320},  // level 39
        {"Zombie-03", "zb_3_bg", "zb_3_goal", "russiaField10", 40, 98, 250, 1370, 2750, 320,
         320},  // level 40
    };
    return f;
}

// Gives an empty list before build(). The reference is to the shared table itself, so one taken
// early sees the rows once they are added.
const std::vector<FieldData>& FieldsGameData::specialFieldDatas() {
    return specials();
}

void FieldsGameData::build() {
    auto& s = specials();
    // Makes repeated calls harmless, and keeps the pointers given out by
    // getSpecialFieldDataByStep() valid, since refilling the vector would replace its rows.
    if (!s.empty()) return;
    // Row i serves step i + 1, in the same column order as the story table. Pitches come back at
    // later steps, so "Robot-01" stands at steps 1, 2 and 17, each time as a full row of its own.
    s = {
        {"Robot-01", "rb_1_bg", "rb_1_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 1
        {"Robot-01", "rb_1_bg", "rb_1_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 2
        {"Robot-08", "rb_8_bg", "rb_8_goal", "russiaField9", 40, 110, 240, 1370, 2754, 320, 320},  // step 3
        {"Robot-08", "rb_8_bg", "rb_8_goal", "russiaField9", 40, 110, 240, 1370, 2754, 320, 320},  // step 4
        {"Robot-03", "rb_3_bg", "rb_3_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 5
        {"Robot-04", "rb_4_bg", "rb_4_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 6
        {"Robot-04", "rb_4_bg", "rb_4_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 7
        {"Robot-05", "rb_5_bg", "rb_5_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 8
        {"Robot-05", "rb_5_bg", "rb_5_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 9
        {"Robot-06", "rb_6_bg", "rb_6_goal", "russiaField9", 40, 110, 240, 1370, 2754, 320, 320},  // step 10
        {"Robot-07", "rb_7_bg", "rb_7_goal", "russiaField9", 40, 110, 240, 1370, 2754, 320, 320},  // step 11
        {"Robot-07", "rb_7_bg", "rb_7_goal", "russiaField9", 40, 110, 240, 1370, 2754, 320, 320},  // step 12
        {"Robot-08", "rb_8_bg", "rb_8_goal", "russiaField9", 40, 110, 240, 1370, 2754, 320, 320},  // step 13
        {"Robot-08", "rb_8_bg", "rb_8_goal", "russiaField9", 40, 110, 240, 1370, 2754, 320, 320},  // step 14
        {"Robot-04", "rb_4_bg", "rb_4_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 15
        {"Robot-05", "rb_5_bg", "rb_5_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 16
        {"Robot-01", "rb_1_bg", "rb_1_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 17
        {"Robot-04", "rb_4_bg", "rb_4_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 18
        {"Robot-03", "rb_3_bg", "rb_3_goal", "russiaField8", 50, 136, 244, 1370, 2750, 320, 320},  // step 19
        {"Robot-06", "rb_6_bg", "rb_6_goal", "russiaField9", 40, 110, 240, 1370, 2754, 320, 320},  // step 20
    };
}

// Always finds a pitch for the levels around the table: level 0 gives index -1, raised to 0, and
// level 45 gives 44, lowered to 39, the pitch of level 40. The size is cast to int so that the
// comparison with a negative index stays signed.
const FieldData& FieldsGameData::getFieldDataByLevel(int level) {
    const auto& f = fieldDatas();
    // Below 1 has no pitch of its own; the first one is the safe answer.
    int i = std::clamp(level - 1, 0, static_cast<int>(f.size()) - 1);
    return f[static_cast<size_t>(i)];
}

// Unlike the story lookup, this one can return null: before build(), or for a step below 1. Steps
// past the end share the last pitch, so step 25 gives min(24, 19) = 19, the row of step 20. The
// pointer refers into the shared table and is not the caller's to delete.
const FieldData* FieldsGameData::getSpecialFieldDataByStep(int step) {
    const auto& s = specials();
    if (s.empty() || step < 1) return nullptr;
    int i = std::min(step - 1, static_cast<int>(s.size()) - 1);
    return &s[static_cast<size_t>(i)];
}

// True from the first level that uses the pitch onwards. "USA-02" first appears at level 13, so
// level 12 gives false and level 13 gives true. The test for 0 is needed because an unknown name
// would otherwise count as reached at every level from 0 up.
bool FieldsGameData::isCapReached(const std::string& mapName, int level) {
    int cap = getCap(mapName);
    return cap != 0 && cap <= level;
}

// Returns the first level whose pitch has this exact name, or 0 when there is none. "Qatar-03"
// sits at index 29 and gives 30. The special table is not searched, so "Robot-01" gives 0.
int FieldsGameData::getCap(const std::string& mapName) {
    const auto& f = fieldDatas();
    // Going from the front makes the earliest use win: "Russia-01" gives 1, though levels 3, 4 and
    // 7 have it too.
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i].name == mapName) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace model

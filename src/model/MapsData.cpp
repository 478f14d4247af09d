/*
 * Keeps the fixed map tables and turns level, step and page numbers into pointers into them. The
 * tables are function-local statics, built on first call and const afterwards, so a returned
 * pointer stays valid while the program runs. The step lookups go through the page lookups and
 * pass on their nullptr for a page outside the table.
 */
#include "model/MapsData.h"

#include <algorithm>

namespace model {

// Page order is level order: the eight pages of five points cover level indices 0 to 39, so a page
// inserted in the middle moves the levels after it. Keep five points on each page, as
// storyStepPoint indexes them unchecked.
const std::vector<Map>& MapsData::maps() {
    static const std::vector<Map> m{
        {{"russia1"}, {{220, 169}, {155, 409}, {485, 394}, {685, 175}, {723, 480}}},
        {{"russia2", "russia2Unlocked"}, {{270, 495}, {430, 354}, {310, 214}, {610, 214}, {745, 415}}},
        {{"us1"}, {{220, 480}, {409, 409}, {245, 240}, {625, 145}, {703, 400}}},
        {{"us2", "us2Unlocked"}, {{40, 300}, {590, 214}, {270, 384}, {490, 514}, {840, 390}}},
        {{"qt1"}, {{225, 220}, {220, 480}, {340, 300}, {723, 250}, {970, 165}}},
        {{"qt2", "qt2Unlocked", "qt2Unlocked2"},
         {{-150, 354}, {110, 474}, {310, 214}, {640, 300}, {1220, 330}}},
        {{"zombie1"}, {{210, 169}, {155, 409}, {485, 394}, {685, 165}, {753, 510}}},
        {{"zombie2", "zombie2Unlocked"}, {{270, 495}, {430, 354}, {290, 224}, {610, 214}, {815, 435}}}};
    return m;
}

const std::vector<Map>& MapsData::mapsAltern() {
    static const std::vector<Map> m{
        {{"robot1"}, {{423, 498}, {303, 351}, {489, 210}, {696, 174}, {903, 417}}},
        {{"robot1"}, {{393, 477}, {297, 279}, {561, 177}, {771, 306}, {1002, 210}}},
        {{"robot1"}, {{453, 447}, {303, 291}, {579, 183}, {786, 363}, {1002, 174}}},
        {{"robot1"}, {{408, 438}, {243, 321}, {489, 183}, {702, 336}, {834, 447}}}};
    return m;
}

const std::vector<MapPoint>& MapsData::asteroidsPosition() {
    static const std::vector<MapPoint> p{{230, 180}, {85, 145}, {150, 70}, {300, 79}, {394, 160}};
    return p;
}

const Map* MapsData::getMapAt(int index) {
    return index >= 0 && static_cast<size_t>(index) < maps().size() ? &maps()[static_cast<size_t>(index)]
                                                                    : nullptr;
}

const Map* MapsData::getMapAlternAt(int index) {
    return index >= 0 && static_cast<size_t>(index) < mapsAltern().size()
               ? &mapsAltern()[static_cast<size_t>(index)]
               : nullptr;
}

// Numbers outside 1 to 20 fall back to the first picture: 0 and 21 both give "asteroid_robot1".
ArtRef MapsData::asteroidsAsset(int index) {
    if (index < 1 || index > 20) index = 1;
    return "asteroid_robot" + std::to_string(index);
}

// The sign is tested before dividing because -1 / 5 is 0 in C++, which would find the first page
// and then index it with -1. Level index 7 gives page 1, point 2: {310, 214}.
const MapPoint* MapsData::storyStepPoint(int levelIndex) {
    if (levelIndex < 0) return nullptr;
    const Map* page = getMapAt(levelIndex / 5);
    return page ? &page->positions[static_cast<size_t>(levelIndex % 5)] : nullptr;
}

const MapPoint* MapsData::specialStepPoint(int step) {
    if (step < 1) return nullptr;
    const Map* page = getMapAlternAt((step - 1) / 5);
    return page ? &page->positions[static_cast<size_t>((step - 1) % 5)] : nullptr;
}

// With three variants and a world end of 29, opening at 27 gives 3 - 2 = 1, and opening at 29
// gives 3, held to 2. If the user is already at 30, opening at 27 counts as 29 and also gives 2.
// The inner max keeps the clamp bounds in order for a page with no variants.
size_t MapsData::backgroundVariant(const Map& page, int worldEndIndex, int openedIndex, int userIndex) {
    int n = static_cast<int>(page.classInstances.size());
    int shown = openedIndex < userIndex ? worldEndIndex : openedIndex;
    int variant = n - (worldEndIndex - shown);
    return static_cast<size_t>(std::clamp(variant, 0, std::max(0, n - 1)));
}

ArtRef MapsData::russiaField(int n) {
    return "russiaField" + std::to_string(n);
}

}  // namespace model

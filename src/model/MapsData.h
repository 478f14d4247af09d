#pragma once
#include <string>
#include <vector>

#include "model/PlayerAssetsData.h"
#include "model/World.h"

namespace model {

// One page of the story or robot-world map: its background variants and its five step points.
struct Map {
    std::vector<ArtRef> classInstances;
    std::vector<MapPoint> positions;
};

// The career's map art: the story and robot-world pages, the asteroids and the pitch icons.
class MapsData {
  public:
    static const std::vector<Map>& maps();
    static const std::vector<Map>& mapsAltern();
    static const std::vector<MapPoint>& asteroidsPosition();
    static const Map* getMapAt(int index);
    static const Map* getMapAlternAt(int index);
    static ArtRef asteroidsAsset(int index);

    // Where a step sits: story level index i on page i / 5 at point i mod 5; special step s (1-20)
    // on special page (s - 1) / 5 at point (s - 1) mod 5. nullptr outside the pages.
    static const MapPoint* storyStepPoint(int levelIndex);
    static const MapPoint* specialStepPoint(int step);
    // The background a story page shows: of its n variants, n - (e - c) held to 0..n-1, where e is
    // the world's last level index and c the index the map is opened at, or e when that index is
    // below the user's level index.
    static size_t backgroundVariant(const Map& page, int worldEndIndex, int openedIndex, int userIndex);
    // The pitch icons russiaField1 … russiaField10.
    static ArtRef russiaField(int n);
    static constexpr const char* asteroid_robot_dot = "asteroid_robot_dot";
};

}  // namespace model

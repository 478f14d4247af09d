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
    // The pitch icons russiaField1 … russiaField10.
    static ArtRef russiaField(int n);
    static constexpr const char* asteroid_robot_dot = "asteroid_robot_dot";
};

}  // namespace model

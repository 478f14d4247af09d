#pragma once
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/ColorTransform.h"

namespace model {

// One kit colour: a colour transform applied to mid-grey kit art.
class TeamColor {
  public:
    double redM = 1, greenM = 1, blueM = 1;
    double redO = 0, greenO = 0, blueO = 0;

    TeamColor() = default;
    TeamColor(double redM, double greenM, double blueM, double redO, double greenO, double blueO);

    // A missing key leaves a field that is not a number.
    static TeamColor fromObject(const nlohmann::json& o);
    nlohmann::ordered_json toObject() const;
    ColorTransform toColorTransform() const;

    // One constructor argument for a kit given as 0xRRGGBB; `need` is a channel word such as "redO".
    static double getSpecific(uint32_t value, std::string_view need);
    // The colour that maps mid-grey art onto exactly `value`.
    static TeamColor fromPacked(uint32_t value);

    // What a full-intensity pixel becomes, fraction dropped.
    int red() const;
    int green() const;
    int blue() const;
    uint32_t valueOf() const;

    // Close enough that two teams would be hard to tell apart.
    bool same(const TeamColor& other) const;
    bool exactlySame(const TeamColor& other) const;
    uint32_t transformColor(uint32_t src) const;
};

}  // namespace model

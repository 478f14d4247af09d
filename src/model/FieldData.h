/*
 * Describes a pitch as plain data that tables can fill row by row, with the common measures as
 * defaults.
 */
#pragma once
#include <string>

#include "model/PlayerAssetsData.h"

namespace model {

// One pitch: its art and the measures of its playing area in pitch units.
struct FieldData {
    std::string name;
    ArtRef bgClass;
    ArtRef goalClass;
    ArtRef icoClass;
    double postMargin = 40;
    double left = 140;
    double top = 240;
    int width = 1370;
    int height = 2748;
    double fieldOffsetX = 320;
    double fieldOffsetY = 320;

    // Sets every field, so these defaults win over the ones beside the members; a new standard
    // measure has to be changed here. Inside the parentheses the names mean the parameters, so the
    // moves empty the arguments.
    FieldData(std::string name, ArtRef bgClass, ArtRef goalClass, ArtRef icoClass, double postMargin = 40,
              double left = 140, double top = 240, int width = 1370, int height = 2748,
              double fieldOffsetX = 320, double fieldOffsetY = 320)
        : name(std::move(name)),
          bgClass(std::move(bgClass)),
          goalClass(std::move(goalClass)),
          icoClass(std::move(icoClass)),
          postMargin(postMargin),
          left(left),
          top(top),
          width(width),
          height(height),
          fieldOffsetX(fieldOffsetX),
          fieldOffsetY(fieldOffsetY) {}
};

}  // namespace model

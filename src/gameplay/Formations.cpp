/*
 * Fills a table of formations in the constructor and hands them out by id. Each row of numbers
 * becomes a Slot, make turns a list of slots into a Formation of Position objects, and the result
 * goes into the map under its id. Lookups only read the map, and the pointers they return belong
 * to the table that gave them.
 */
#include "gameplay/Formations.h"

namespace gameplay {

namespace {
// One table row: four x, y pairs in the order point, offensive, defensive, manage, then the role.
// The fields are filled by place, so two swapped numbers would still compile.
struct Slot {
    double px, py, ox, oy, dx, dy, mx, my;
    unsigned role;
};

// Keeps the order of the rows, so moving a row in a table gives its slot to another field player.
Formation make(std::initializer_list<Slot> slots) {
    Formation f;
    for (const Slot& s : slots)
        f.positions.emplace_back(math::Vector2D(s.px, s.py), math::Vector2D(s.ox, s.oy),
                                 math::Vector2D(s.dx, s.dy), math::Vector2D(s.mx, s.my), s.role);
    return f;
}

constexpr unsigned F = Position::OFFENSIVE_ROLE;
constexpr unsigned D = Position::DEFENSIVE_ROLE;
constexpr unsigned M = Position::MIDDLE_ROLE;
}  // namespace

Formations::Formations() {
    // point, offensive, defensive, manage, role
    _formations.emplace(FOUR_SQUARE, make({
                                         {0.25, 0.35, 0.25, 0.15, 0.25, 0.65, 1, 0.8, F},
                                         {0.75, 0.45, 0.75, 0.25, 0.75, 0.7, 0.3, 1, F},
                                         {0.4, 0.85, 0.4, 0.6, 0.45, 0.8, 1, 0, D},
                                         {0.6, 0.85, 0.6, 0.6, 0.55, 0.8, 0.3, 0.2, D},
                                     }));
    // The second row, for example, gives point (0.5, 0.25), offensive (0.5, 0.22), defensive (0.5,
    // 0.6) and manage (1, 0.5).
    _formations.emplace(FOUR_DIAMOND, make({
                                          {0.2, 0.55, 0.2, 0.35, 0.35, 0.7, 0.4, 1, M},
                                          {0.5, 0.25, 0.5, 0.22, 0.5, 0.6, 1, 0.5, F},
                                          {0.8, 0.55, 0.8, 0.35, 0.75, 0.7, 0.6, 0, M},
                                          {0.5, 0.8, 0.5, 0.7, 0.5, 0.8, 0, 0.5, D},
                                      }));
    // Differs from FOUR_DIAMOND only in the two M rows, whose point y drops from 0.55 to 0.35.
    _formations.emplace(FOUR_DIAMOND_OFFENSIVE, make({
                                                    {0.2, 0.35, 0.2, 0.24, 0.15, 0.68, 0.4, 1, M},
                                                    {0.5, 0.25, 0.5, 0.22, 0.5, 0.6, 1, 0.5, F},
                                                    {0.8, 0.35, 0.8, 0.24, 0.85, 0.68, 0.6, 0, M},
                                                    {0.5, 0.8, 0.5, 0.7, 0.5, 0.8, 0, 0.5, D},
                                                }));
    _formations.emplace(FOUR_DIAMOND_DEFENSIVE, make({
                                                    {0.2, 0.7, 0.2, 0.55, 0.35, 0.78, 0.4, 1, M},
                                                    {0.5, 0.25, 0.5, 0.3, 0.5, 0.65, 1, 0.5, F},
                                                    {0.8, 0.7, 0.8, 0.55, 0.75, 0.78, 0.6, 0, M},
                                                    {0.5, 0.8, 0.5, 0.7, 0.5, 0.8, 0, 0.5, D},
                                                }));
    // Ten slots: two F, four M, four D. Here manage x repeats point x in every row.
    _formations.emplace(FOUR_FOUR_TWO, make({
                                           {0.6, 0.2, 0.6, 0.25, 0.6, 0.4, 0.6, 0.25, F},
                                           {0.4, 0.2, 0.4, 0.25, 0.4, 0.5, 0.4, 0.25, F},
                                           {0.8, 0.3, 0.8, 0.15, 0.8, 0.6, 0.8, 0.4, M},
                                           {0.6, 0.5, 0.6, 0.35, 0.6, 0.7, 0.6, 0.6, M},
                                           {0.4, 0.5, 0.4, 0.35, 0.4, 0.7, 0.4, 0.6, M},
                                           {0.2, 0.3, 0.2, 0.15, 0.2, 0.6, 0.2, 0.4, M},
                                           {0.75, 0.8, 0.75, 0.45, 0.75, 0.7, 0.75, 0.8, D},
                                           {0.6, 0.8, 0.6, 0.5, 0.55, 0.75, 0.6, 0.9, D},
                                           {0.4, 0.8, 0.4, 0.55, 0.45, 0.75, 0.4, 0.9, D},
                                           {0.25, 0.8, 0.25, 0.45, 0.25, 0.7, 0.25, 0.8, D},
                                       }));
}

// Matches the whole id: "4_4_2" finds the ten-slot formation, while a bare count such as "4" gives
// null.
const Formation* Formations::getFormationByPlayersCount(const std::string& formationId) const {
    auto it = _formations.find(formationId);
    return it == _formations.end() ? nullptr : &it->second;
}

}  // namespace gameplay

/*
 * Turns a formation id into the role bits of its positions and reduces a mask of several roles to
 * a single bit.
 */
#include "model/FormationRoles.h"

namespace model {

std::optional<std::vector<unsigned>> FormationRoles::positions(const std::string& formationId) {
    constexpr unsigned F = 1, D = 2, M = 4;
    if (formationId == "4_square") return std::vector<unsigned>{F, F, D, D};
    if (formationId == "4_triangle" || formationId == "4_triangle_offensive" ||
        formationId == "4_triangle_defensive")
        return std::vector<unsigned>{M, F, M, D};
    if (formationId == "4_4_2") return std::vector<unsigned>{F, F, M, M, M, M, D, D, D, D};
    return std::nullopt;
}

// Bits are tried as 1, 4, 2, 8, so a mask of 6 gives 4, not 2.
unsigned FormationRoles::preferedRole(unsigned role) {
    for (unsigned bit : {1u, 4u, 2u, 8u})
        if (role & bit) return bit;
    return 0;
}

}  // namespace model

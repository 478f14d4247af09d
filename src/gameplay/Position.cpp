/*
 * Turns role bit masks into a preferred role and a translated label.
 */
#include "gameplay/Position.h"

#include "kw/i18n/I18n.h"
#include "model/FormationRoles.h"

namespace gameplay {

unsigned Position::preferedRole(unsigned role) {
    return model::FormationRoles::preferedRole(role);
}

// Role 6 (4 + 2) gives "Midfielder - Defender", 9 (8 + 1) just "Keeper", and 0 an empty string.
std::string Position::roleToLabel(unsigned role) {
    using kw::_;
    if (role & KEEPER_ROLE) return _("Keeper");
    std::string out;
    auto add = [&out](const std::string& name) { out += (out.empty() ? "" : " - ") + name; };
    if (role & MIDDLE_ROLE) add(_("Midfielder"));
    if (role & OFFENSIVE_ROLE) add(_("Forward"));
    if (role & DEFENSIVE_ROLE) add(_("Defender"));
    return out;
}

}  // namespace gameplay

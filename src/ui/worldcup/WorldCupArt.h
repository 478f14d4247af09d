#pragma once

namespace model {
class WorldCupUserTeamData;
}
namespace platform {
class DisplayObject;
}

namespace ui {

// The world-cup scene's art names, and the one registration the mode's menus share: the trophies
// screen shows over the tournament scene, so both need the same symbols.
class WorldCupArt {
  public:
    static constexpr const char* TABLE = "tTable";
    static constexpr const char* GLOW = "fGlow";
    static constexpr const char* TROPHY = "trophy";
    static constexpr const char* TROPHY_OFF = "trophyOff";
    static constexpr const char* BACKGROUND = "wcBackground";
    // The trophies screen's sky, shown over the tournament scene.
    static constexpr const char* STAR_FIELD = "starField";
    static constexpr const char* STAR = "cupStar";
    static constexpr const char* STAR_OFF = "cupStarOff";
    static constexpr const char* ARROW = "cupArrow";
    static constexpr const char* VERSUS = "cupVs";
    static constexpr const char* PATTERN = "bgPattern";
    static constexpr const char* TEXT_FIELDS = "textFields";
    static constexpr const char* THEME = "TournamentTheme";
    static constexpr int STARS = 5;

    // The table, glow, trophies, backdrop, stars, star field, the common text styles and every team's crest.
    static void registerScene();
    // What the world-cup match adds to its scene for its pre-match overlay; the crests are the
    // match's own ("<team id>_badge").
    static void registerMatch();
    // Moves a placed object (a flattened text starts right of its origin) so that its drawn
    // bounds are centred on x, in its parent's space.
    static void centreX(platform::DisplayObject& object, double x);
    // The same for the left edge of the drawn bounds.
    static void leftAt(platform::DisplayObject& object, double x);
    // The same for the top edge; answers the bottom edge of the drawn bounds once moved.
    static double topAt(platform::DisplayObject& object, double y);
    // The crest's art name of a team.
    static const char* badgeArt(const model::WorldCupUserTeamData& team);
};

}  // namespace ui

#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace model {

// An art reference is the symbol name the art library knows the picture by.
using ArtRef = std::string;

// The pictures that player records name, and the world-cup team heads by team code.
class PlayerAssetsData {
  public:
    // Fills `tournament_heads`; runs once at start.
    static void init();
    // Lower-case initials → head picture; none until init() has run.
    static const std::optional<std::map<std::string, ArtRef>>& tournament_heads();
    // The head of a team code, or an empty reference (callers lower-case the initials first).
    static ArtRef tournamentHead(const std::string& lowerInitials);

    // Picture families, each without its "_portrait" twins.
    static const std::vector<ArtRef>& genericPlayers();
    static const std::vector<ArtRef>& namedPlayers();
    static const std::vector<ArtRef>& robots();
    static const std::vector<ArtRef>& zombies();
    static const std::vector<ArtRef>& tournamentHeadPictures();

    static ArtRef portraitOf(const ArtRef& picture) { return picture + "_portrait"; }
    // True for every picture and portrait of the table.
    static bool exists(const ArtRef& name);

    static void resetForTests();
};

}  // namespace model

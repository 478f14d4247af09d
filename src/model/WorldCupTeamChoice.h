#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

class UserSession;
class WorldAltern;
class WorldCupUserTeamData;

// What the world-cup team choice decides, apart from how it looks: the pages in name order, which
// teams cannot be played yet and why, and the choice stored in the profile.
class WorldCupTeamChoice {
  public:
    static constexpr size_t FIRST_PAGE = 0;

    // The locks are taken from the profile once, as the screen opens.
    WorldCupTeamChoice(const UserSession& user, std::vector<const WorldCupUserTeamData*> pages);
    // The table's teams in name order.
    explicit WorldCupTeamChoice(const UserSession& user);

    // A table team is closed while it is locked and the user's copy of it is missing or locked.
    static bool closedForPlay(const WorldCupUserTeamData& team, const UserSession& user);
    // The special world whose completion opens the team; nullptr when none does.
    static const WorldAltern* worldUnlocking(const WorldCupUserTeamData& team);

    const std::vector<const WorldCupUserTeamData*>& pages() const { return _pages; }
    bool locked(size_t page) const;
    // The position of the page's team in the world-cup table, which is what the profile keeps.
    int32_t tableIndex(size_t page) const;
    // The first page whose team has these initials; FIRST_PAGE when none has them.
    size_t pageOfInitials(const std::string& initials) const;
    // The message id of the confirm button: "Locked" or "Confirm".
    const char* caption(size_t page) const;
    // The locked popup's text, translated: which special world to complete. Empty when the page
    // is open or no world opens it.
    std::string lockedText(size_t page) const;
    static const char* lockedTitle();

    // Stores an open page's team as the user's cup team, gives the user a copy of every team and
    // saves; the running cup stays as it is. False, and nothing stored, for a locked page.
    bool confirm(size_t page, UserSession& user) const;

  private:
    std::vector<const WorldCupUserTeamData*> _pages;
    std::vector<bool> _locked;
};

}  // namespace model

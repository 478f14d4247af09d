#pragma once
#include <functional>
#include <string>
#include <vector>

namespace model {

class UserTeamData;

// The best results of one level or step that objectives read.
struct ObjectiveStats {
    int goalsTotal = 0;  // most goals scored in a won match
    int goals = 0;       // best winning margin
    bool win = false;
    double possession = 0;
    int perfectGoalsTotal = 0;
    int perfectGoals = 0;
    bool perfectWin = false;
    double perfectPossession = 0;
};

// What the content records need of the player profile. The profile implements it and registers
// itself; until then there is no user and records answer as for a new game.
class IContentProfile {
  public:
    virtual ~IContentProfile() = default;
    virtual unsigned level() const = 0;
    virtual bool useFakePlayerName() const = 0;
    virtual const UserTeamData* team() const = 0;
    virtual void incPlayersHired() = 0;
    // nullptr when the level or step has no statistics; `old` asks for the previous format's.
    virtual const ObjectiveStats* levelStats(int level, bool old) const = 0;
    virtual const ObjectiveStats* specialLevelStats(int step) const = 0;
};

// Marks a user text of the content tables as a message id for the catalogues; it is translated
// where it is shown (ContentLinks::translate).
constexpr const char* N_(const char* id) {
    return id;
}

class ContentLinks {
  public:
    static IContentProfile* user();
    static void setUser(IContentProfile* user);

    // The catalogue's translation of a message id; the id itself until a catalogue is installed.
    static std::string translate(const std::string& id);
    static void setTranslator(std::function<std::string(const std::string&)> translator);
    // Fills "%1", "%2"... with the arguments in order.
    static std::string format(const std::string& text, const std::vector<std::string>& args);
};

}  // namespace model

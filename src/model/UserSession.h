#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "mobile/cache/ICacheRewardable.h"
#include "mobile/cache/MobileCachable.h"
#include "model/IProfile.h"
#include "model/LevelStats.h"
#include "model/SpecialLevelStats.h"
#include "model/UserTeamData.h"
#include "model/WorldCupRow.h"
#include "model/WorldCupUserTeamData.h"

namespace model {

class IProfileReports;
class World;
class WorldAltern;

// The player profile: the whole career in one saved record, the entry "user" of the store "user".
// It is the single owner of the level, the currencies, the user's team, the best results of every
// level and step, the world-cup state, the story progression, the match counters and the settings.
//
// A stored value this build cannot read takes the previous save's value when that one reads, else
// keeps the value it had (the default at start); it is kept aside next to the store and raises a
// warning. Keys it does not know are kept and written back, within bounds: one too large is dropped
// (kept aside and named in the warning too).
class UserSession : public mobile::MobileCachable, public mobile::ICacheRewardable, public IProfile {
  public:
    static constexpr const char* KEY = "user";
    static constexpr unsigned TRAINING_UNLOCK_LEVEL = 2;
    static constexpr unsigned MANAGE_UNLOCK_LEVEL = 3;
    static constexpr unsigned MULTIPLAYER_UNLOCK_LEVEL = 3;
    static constexpr unsigned TOURNAMENT_UNLOCK_LEVEL = 5;
    static constexpr unsigned MAX_LEVEL = 40;
    static constexpr int32_t MAX_LIVES = 5;
    static constexpr int32_t UPDATE_TIME = 1800;     // seconds per refilled life
    static constexpr int32_t REMINDER_TIME = 86400;  // seconds between reminders on Android
    static constexpr int32_t STORY_LEVELS = 40;
    static constexpr int32_t SPECIAL_STEPS = 20;
    static constexpr size_t CUP_ROUNDS = 4;
    static constexpr unsigned CAMERA_STANDARD = 1;
    static constexpr unsigned CAMERA_TV = 2;
    static constexpr const char* GP_UPDATED_EVENT = "gp_updated_event";
    static constexpr const char* GP_TEMP_UPDATED_EVENT = "gp_temp_updated_event";
    static constexpr const char* REMINDER_ID = "002";

    // Sets the defaults, loads the stored entry (or an empty one), saves it back and migrates it up
    // to `formatVersion`. `reports` may be null (tests, tools).
    UserSession(mobile::CacheSerizalizer* serializer, int32_t formatVersion,
                IProfileReports* reports = nullptr);
    ~UserSession() override;

    // The saved record.
    void init() override;
    std::string key() const override { return KEY; }
    // Takes the keys present (any subset) and saves.
    void fromObject(const nlohmann::json& o) override;
    nlohmann::json toObject() const override;

    // Carries objectives met under the previous objectives over to the current ones; saves nothing.
    void migrateToSpecialChallengeVersion();
    // The live record of a story level, or nullptr outside 1-40. With `usePrev`, a copy of the
    // previous format's record when one is held for the level.
    LevelStats* getLevelStats(int32_t level, bool usePrev = false);
    SpecialLevelStats* getSpecialLevelStats(int32_t step);

    // True after a save that did not reach the disk, until one does.
    bool dirty() const { return _dirty; }
    // The stored profile could not be read at all when the game started, and this is a new one
    // (the unreadable files were kept aside): the player is told.
    bool startedOver() const { return _startedOver; }
    void setReports(IProfileReports* reports) { _reports = reports; }

    // Rewards.
    bool doReward(const mobile::MobileReward& reward) override;
    bool rollback(const mobile::MobileReward& reward) override;
    bool hasReward(const mobile::MobileReward&) override { return false; }

    // Currencies. Sums are held to the 32-bit range.
    int32_t gp() const override { return _gp; }
    int32_t pp() const override { return _pp; }
    void incrementGp(int32_t value, bool addBonus = false);
    void incrementTempGp(int32_t value);
    void incrementGpWithBonus(bool addBonus = false);
    // `saveNow` false leaves the save to a caller that credits more at once.
    void incrementPp(int32_t value, bool saveNow = true);
    int32_t tempGp() const { return _tempGp; }
    void setTempGp(int32_t value) { _tempGp = value; }
    void resetTempGp() { _tempGp = 0; }

    // Level: the setter keeps 1-40 and saves.
    unsigned level() const override { return _level; }
    void setLevel(unsigned value);
    void levelUp(bool checkObjectives = true);

    // Counters.
    void incWinGames();
    void incQuickGamePlayed();
    void incStoryGamePlayed();
    void incMultiGamePlayed();
    void incWorldCupGamePlayed();
    void incGamePlayed();
    void incGoals(int32_t value);
    void incPlayersHired();
    void incDiamondPlayer(int32_t value);
    void incRubiesPlayer(int32_t value);
    void incAggregateLostGames();
    void resetAggregateLostGames();
    int32_t gameWon() const override { return _gameWon; }
    int32_t gamePlayed() const override { return _gamePlayed; }
    int32_t quickGamePlayed() const override { return _quick; }
    int32_t storyGamePlayed() const override { return _story; }
    int32_t multiGamePlayed() const override { return _multi; }
    int32_t worldCupGamePlayed() const override { return _worldCup; }
    int32_t goals() const override { return _goals; }
    int32_t playersHired() const override { return _playersHired; }
    int32_t diamondPlayer() const { return _diamondPlayer; }
    int32_t rubiesPlayer() const { return _rubiesPlayer; }
    int32_t aggregateLostGames() const { return _aggregateLostGames; }
    int32_t currentVersion() const { return _currentVersion; }

    // The user's team, changed in place by team management, which saves afterwards.
    UserTeamData* team() const { return _team.get(); }
    std::string teamName() const override { return _team->name(); }

    // World cup.
    std::vector<std::unique_ptr<WorldCupUserTeamData>>& worldCupTeams() { return _worldCupTeams; }
    const std::vector<std::unique_ptr<WorldCupUserTeamData>>& worldCupTeams() const { return _worldCupTeams; }
    int32_t worldCupSelectedTeam() const { return _worldCupTeamIndex; }
    void setWorldCupSelectedTeam(int32_t index) { _worldCupTeamIndex = index; }
    WorldCupUserTeamData* myWorldCupTeam() const;
    std::vector<std::vector<WorldCupRow>>& currentCupOpponents() { return _cupOpponents; }
    const std::vector<std::vector<WorldCupRow>>& currentCupOpponents() const { return _cupOpponents; }
    std::vector<int> worldCupTrophies() const override;
    void popuplateWorldCupTeams();
    void unlockTeam(const UserTeamData& team);
    void resetWorldCupIfNeeded(bool force = false);

    // Story progression: {"diamonds", "ruby"} per story world, {"diamonds"} per special world.
    nlohmann::ordered_json* getStoryProgressionbyWorld(const World& world);
    nlohmann::ordered_json* getStoryProgressionbyWorld(const WorldAltern& world);
    const nlohmann::ordered_json& storyProgression() const { return _storyProgression; }
    void setStoryProgression(const World& world);
    void setStoryProgression(const WorldAltern& world);
    void setLevelStatsCheats();

    // Settings.
    unsigned camera() const { return _camera; }
    void setCamera(unsigned value);
    const std::string& audio() const { return _audio; }
    void setAudio(const std::string& value);
    const std::string& handControl() const { return _handControl; }
    // "right" or "left" in any letter case; anything else is ignored.
    void setHandControl(const std::string& value);
    bool useFakePlayerName() const { return _useFakeName; }
    void setUseFakePlayerName(bool value);
    int32_t indexTuto() const { return _indexTuto; }
    void setIndexTuto(int32_t value);
    bool tutorialPlayed() const { return _tutorialPlayed; }
    void setTutorialPlayed(bool value) { _tutorialPlayed = value; }

    // Lives: the setter keeps at least 0, runs the timed refill and saves.
    int32_t lives() const { return _lives; }
    void setLives(int32_t value);
    double lastUpdate() const { return _lastUpdate; }
    void updateLives();

    // Rating.
    void rateApps() override;
    bool rated() const { return _rated; }

    void scheduleReminderNotif();

  private:
    struct Load;
    // `keepUnknown` false for the migration steps, whose keys are not stored data.
    void load(const nlohmann::json& o, bool keepUnknown);
    void readFields(const nlohmann::json& o, Load& l);
    // Refused values the previous save holds in a readable form are taken from it.
    void restoreFromBackup(Load& l);
    // Keeps what was refused aside and says so.
    void warnRefused(const Load& l);
    void readStatistics(const nlohmann::json& o, Load& l);
    void readTeam(const nlohmann::json& o, Load& l);
    void readWorldCup(const nlohmann::json& o, Load& l);
    void readStoryProgression(const nlohmann::json& o, Load& l);
    void convertOldStatistics(Load* l);
    void migrate();
    void freshStoryProgression();
    void recount(nlohmann::ordered_json* entry, const std::vector<int32_t>& counts,
                 const std::vector<const char*>& names);
    static double now();

    int32_t _formatVersion;
    IProfileReports* _reports;
    bool _dirty = false;
    bool _startedOver = false;
    // The stored entry has been read; later loads are partial objects.
    bool _entryLoaded = false;

    unsigned _level = 1;
    int32_t _gp = 0, _pp = 0, _tempGp = 0;
    std::map<int32_t, std::unique_ptr<LevelStats>> _levelStats;
    std::map<int32_t, std::unique_ptr<SpecialLevelStats>> _specialStats;
    // The previous format's statistics exactly as loaded, and their records for getLevelStats(_, true).
    std::unique_ptr<nlohmann::json> _oldStats;
    std::map<int32_t, std::unique_ptr<LevelStats>> _oldRecords;
    std::unique_ptr<UserTeamData> _team;
    int32_t _playersHired = 0;
    unsigned _camera = CAMERA_STANDARD;
    int32_t _indexTuto = -1;
    std::string _audio = "loud";
    int32_t _quick = 0, _story = 0, _multi = 0, _worldCup = 0, _gamePlayed = 0;
    int32_t _diamondPlayer = 0, _rubiesPlayer = 0, _goals = 0, _gameWon = 0;
    int32_t _currentVersion = 0;
    bool _tutorialPlayed = false;
    int32_t _lives = MAX_LIVES;
    double _lastUpdate = 0;
    int32_t _aggregateLostGames = 0;
    int32_t _worldCupTeamIndex = -1;
    bool _useFakeName = true;
    std::vector<std::unique_ptr<WorldCupUserTeamData>> _worldCupTeams;
    std::vector<std::vector<WorldCupRow>> _cupOpponents;
    std::string _handControl = "right";
    nlohmann::ordered_json _storyProgression;
    bool _rated = false;
    // Keys of a newer build, written back as they came.
    nlohmann::json _unknown = nlohmann::json::object();
};

}  // namespace model

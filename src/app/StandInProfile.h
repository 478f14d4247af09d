#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/IProfile.h"
#include "controller/ports/IProfile.h"
#include "mobile/cache/ICacheRewardable.h"
#include "mobile/cache/MobileCachable.h"

namespace model {
class UserTeamData;
class WorldCupUserTeamData;
}  // namespace model

namespace app {

// The player profile as far as start-up, the content records and the service managers need it:
// the entry "user" of the store "user". Keys it does not know are kept as loaded and written back,
// so a later, fuller profile loses nothing of what was saved.
class StandInProfile : public mobile::MobileCachable,
                       public mobile::ICacheRewardable,
                       public IProfile,
                       public controller::IProfile,
                       public controller::ICareerInfo {
  public:
    static constexpr const char* KEY = "user";
    static constexpr int STORY_LEVELS = 40;
    static constexpr int SPECIAL_STEPS = 20;

    // `serializer` is the store back end (MobileClientCache::instance() in the game).
    explicit StandInProfile(mobile::CacheSerizalizer* serializer);
    ~StandInProfile() override;

    // app::IProfile: defaults, then the stored entry, then the format brought up to date.
    void load() override;
    bool loaded() const override { return _loaded; }
    std::string audio() const override { return _audio; }

    // The saved record.
    void init() override;
    std::string key() const override { return KEY; }
    void fromObject(const nlohmann::json& o) override;
    nlohmann::json toObject() const override;

    // Coins ("gp") and cash ("pp") rewards are added and saved; "lives" adds lives; other types are
    // not the profile's. Only coins can be taken back.
    bool doReward(const mobile::MobileReward& reward) override;
    bool rollback(const mobile::MobileReward& reward) override;
    bool hasReward(const mobile::MobileReward&) override { return false; }
    int lives() const { return _lives; }

    // Read by content, services and start-up alike.
    unsigned level() const override { return _level; }
    int gp() const override { return _gp; }
    int pp() const override { return _pp; }
    int gamePlayed() const override { return _gamePlayed; }
    int gameWon() const override { return _gameWon; }
    int goals() const override { return _goals; }
    int playersHired() const override { return _playersHired; }
    int quickGamePlayed() const override { return _quick; }
    int storyGamePlayed() const override { return _story; }
    int multiGamePlayed() const override { return _multi; }
    int worldCupGamePlayed() const override { return _worldCup; }
    std::string teamName() const override;
    std::vector<int> worldCupTrophies() const override;
    // The world-cup screens change these in place, then save.
    std::vector<std::unique_ptr<model::WorldCupUserTeamData>>& worldCupTeams() { return _worldCupTeams; }
    void rateApps() override;
    bool rated() const { return _rated; }
    int currentVersion() const { return _version; }

    bool useFakePlayerName() const { return _useFakeName; }
    void setUseFakePlayerName(bool on);
    const model::UserTeamData* team() const { return _team.get(); }
    // Counts one hire and runs the hired-players check; saving is the caller's.
    void incPlayersHired();
    void setAudio(const std::string& audio);

    // Diamonds over the story worlds, from the story progression.
    int storyObjectivesMet() const override;
    int storyWorldStartIndex(int world) const override;

  private:
    nlohmann::json _stored = nlohmann::json::object();
    bool _loaded = false;
    unsigned _level = 1;
    int _gp = 0, _pp = 0, _gamePlayed = 0, _gameWon = 0, _goals = 0, _playersHired = 0;
    int _quick = 0, _story = 0, _multi = 0, _worldCup = 0, _version = 0, _lives = 0;
    bool _useFakeName = true, _rated = false;
    std::string _audio = "loud";
    std::unique_ptr<model::UserTeamData> _team;
    std::vector<std::unique_ptr<model::WorldCupUserTeamData>> _worldCupTeams;
    nlohmann::ordered_json _storyProgression;
};

}  // namespace app

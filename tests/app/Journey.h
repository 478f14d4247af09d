#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "model/Cache.h"
#include "model/ContentReport.h"
#include "model/UserSession.h"

// A player's road through the real executable: a profile prepared on disk, an input script that
// taps the shown screens, and the profile the run left on disk.
namespace journey {

struct Run {
    int status = -1;
    std::string out;
};

// The game with `args`, its standard output and error together.
inline Run game(const std::string& args) {
    Run r;
    FILE* p = popen((std::string(TARVOLO_BINARY) + " " + args + " 2>&1").c_str(), "r");
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) r.out += buf;
    int rc = p ? pclose(p) : -1;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return r;
}

// A headless run of `frames` frames over the profile in `dir`, driven by the script of tests/app.
inline Run play(const std::filesystem::path& dir, const std::string& entry, int frames,
                const std::string& script, const std::string& extra = "") {
    return game("--headless " + entry + " --frames " + std::to_string(frames) + " --input " +
                std::string(TARVOLO_TEST_DIR) + "/app/" + script + " --data-dir " + dir.string() + " " +
                extra);
}

// The stored profile ("user" of user.json), or null when there is none.
inline nlohmann::json stored(const std::filesystem::path& dir) {
    std::ifstream in(dir / "user.json");
    auto file = nlohmann::json::parse(in, nullptr, false);
    return file.is_object() && file.contains("user") ? file["user"] : nlohmann::json();
}

// The stored user's team as its saved form.
inline nlohmann::json storedTeam(const nlohmann::json& user) {
    if (!user.contains("team") || !user["team"].is_string()) return {};
    return nlohmann::json::parse(user["team"].get<std::string>(), nullptr, false);
}

// The saved values of a player of a saved team, by id; null when the team lacks him.
inline nlohmann::json playerOf(const nlohmann::json& team, const std::string& id) {
    const auto& ids = team["all_players"];
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return team["custom_players"][i];
    return {};
}

// Writes into `dir` the profile a new start makes, as `edit` changed it: what a player who got
// that far would have on disk.
inline void writeProfile(const std::filesystem::path& dir,
                         const std::function<void(model::UserSession&)>& edit) {
    model::ContentReport::prepareContent();
    model::Cache::resetForTests();
    model::Cache::instance().init(nullptr, 3);
    model::UserSession& user = *model::Cache::instance().user();
    edit(user);
    nlohmann::json file = {{"user", user.toObject()}};
    std::ofstream(dir / "user.json") << file.dump();
    model::Cache::resetForTests();
}

}  // namespace journey

/*
 * Supplies the art names of players and team heads and tells whether a name is known. The head
 * codes feed two separate results: the map filled by init, used to look up a team's head, and a
 * picture list built on first use. Checking a name therefore works before init, while looking up a
 * head does not.
 */
#include "model/PlayerAssetsData.h"

#include <algorithm>

namespace model {

namespace {
// Empty until init has run, which tells "not filled yet" apart from a filled map.
std::optional<std::map<std::string, ArtRef>>& heads() {
    static std::optional<std::map<std::string, ArtRef>> h;
    return h;
}
// A code added here reaches both the lookup map and the picture list behind exists.
const std::vector<std::string>& headCodes() {
    static const std::vector<std::string> codes{"arg", "bel", "bra", "eng", "esp", "fra", "ger", "ita", "jpn",
                                                "kor", "mex", "ned", "por", "rus", "uru", "usa", "zmb", "rb"};
    return codes;
}
bool inList(const std::vector<ArtRef>& list, const ArtRef& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

// The map is built in full and then moved in, so a repeated call replaces the old one with equal
// content.
void PlayerAssetsData::init() {
    std::map<std::string, ArtRef> m;
    for (const auto& code : headCodes()) m[code] = "tournament_head_" + code;
    heads() = std::move(m);
}

const std::optional<std::map<std::string, ArtRef>>& PlayerAssetsData::tournament_heads() {
    return heads();
}

// An unknown code and a call before init both give the empty reference. The match is
// case-sensitive: "fra" finds "tournament_head_fra", "FRA" finds nothing.
ArtRef PlayerAssetsData::tournamentHead(const std::string& lowerInitials) {
    if (!heads()) return {};
    auto it = heads()->find(lowerInitials);
    return it == heads()->end() ? ArtRef{} : it->second;
}

const std::vector<ArtRef>& PlayerAssetsData::genericPlayers() {
    static const std::vector<ArtRef> v{"player_1", "player_2", "player_3", "player_4",
                                       "player_5", "player_6", "player_7", "player_8"};
    return v;
}

const std::vector<ArtRef>& PlayerAssetsData::namedPlayers() {
    static const std::vector<ArtRef> v{"player_plenaz", "player_talvo",  "player_qeltor",  "player_marovi",
                                       "player_sordup", "player_vathri", "player_kolbemi", "player_fostel",
                                       "player_druvel", "player_omrack", "player_pentaw",  "player_yarlik",
                                       "player_bimrek", "player_wimbo",  "player_ezrund",  "player_hobrant",
                                       "player_tiskel", "player_ruvonn", "player_gelprik", "player_nuskav"};
    return v;
}

const std::vector<ArtRef>& PlayerAssetsData::robots() {
    static const std::vector<ArtRef> v{"robot00", "robot01", "robot02", "robot03", "robot04", "robot05"};
    return v;
}

const std::vector<ArtRef>& PlayerAssetsData::zombies() {
    static const std::vector<ArtRef> v = [] {
        std::vector<ArtRef> z;
        // Numbers are padded to two digits: zombie01 to zombie09, then zombie10 to zombie12.
        for (int i = 1; i <= 12; ++i)
            z.push_back(std::string(i < 10 ? "zombie0" : "zombie") + std::to_string(i));
        return z;
    }();
    return v;
}

const std::vector<ArtRef>& PlayerAssetsData::tournamentHeadPictures() {
    static const std::vector<ArtRef> v = [] {
        std::vector<ArtRef> h;
        for (const auto& code : headCodes()) h.push_back("tournament_head_" + code);
        return h;
    }();
    return v;
}

// A portrait is checked by its base picture: "robot03_portrait" is looked up as "robot03". Only
// one suffix is removed, and the bare text "_portrait" does not count as a portrait because
// something must precede the suffix.
bool PlayerAssetsData::exists(const ArtRef& name) {
    static const std::string suffix = "_portrait";
    ArtRef base = name;
    bool portrait =
        name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (portrait) base = name.substr(0, name.size() - suffix.size());
    if (inList(genericPlayers(), base) || inList(namedPlayers(), base) || inList(robots(), base) ||
        inList(zombies(), base))
        return true;
    // Team heads have no portrait twin, so "tournament_head_fra_portrait" is false although its
    // base is listed.
    return !portrait && inList(tournamentHeadPictures(), base);
}

void PlayerAssetsData::resetForTests() {
    heads().reset();
}

}  // namespace model

/*
 * Holds a player's base values and moves them to and from JSON, with checks on what comes in.
 * Reading goes through readNumber(), which gets a finite number, then readChecked(), which adds
 * the range test when there is a report, and fromObject() stores what is left. The rest answers
 * questions about the player, copies him, makes up a changed name and converts between a stat and
 * a 0 to 1 share of its range.
 */
#include "model/BasePlayerData.h"

#include "kw/utils/NumberReader.h"
#include "kw/utils/Random.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "model/Cache.h"
#include "model/ContentLinks.h"
#include "model/GameData.h"
#include "model/PayloadReport.h"
#include "model/UserSession.h"
#include "model/UserTeamData.h"

namespace model {

namespace {
// The size is 6, which is why otherVowel() accepts indexes 0 to 5. "y" counts as a vowel.
const std::string VOWELS = "aeiouy";
bool isVowel(char c) {
    return VOWELS.find(c) != std::string::npos;
}
char otherVowel(char replaced) {
    // Draws again until the vowel differs from the one replaced, so the name is sure to change.
    for (;;) {
        int i = kw::Random::below(static_cast<int>(VOWELS.size()));
        if (i < 0 || i > 5) continue;
        if (VOWELS[static_cast<size_t>(i)] != replaced) return VOWELS[static_cast<size_t>(i)];
    }
}
std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}
}  // namespace

// Values are taken as given, without a check. The id stays empty here and comes later through
// setId().
BasePlayerData::BasePlayerData(std::string firstName, std::string name, double height, double speed,
                               int price, unsigned role, ArtRef playerClass, ArtRef bodyClass,
                               ArtRef portraitClass, ArtRef headClass, std::string headName,
                               unsigned colorBody, int contractsCount, int unlockLevel, int unlockPosX,
                               int unlockPosY)
    : _firstName(std::move(firstName)),
      _name(std::move(name)),
      _height(height),
      _speed(speed),
      _price(price),
      _role(role),
      _playerClass(std::move(playerClass)),
      _bodyClass(std::move(bodyClass)),
      _portraitClass(std::move(portraitClass)),
      _headClass(std::move(headClass)),
      _headName(std::move(headName)),
      _colorBody(colorBody),
      _contractsCount(contractsCount),
      _unlockLevel(unlockLevel),
      _unlockPosX(unlockPosX),
      _unlockPosY(unlockPosY) {}

std::string BasePlayerData::name() const {
    // Writes the capital back into the field although the method is const, so the stored name
    // changes at the first read.
    _name = capitalised(_name);
    return _name;
}

void BasePlayerData::setId(const std::string& id) {
    if (!_id.empty()) throw std::logic_error("data id can't be set twice");
    _id = id;
}

// With no user the level counts as 0. A player unlocked at level 5 is locked for a user at level
// 3, unless the user's team already has him. An unlock level of 0 or less is never locked, and
// testing that first keeps a negative one from turning huge in the cast.
bool BasePlayerData::locked() const {
    const UserSession* user = Cache::instance().user();
    unsigned level = user ? user->level() : 0;
    if (_unlockLevel <= 0 || static_cast<unsigned>(_unlockLevel) <= level) return false;
    if (user && user->team()) {
        const auto& ids = user->team()->playerIds();
        if (std::find(ids.begin(), ids.end(), _id) != ids.end()) return false;
    }
    return true;
}

bool BasePlayerData::robotic() const {
    return GameData::isRobot(*this);
}

nlohmann::ordered_json BasePlayerData::toObject() const {
    // The ordered type keeps the keys in the order they are set here. The id, art, body colour and
    // unlock fields are not written, so they must come from elsewhere when a player is rebuilt.
    nlohmann::ordered_json o;
    o["firstName"] = _firstName;
    o["price"] = _price;
    o["name"] = name();
    o["height"] = _height;
    o["speed"] = _speed;
    o["role"] = _role;
    o["contractsCount"] = _contractsCount;
    return o;
}

std::optional<double> BasePlayerData::readNumber(const nlohmann::json& o, const char* key,
                                                 PayloadReport* report) {
    auto it = o.find(key);
    // An absent key is no error and is not reported: the caller keeps its present value.
    if (it == o.end()) return std::nullopt;
    double v = 0;
    if (it->is_number()) {
        v = it->get<double>();
    } else if (it->is_string()) {
        auto parsed = kw::NumberReader::parse(it->get_ref<const std::string&>());
        if (!parsed) {
            if (report) report->add(std::string("\"") + key + "\" is not a number");
            return std::nullopt;
        }
        v = *parsed;
    } else {
        if (report) report->add(std::string("\"") + key + "\" is not a number");
        return std::nullopt;
    }
    if (!std::isfinite(v)) {
        if (report) report->add(std::string("\"") + key + "\" is not a finite number");
        return std::nullopt;
    }
    return v;
}

bool BasePlayerData::statInRange(double stat) {
    constexpr double EPS = 1e-6;
    // The small margin lets rounding through at both ends: 1.0000005 passes and 1.00001 does not.
    return stat >= LOWEST_TABLE_STAT / 10 - EPS && stat <= 1 + EPS;
}

bool BasePlayerData::valueAcceptable(const std::string& key, double value) const {
    if (key == "role") return value >= 0 && value <= 15 && value == std::floor(value);
    // A keeper's height decides which balls he catches: a saved one stays within the tables'.
    if (key == "height") {
        const auto [low, high] = GameData::heightRange();
        return value >= low && value <= high;
    }
    if (key == "price" || key == "contractsCount")
        return value >= 0 && value <= 1e9 && value == std::floor(value);
    // Keys without a rule, such as "speed", are accepted with any finite value.
    return true;
}

std::optional<double> BasePlayerData::readChecked(const nlohmann::json& o, const char* key,
                                                  PayloadReport* report) const {
    auto v = readNumber(o, key, report);
    // Without a report the range is not tested at all; a readable, finite number is then enough.
    if (v && report && !valueAcceptable(key, *v)) {
        report->add(std::string("\"") + key + "\" is out of range for " + (_id.empty() ? _name : _id));
        return std::nullopt;
    }
    return v;
}

// Fields are taken one by one: a refused one keeps its old value while the others still change, so
// a report with entries does not mean the player was left untouched.
void BasePlayerData::fromObject(const nlohmann::json& o, PayloadReport* report) {
    if (!o.is_object()) {
        if (report) report->add("a player's values are not an object");
        return;
    }
    if (auto it = o.find("firstName"); it != o.end()) {
        if (it->is_string())
            _firstName = it->get<std::string>();
        else if (report)
            report->add("\"firstName\" is not a text");
    }
    // fitsInt() matters when there is no report, since no range was tested then and casting a
    // double too big for an int is undefined.
    if (auto v = readChecked(o, "price", report); v && fitsInt(*v)) _price = static_cast<int>(*v);
    if (auto it = o.find("name"); it != o.end()) {
        if (it->is_string())
            _name = it->get<std::string>();
        else if (report)
            report->add("\"name\" is not a text");
    }
    if (auto v = readChecked(o, "height", report)) _height = *v;
    if (auto v = readChecked(o, "speed", report)) _speed = *v;
    // A player who is a keeper now keeps his role whatever the object says. The test for 0 or more
    // guards the unsigned cast when the range was not checked.
    if (auto v = readChecked(o, "role", report); v && fitsInt(*v) && *v >= 0 && !isKeeper())
        _role = static_cast<unsigned>(*v);
    if (auto v = readChecked(o, "contractsCount", report); v && fitsInt(*v))
        _contractsCount = static_cast<int>(*v);
}

void BasePlayerData::copyBaseInto(BasePlayerData& other) const {
    other._firstName = _firstName;
    other._name = _name;
    other._height = _height;
    other._speed = _speed;
    other._price = _price;
    other._role = _role;
    other._playerClass = _playerClass;
    other._bodyClass = _bodyClass;
    other._portraitClass = _portraitClass;
    other._headClass = _headClass;
    other._headName = _headName;
    other._colorBody = _colorBody;
    other._contractsCount = _contractsCount;
    other._unlockLevel = _unlockLevel;
    other._unlockPosX = _unlockPosX;
    other._unlockPosY = _unlockPosY;
    // Set directly, since setId() would throw if the other player already had an id.
    other._id = _id;
}

std::unique_ptr<BasePlayerData> BasePlayerData::clone() const {
    // The copy is a plain BasePlayerData whatever the class of this object, and it has the same
    // id.
    auto c = std::make_unique<BasePlayerData>(*this);
    return c;
}

// Lower case comes first so that capital vowels are found too; a name without vowels changes in
// its letter case at most.
std::string BasePlayerData::makeFakeName(const std::string& n) const {
    std::string s = n;
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<size_t> at;
    for (size_t i = 0; i < s.size(); ++i)
        if (isVowel(s[i])) at.push_back(i);
    if (at.size() == 1) {
        s[at[0]] = otherVowel(s[at[0]]);
    } else if (at.size() > 1) {
        // Moving equal vowels around would change nothing, so they are all replaced by one other
        // vowel: "Banana" may become "Benene".
        bool allSame = std::all_of(at.begin(), at.end(), [&](size_t i) { return s[i] == s[at[0]]; });
        if (allSame) {
            char v = otherVowel(s[at[0]]);
            for (size_t i : at) s[i] = v;
        } else {
            // Each vowel takes the next one's place and the last gets the first: "Ronaldo" has o,
            // a, o, which become a, o, o, giving "Ranoldo".
            char first = s[at[0]];
            for (size_t k = 0; k + 1 < at.size(); ++k) s[at[k]] = s[at[k + 1]];
            s[at.back()] = first;
        }
    }
    return capitalised(s);
}

// From 2 to 10, t = 0.25 gives 4, or 8 when inverted. Nothing is clamped, so a t outside 0 to 1
// leaves the range.
double BasePlayerData::statToSkill(double min, double max, double t, bool invert) {
    return invert ? min + (max - min) * (1 - t) : min + (max - min) * t;
}

// Undoes statToSkill() for the same bounds and flag: 4 between 2 and 10 gives 0.25, as does 8 when
// inverted. Note that max comes before min here, and that the two must differ because their
// difference is the divisor.
double BasePlayerData::getStat(double value, double max, double min, bool invert) {
    double f = (value - min) / (max - min);
    return invert ? 1 - f : f;
}

}  // namespace model

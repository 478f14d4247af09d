#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "model/PlayerAssetsData.h"

namespace model {

class PayloadReport;

struct UnlockPoint {
    int x = 0;
    int y = 0;
};

// Identity, art and the values every footballer has. Table stats are turned into physical values
// by the subclasses' constructors; records keep only the physical values.
class BasePlayerData {
  public:
    static constexpr unsigned ROLE_FORWARD = 1;
    static constexpr unsigned ROLE_DEFENDER = 2;
    static constexpr unsigned ROLE_MIDFIELDER = 4;
    static constexpr unsigned ROLE_KEEPER = 8;

    // Table stats outside 0..10 are legal; loaders accept values down to this stat.
    static constexpr double LOWEST_TABLE_STAT = -3;

    BasePlayerData(std::string firstName, std::string name, double height, double speed, int price,
                   unsigned role, ArtRef playerClass, ArtRef bodyClass, ArtRef portraitClass,
                   ArtRef headClass, std::string headName, unsigned colorBody, int contractsCount,
                   int unlockLevel, int unlockPosX = 0, int unlockPosY = 0);
    virtual ~BasePlayerData() = default;

    const std::string& firstName() const { return _firstName; }
    // The name with its first character upper-cased; the record keeps that form from then on.
    virtual std::string name() const;
    const std::string& id() const { return _id; }
    // Throws std::logic_error "data id can't be set twice" once an id is set.
    void setId(const std::string& id);
    int price() const { return _price; }
    int contractsCount() const { return _contractsCount; }
    double height() const { return _height; }
    double speed() const { return _speed; }
    unsigned role() const { return _role; }
    const ArtRef& playerClass() const { return _playerClass; }
    void setPlayerClass(const ArtRef& art) { _playerClass = art; }
    const ArtRef& bodyClass() const { return _bodyClass; }
    const ArtRef& portraitClass() const { return _portraitClass; }
    const ArtRef& headClass() const { return _headClass; }
    const std::string& headName() const { return _headName; }
    unsigned colorBody() const { return _colorBody; }
    int unlockLevel() const { return _unlockLevel; }
    int unlockPosX() const { return _unlockPosX; }
    int unlockPosY() const { return _unlockPosY; }
    UnlockPoint unlockPosition() const { return {_unlockPosX, _unlockPosY}; }

    bool locked() const;
    bool robotic() const;
    virtual bool isKeeper() const { return false; }
    virtual double skill() const { return 0; }
    virtual double shootForce() const { return 0; }

    virtual nlohmann::ordered_json toObject() const;
    // Sets every field whose key is present (numbers, or texts holding a number). With a report,
    // a value that is not a finite number inside the field's range is left out and reported.
    virtual void fromObject(const nlohmann::json& o, PayloadReport* report = nullptr);
    virtual std::unique_ptr<BasePlayerData> clone() const;

    std::string makeFakeName(const std::string& n) const;
    // Whether a finite value converts to int without overflow.
    static bool fitsIntValue(double v) { return fitsInt(v); }

    static double statToSkill(double min, double max, double t, bool invert = false);
    static double getStat(double value, double max, double min, bool invert = false);

  protected:
    // Reads a numeric key; nullopt when absent or unusable (reported when a report is given).
    static std::optional<double> readNumber(const nlohmann::json& o, const char* key, PayloadReport* report);
    // Whether a loaded value of a stat-mapped field is acceptable.
    static bool statInRange(double stat);
    // Whether a finite value converts to int without overflow.
    static bool fitsInt(double v) { return v > -2147483648.0 && v < 2147483647.0; }
    // The range check of one loaded value, by key; the base knows the base keys except speed.
    virtual bool valueAcceptable(const std::string& key, double value) const;
    // Reads a key, checks it and reports what is refused.
    std::optional<double> readChecked(const nlohmann::json& o, const char* key, PayloadReport* report) const;
    void copyBaseInto(BasePlayerData& other) const;
    const std::string& storedName() const { return _name; }
    void setSpeedValue(double speed) { _speed = speed; }

  private:
    std::string _firstName;
    mutable std::string _name;
    double _height;
    double _speed;
    int _price;
    unsigned _role;
    ArtRef _playerClass;
    ArtRef _bodyClass;
    ArtRef _portraitClass;
    ArtRef _headClass;
    std::string _headName;
    unsigned _colorBody;
    int _contractsCount;
    int _unlockLevel;
    int _unlockPosX;
    int _unlockPosY;
    std::string _id;
};

}  // namespace model

#pragma once
#include <any>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace model {

// One kind of booster for one match: which token the booster framework builds for it, its art, its
// token's size and life on the pitch, what it acts on, and the texts and price of the booster choice.
// A plain record: the framework, the match screens and the booster choice read and fill its fields.
class BoosterInfo {
  public:
    static constexpr int TYPE_GIANT = 1;
    static constexpr int TYPE_COIN = 2;
    static constexpr int TYPE_STAMINA = 3;
    static constexpr int TYPE_BOUNCING_WALLS = 4;
    static constexpr int TYPE_FREEZE = 5;
    static constexpr int DEFAULT_SIZE = 50;        // pitch units
    static constexpr int DEFAULT_TIMEOUT = 20000;  // ms a spawned token stays on the pitch
    static constexpr int CURRENCY_COINS = 0;
    static constexpr int CURRENCY_CASH = 1;

    BoosterInfo(int type, std::string target);

    // The name of the token class the framework builds for this descriptor ("CoinBooster").
    std::string target;
    // Art name of the token. Empty: the booster is never spawned and applies to the match at once.
    std::string asset;
    int type;
    int width = DEFAULT_SIZE;   // collision box of the token, pitch units
    int height = DEFAULT_SIZE;  // pitch units
    int timeout = DEFAULT_TIMEOUT;
    // What the booster acts on, as a non-owning pointer set by the match screen (the opponent's team
    // for the freeze booster, the stamina bar for the stamina booster); empty until then.
    std::any context;
    std::string name;         // message id; empty: none
    std::string description;  // message id; empty: none
    int price = 0;
    int currency = CURRENCY_COINS;

    // The descriptor as written in a special rule's booster list; the context is not written.
    nlohmann::ordered_json toObject() const;
    // A descriptor from a rule's booster list: "type" (a whole number) and "target" (a text) are
    // needed, the other keys replace the defaults when they hold a value of their kind.
    static std::optional<BoosterInfo> fromObject(const nlohmann::json& o);
};

}  // namespace model

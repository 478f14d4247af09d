/*
 * Checks how prices are built from server JSON, described, compared with a user's funds and
 * multiplied for bulk purchases. Most tests turn a JSON text into a price through the shared
 * PriceFactory, while some construct price classes directly to reach a single rule. The fixture
 * registers the standard prices before a test and afterwards puts back the process-wide state that
 * tests touch: the factory, the translation catalogue and the error handler. Without that, a
 * translated label or a reduced registry would leak into the next test.
 */
#include <gtest/gtest.h>

#include "communication/price/ConjunctivePrice.h"
#include "communication/price/DisjunctivePrice.h"
#include "communication/price/EmptyPrice.h"
#include "communication/price/GpPrice.h"
#include "communication/price/IUserInfoProxy.h"
#include "communication/price/ItemPrice.h"
#include "communication/price/PpPrice.h"
#include "communication/price/PriceFactory.h"
#include "communication/price/StandardPrices.h"
#include "kw/i18n/Catalogue.h"
#include "platform/core/ErrorChannel.h"
#include "platform/files/Files.h"

using communication::Json;
using communication::Price;
using communication::PriceFactory;

namespace {

// Supplies balances by price type. A type other than gp or pp counts as 0, and that includes the
// empty type of a composite price.
struct Wallet : communication::IUserInfoProxy {
    int32_t gp = 0, pp = 0;
    Wallet(int32_t gp, int32_t pp) : gp(gp), pp(pp) {}
    int32_t valueFromPrice(const Price& price) const override {
        return price.type() == "gp" ? gp : price.type() == "pp" ? pp : 0;
    }
};

class Prices : public ::testing::Test {
  protected:
    // The factory is one shared instance, and registering a second class at a taken key throws, so
    // the registry is emptied before the standard prices go in.
    void SetUp() override {
        PriceFactory::reset();
        communication::StandardPrices::registerWith(PriceFactory::instance(), "coinIcon", "cashIcon");
    }
    // The catalogue is changed by the French labels, and the error handler by the bulk purchase
    // test, whose handler refers to a local list.
    void TearDown() override {
        PriceFactory::reset();
        kw::Catalogue::resetForTests();
        platform::ErrorChannel::setHandler(nullptr);
    }
    // Text that is not JSON already throws in Json::parse, so the factory's own messages are seen
    // for well-formed JSON alone.
    static std::unique_ptr<Price> parse(const char* json) {
        return PriceFactory::instance().parseJsonObj(Json::parse(json));
    }
};

// Returns the message of the exception f throws, or "" when it throws nothing. An exception not
// derived from std::exception passes through and fails the test.
std::string thrown(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

// A record means that its parts are due together, a list that one of them is chosen. Empty lists
// drop out and a single remaining part replaces its container, so [[[]], [{"gp": 7}]] ends as a
// plain gp price of 7. The entries "list" and "pair", which hold a list and a record, are skipped
// beside a known price.
TEST_F(Prices, BuiltFromServerData) {
    struct Case {
        const char* json;
        const char* kind;
        std::string label;
        // The expected toObject result. A choice becomes a record keyed by position, "0" and "1",
        // not a list. A gp amount that is itself a record counts as 0, which has no label but
        // still appears as {"gp": 0}.
        Json object;
    } cases[] = {
        {R"({"gp": 500})", "gp", "500 coins", {{"gp", 500}}},
        {R"({"pp": 1})", "pp", "1 cash", {{"pp", 1}}},
        {R"({"gp": 100, "pp": 5})", "all", "100 coins and 5 cash", {{"gp", 100}, {"pp", 5}}},
        {R"([{"gp": 100}, {"pp": 5}])",
         "one",
         "100 coins or 5 cash",
         {{"0", {{"gp", 100}}}, {"1", {{"pp", 5}}}}},
        {R"([{"gp": 100, "pp": 5}, {"pp": 8}])",
         "one",
         "100 coins and 5 cash or 8 cash",
         {{"0", {{"gp", 100}, {"pp", 5}}}, {"1", {{"pp", 8}}}}},
        {R"([[], [], {"gp": 100}])", "gp", "100 coins", {{"gp", 100}}},
        {R"([[[]], [{"gp": 7}]])", "gp", "7 coins", {{"gp", 7}}},
        {R"([])", "empty", "", Json::object()},
        {R"({"gp": 100, "list": [1], "pair": {"a": 1, "b": 2}})", "gp", "100 coins", {{"gp", 100}}},
        {R"({"gp": "12"})", "gp", "12 coins", {{"gp", 12}}},
        {R"({"gp": {"x": 1}})", "gp", "", {{"gp", 0}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto p = parse(c.json);
        // Composites are told apart by class, because type() is empty for a conjunctive price and
        // could not name it.
        std::string kind = dynamic_cast<communication::ConjunctivePrice*>(p.get())   ? "all"
                           : dynamic_cast<communication::DisjunctivePrice*>(p.get()) ? "one"
                           : dynamic_cast<communication::EmptyPrice*>(p.get())       ? "empty"
                                                                                     : p->type();
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(p->label(), c.label);
        EXPECT_EQ(p->toObject(), c.object);
        EXPECT_EQ(p->clone()->toObject(), c.object);
    }
    // The icon classes are the two names handed to registerWith in SetUp.
    EXPECT_EQ(parse(R"({"gp": 3})")->currencyIconClass(), "coinIcon");
    EXPECT_EQ(parse(R"({"pp": 3})")->currencyIconClass(), "cashIcon");
}

// One bad part refuses the whole price, even beside a good one. The message depends on where
// reading stops: null, 0, false and "" are refused as invalid data, whereas 5 gets as far as the
// first-level check. An unknown key with a plain number is an error, unlike the skipped "list" and
// "pair".
TEST_F(Prices, MalformedDataIsRefusedWhole) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {"null", "Attempting to build price object with invalid data!"},
        {"0", "Attempting to build price object with invalid data!"},
        {"false", "Attempting to build price object with invalid data!"},
        {R"("")", "Attempting to build price object with invalid data!"},
        {R"({"zz": 5})", "Unknown price type!"},
        {R"({"gp": 5, "zz": 5})", "Unknown price type!"},
        {R"([{"gp": 1}, {"list": [1]}])", "Unknown price type!"},
        {R"([{"gp": 1}, 5])", "Unknown price type!"},
        {R"({"list": [1], "pair": {"a": 1, "b": 2}})",
         "parseJsonObj at first level: unknown price condition!"},
        {R"({})", "parseJsonObj at first level: unknown price condition!"},
        {"5", "parseJsonObj at first level: unknown price condition!"},
    };
    for (auto& c : cases) EXPECT_EQ(thrown([&] { parse(c.json); }), c.error) << c.json;
    // Nested lists are normally unwrapped, but 40 levels around a valid price are refused as
    // invalid data.
    std::string deep = std::string(40, '[') + R"({"gp": 1})" + std::string(40, ']');
    EXPECT_EQ(thrown([&] { PriceFactory::instance().parseJsonObj(Json::parse(deep)); }),
              "Attempting to build price object with invalid data!");

    // With gp alone registered, even an empty list fails, since the free price it stands for needs
    // a registration too.
    PriceFactory::reset();
    PriceFactory::instance().registerSimplePrice<communication::GpPrice>("gp");
    EXPECT_EQ(thrown([&] { parse("[]"); }), "Unknown price type!") << "no empty price registered";
    EXPECT_EQ(thrown([] { PriceFactory::instance().registerSimplePrice<communication::PpPrice>("gp"); }),
              "class communication::PpPrice already registered at key gp");
}

// A shortfall is the price minus the balance: 100 - 40 gives "60 more coins", and a debt of -10
// gives 110. The label lists each short currency, with the singular for 1, while the name keeps
// the plural.
TEST_F(Prices, CheckedAgainstTheWallet) {
    auto all = parse(R"({"gp": 100, "pp": 5})");
    struct Case {
        int32_t gp, pp;
        bool pays;
        std::string lowLabel, lowName;
    } allCases[] = {
        {100, 5, true, "", ""},
        {500, 50, true, "", ""},
        {40, 5, false, "60 more coins", "coins"},
        {99, 4, false, "1 more coin and 1 more cash", "coins and cash"},
        {-10, 5, false, "110 more coins", "coins"},
    };
    for (auto& c : allCases) {
        SCOPED_TRACE(std::to_string(c.gp) + " " + std::to_string(c.pp));
        Wallet w(c.gp, c.pp);
        // The same price object serves every row, so errors recorded by an earlier failing row are
        // cleared first.
        all->resetErrors();
        EXPECT_EQ(all->checkCurrency(w, true), c.pays);
        EXPECT_EQ(all->getLowCurrencyLabel(w), c.lowLabel);
        EXPECT_EQ(all->getLowCurrencyName(w), c.lowName);
        EXPECT_EQ(all->priceErrors().empty(), c.pays);
    }
    // Both currencies are short here, yet checkCurrency records just the coins;
    // getLowCurrencyLabel is the call that goes through both parts.
    Wallet poor(0, 0);
    all->resetErrors();
    EXPECT_FALSE(all->checkCurrency(poor, true));
    EXPECT_EQ(all->priceErrors(), std::vector<std::string>{"100 more coins"}) << "stops at the first part";
    all->resetErrors();
    EXPECT_TRUE(all->priceErrors().empty());

    // One of: only the selected part counts.
    auto one = parse(R"([{"gp": 100}, {"pp": 5}])");
    // Part 0 is selected from the start, so a wallet with 0 coins and 10 cash fails until part 1
    // is chosen. The error list is then empty without a call to resetErrors.
    auto* choice = dynamic_cast<communication::DisjunctivePrice*>(one.get());
    ASSERT_NE(choice, nullptr);
    Wallet cashOnly(0, 10);
    EXPECT_FALSE(one->checkCurrency(cashOnly, true));
    EXPECT_EQ(one->priceErrors(), std::vector<std::string>{"100 more coins"});
    choice->setSelectedCondition(1);
    EXPECT_TRUE(one->checkCurrency(cashOnly, true));
    EXPECT_TRUE(one->priceErrors().empty());
    // ofType searches the selected part. With part 1 chosen it finds pp 5 but returns null for gp,
    // although part 0 is a gp price.
    EXPECT_EQ(choice->ofType("pp")->value(), 5u);
    EXPECT_EQ(choice->ofType("gp"), nullptr);
    auto copy = one->clone();
    // A clone starts again at part 0; the selection of 1 made on the source is not carried over.
    EXPECT_EQ(dynamic_cast<communication::DisjunctivePrice*>(copy.get())->selectedCondition(), 0);

    // The selected part is itself a composite here, and the search goes into it: the result is its
    // pp of 5, not the 8 of the second choice.
    auto nested = parse(R"([{"gp": 100, "pp": 5}, {"pp": 8}])");
    EXPECT_EQ(dynamic_cast<communication::DisjunctivePrice*>(nested.get())->ofType("pp")->value(), 5u);
    EXPECT_EQ(dynamic_cast<communication::ConjunctivePrice*>(all.get())->ofType("pp")->value(), 5u);

    Wallet any(0, 0);
    EXPECT_TRUE(parse("[]")->checkCurrency(any, true)) << "the empty price is free";
    EXPECT_EQ(parse(R"({"gp": 1})")->getLowCurrencyLabel(any), "1 more coin");
}

// An amount of 0 has no text at all, and 1 takes the singular name.
TEST_F(Prices, TextsOfAPrice) {
    communication::GpPrice hundred(100), one(1), none(0);
    EXPECT_EQ(hundred.longLabel(), "100 coins");
    EXPECT_EQ(one.longLabel(), "1 coin");
    EXPECT_EQ(none.longLabel(), "");
    EXPECT_EQ(none.label(), "");
    EXPECT_EQ(hundred.strValue(), "100");

    // A currency whose unit is the bare "gp", to compare with the spaced "100 coins".
    struct Short : communication::CurrencyPrice {
        Short() : CurrencyPrice("gp", 100, "gp", "gp") {}
        std::unique_ptr<Price> clone() const override { return std::make_unique<Short>(*this); }
    };
    EXPECT_EQ(Short().label(), "100gp") << "short units follow the number directly";

    // Filled with push_back because an initializer list would have to copy the unique_ptr
    // elements. The zero price in the middle leaves no text in the label, but numPrices still
    // counts it.
    std::vector<std::unique_ptr<Price>> parts;
    parts.push_back(std::make_unique<communication::GpPrice>(100));
    parts.push_back(std::make_unique<communication::GpPrice>(0));
    parts.push_back(std::make_unique<communication::PpPrice>(5));
    communication::DisjunctivePrice withEmpty(std::move(parts));
    EXPECT_EQ(withEmpty.label(), "100 coins or 5 cash") << "empty texts are left out";
    EXPECT_EQ(withEmpty.numPrices(), 3u);
    EXPECT_EQ(communication::DisjunctivePrice({}).label(), "");

    // The shipped catalogue translates the condition words and the names.
    kw::Catalogue::instance().choose("vek", platform::Files::applicationDirectory().string(), "fr_FR");
    kw::Catalogue::instance().load();
    EXPECT_EQ(parse(R"({"gp": 100, "pp": 5})")->label(), "100 pièces et 5 argent");
    // This price was created before the catalogue was loaded, which shows that names are
    // translated when the text is asked for, not when the price is built.
    EXPECT_EQ(one.longLabel(), "1 pièce");
}

// The total is unit value times amount times ratio, with the fraction dropped at the end: 10 * 3 *
// 0.95 = 28.5 gives 28. Rounding per unit would give 27.
TEST_F(Prices, BuyingSeveralUnits) {
    communication::GpPrice p(10);
    p.setUnitValueRatio(0.95);
    p.setAmountToBuy(3);
    EXPECT_EQ(p.value(), 28u);
    EXPECT_EQ(p.unitValue(), 10u);
    p.setAmountToBuy(1);
    EXPECT_EQ(p.value(), 28u) << "one unit leaves the value";
    // A negative amount ends up as 1.
    p.setAmountToBuy(-2);
    EXPECT_EQ(p.amountToBuy(), 1);
    // 10 * 3 * 0.01 = 0.3 would drop to 0, but the total is kept at 1 or more.
    p.setUnitValueRatio(0.01);
    p.setAmountToBuy(3);
    EXPECT_EQ(p.value(), 1u);

    std::vector<std::string> warnings;
    platform::ErrorChannel::setHandler(
        [&](std::exception_ptr e) { warnings.push_back(platform::ErrorChannel::describe(e)); });
    // Without a ratio the amount is still stored, but the value stays at 10 and a warning goes to
    // the error channel instead of an exception.
    communication::GpPrice unknown(10);
    unknown.setAmountToBuy(2);
    EXPECT_EQ(unknown.value(), 10u);
    EXPECT_EQ(unknown.amountToBuy(), 2);
    // Must stop the test on failure, because the next check reads the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("amount > 1 should be reserved to price with known unitValueRatio"),
              std::string::npos);
}

TEST_F(Prices, ItemPricesAndPromotions) {
    auto item = communication::ItemPrice::fromObject(
        Json::parse(R"({"price": {"gp": 80}, "original_price": {"gp": 100}})"));
    EXPECT_EQ(item.price()->value(), 80u);
    EXPECT_EQ(item.OriginalPrice()->value(), 100u);
    EXPECT_TRUE(item.isPromo());
    auto copy = item.clone();
    // The clone holds its own price object, so changing one item does not alter the other.
    EXPECT_NE(copy.price(), item.price());
    EXPECT_EQ(copy.price()->value(), 80u);

    // Bulk buying starts from the original price and drops the promotion: 100 * 2 * 0.9 = 180, not
    // a figure based on 80. Both accessors then return the same object.
    item.OriginalPrice()->setUnitValueRatio(0.9);
    item.setAmountToBuy(2);
    EXPECT_EQ(item.price(), item.OriginalPrice()) << "the current price is the original price itself";
    EXPECT_EQ(item.amountToBuy(), 2);
    EXPECT_EQ(item.price()->value(), 180u);
    // Splits the current and original price into separate objects again and returns the ratio to
    // 1.
    item.resetPromo();
    EXPECT_NE(item.price(), item.OriginalPrice());
    EXPECT_EQ(item.OriginalPrice()->unitValueRatio(), 1.0);
    EXPECT_FALSE(item.isPromo()) << "same value, ratio 1";

    // original_price is required; without it the item is refused with the same message as a null
    // price.
    EXPECT_EQ(thrown([] { communication::ItemPrice::fromObject(Json::parse(R"({"price": {"gp": 1}})")); }),
              "Attempting to build price object with invalid data!");
}

// The base classes compile without these overrides and throw when one is called, so a forgotten
// override shows up at run time under the method's name.
TEST_F(Prices, WhatAConcretePriceLeavesOutFailsByName) {
    struct Bare : Price {
        Bare() : Price("gp", 5) {}
    };
    Bare bare;
    Wallet rich(1000, 1000);
    // The wallet holds 1000 against a price of 5, so the refusal comes from the base class and not
    // from the balance.
    EXPECT_FALSE(bare.checkCurrency(rich, false)) << "the base never lets a price be paid";
    EXPECT_EQ(thrown([&] { bare.currencyName(); }),
              "currencyName method is abstract, you have to override it!");
    EXPECT_EQ(thrown([&] { bare.singularCurrencyName(); }),
              "singularCurrencyName method is abstract, you have to override it!");
    EXPECT_EQ(thrown([&] { bare.pluralCurrencyName(); }),
              "pluralCurrencyName method is abstract, you have to override it!");
    EXPECT_EQ(thrown([&] { bare.toObject(); }),
              "Price toObject method is abstract, you have to override it!");
    EXPECT_EQ(thrown([&] { bare.clone(); }), "Price clone method is abstract, you have to override it!");

    // Supplies neither the joining word nor the search by type, so label and ofType fail on this
    // composite.
    struct Loose : communication::CompositePrice {
        explicit Loose(std::vector<std::unique_ptr<Price>> p) : CompositePrice(std::move(p)) {}
    };
    std::vector<std::unique_ptr<Price>> parts;
    parts.push_back(std::make_unique<communication::GpPrice>(1));
    parts.push_back(std::make_unique<communication::PpPrice>(1));
    Loose loose(std::move(parts));
    EXPECT_EQ(thrown([&] { loose.label(); }),
              "CompositePrice conditinName method is abstract, you have to override it!");
    EXPECT_EQ(thrown([&] { loose.ofType("gp"); }),
              "CompositePrice ofType method is abstract, you have to override it!");

    auto all = parse(R"({"gp": 100, "pp": 5})");
    // The text methods below fail with the same message as value, while type() returns an empty
    // string instead of throwing.
    const std::string noValue =
        "The value of a CompositePrice has no meaning!\nGet values of individual price components instead.";
    EXPECT_EQ(thrown([&] { all->value(); }), noValue);
    EXPECT_EQ(thrown([&] { all->longLabel(); }), noValue);
    EXPECT_EQ(thrown([&] { all->longCurrencyName(); }), noValue);
    EXPECT_EQ(thrown([&] { all->strValue(); }), noValue);
    EXPECT_TRUE(all->type().empty());
}

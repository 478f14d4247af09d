#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "communication/price/Price.h"

namespace communication {

// A price made of other prices, with no currency and no value of its own. Its texts are the parts'
// texts joined by the condition word.
class CompositePrice : public Price {
  public:
    static constexpr const char* NO_VALUE =
        "The value of a CompositePrice has no meaning!\nGet values of individual price components instead.";

    // These throw std::logic_error(NO_VALUE).
    uint32_t value() const override;
    std::string longCurrencyName() const override;
    std::string longLabel() const override;
    std::string strValue() const override;

    size_t numPrices() const { return _prices.size(); }
    Price& at(size_t index) const { return *_prices.at(index); }
    void resetErrors() override;

    std::string label() const override;
    std::string currencyName() const override;
    std::string getLowCurrencyLabel(const IUserInfoProxy& userInfo) const override;
    std::string getLowCurrencyName(const IUserInfoProxy& userInfo) const override;
    // "or", "and", translated; the base throws.
    virtual std::string conditionName() const;
    // A part of that currency, or nullptr; the base throws.
    virtual Price* ofType(const std::string& typeName) const;

  protected:
    explicit CompositePrice(std::vector<std::unique_ptr<Price>> prices);
    std::vector<std::unique_ptr<Price>> copies() const;

    std::vector<std::unique_ptr<Price>> _prices;

  private:
    std::string joined(const std::function<std::string(const Price&)>& text) const;
};

}  // namespace communication

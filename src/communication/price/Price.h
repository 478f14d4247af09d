#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "communication/Json.h"
#include "communication/price/IPriceViewInfoProvider.h"

namespace communication {

// A price in one in-game currency. Concrete prices give the currency's names, the wallet check, the
// record form and the copy; the members they leave out throw std::logic_error naming themselves.
class Price : public IPriceViewInfoProvider {
  public:
    static constexpr const char* GP_PRICE_NAME = "gp";
    static constexpr const char* PP_PRICE_NAME = "pp";
    // Currency names up to this many characters follow the number directly in label().
    static constexpr size_t LONGEST_SHORT_UNIT = 3;

    ~Price() override = default;

    // The currency key; empty for a composite price and for the empty price.
    const std::string& type() const { return _type; }
    virtual uint32_t value() const { return _value; }
    uint32_t unitValue() const { return _unitValue; }
    const std::optional<double>& unitValueRatio() const { return _unitValueRatio; }
    void setUnitValueRatio(std::optional<double> ratio) { _unitValueRatio = ratio; }
    int32_t amountToBuy() const { return _amountToBuy; }
    // Buying several units: above 1 the value becomes max(1, floor(unit value x amount x ratio)); without
    // a ratio the value stays and a warning is raised. A negative amount is ignored.
    virtual void setAmountToBuy(int32_t amount);
    const std::string& currencyIconClass() const override { return _currencyIconClass; }

    // Whether the wallet can pay; the base answers false. With `logError` a failing check notes why.
    virtual bool checkCurrency(const IUserInfoProxy& userInfo, bool logError) const;
    virtual std::vector<std::string> priceErrors() const { return _priceErrors; }
    virtual void resetErrors() { _priceErrors.clear(); }

    std::string getLowCurrencyName(const IUserInfoProxy& userInfo) const override;
    std::string currencyName() const override;
    std::string singularCurrencyName() const override;
    std::string pluralCurrencyName() const override;
    std::string getCurrencyName(int64_t amount) const override;
    std::string longCurrencyName() const override;
    std::string label() const override;
    std::string longLabel() const override;
    int32_t valueFromUserInfo(const IUserInfoProxy& userInfo) const;
    // "" when the wallet can pay, else "<missing amount> more <unit>".
    virtual std::string getLowCurrencyLabel(const IUserInfoProxy& userInfo) const;
    std::string strValue() const override;
    std::string strUnitValue() const override;

    virtual Json toObject() const;
    virtual std::unique_ptr<Price> clone() const;
    virtual std::string toString() const;

  protected:
    // Without an icon the one registered with PriceFactory for the type is taken.
    Price(std::string type, uint32_t value, std::string currencyIconClass = "");
    Price(const Price&) = default;

    uint32_t _value;
    mutable std::vector<std::string> _priceErrors;

  private:
    std::string _type;
    uint32_t _unitValue;
    std::optional<double> _unitValueRatio;
    int32_t _amountToBuy = 0;
    std::string _currencyIconClass;
};

}  // namespace communication

#include "session/bonus/BonusBalanceJson.h"

#include "session/api/BonusModificatorType.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

std::uint8_t TypeByName(const nlohmann::json& name) {
    const auto type = Base::ParseEnum<Balance>(name.get<std::string>());
    if (!type) {
        throw std::invalid_argument("unknown type \"" + name.get<std::string>() + "\"");
    }
    return static_cast<std::uint8_t>(*type);
}

} // namespace

Base::Result<BonusBalanceConfig, BalanceSourceFailure> BonusBalanceConfigFromJson(std::string_view text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return Base::Fail(BalanceSourceFailure::Malformed, "the bonus balance is not JSON text");
    }
    if (!document.is_object() || !document.contains("Data") || !document["Data"].is_array()) {
        return Base::Fail(BalanceSourceFailure::Malformed, "the bonus balance needs a list \"Data\"");
    }
    BonusBalanceConfig config;
    std::size_t index = 0;
    for (const auto& item : document["Data"]) {
        try {
            BonusBalanceConfigDefinition entry;
            entry.Type = TypeByName(item.at("Type"));
            for (const auto& other : item.value("Incompatible", nlohmann::json::array())) {
                entry.Incompatible.push_back(TypeByName(other));
            }
            for (const auto& weight : item.value("Values", nlohmann::json::array())) {
                entry.Values.push_back(weight.get<float>());
            }
            entry.IsPermanent = item.value("IsPermanent", false);
            entry.IsCanBeRewarded = item.value("IsCanBeRewarded", false);
            entry.IsCanBeEnhanced = item.value("IsCanBeEnhanced", false);
            config.Data.push_back(std::move(entry));
        } catch (const std::exception& error) {
            return Base::Fail(BalanceSourceFailure::Malformed,
                              "entry " + std::to_string(index + 1) + " of \"Data\": " + error.what());
        }
        ++index;
    }
    return config;
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus

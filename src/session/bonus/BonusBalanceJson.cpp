/*
 * Turns JSON text into the two sets of bonus settings: the balance that offers are drawn from and
 * the catalog of amounts each bonus gives. Both readers let helpers throw on the first bad value
 * and catch at their own level, so a caller gets a complete result or a Malformed failure with a
 * message, never a half-filled one. ReadShippedBonusCatalog sits on top of the catalog reader,
 * adds the file access and swaps a failure for a log line and an empty catalog.
 */
#include "session/bonus/BonusBalanceJson.h"

#include "core/log/Logging.h"
#include "session/api/BonusModificatorType.h"
#include "session/bonus/BonusModificatorCatalogJson.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

// Throws instead of returning a failure: the loop in BonusBalanceConfigFromJson catches it and
// puts the entry's number in front of the message. A name that is not a JSON string throws from
// get and takes the same path.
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
    // The checks run in this order because the subscript throws on a value that is no object, and
    // no try block covers this line.
    if (!document.is_object() || !document.contains("Data") || !document["Data"].is_array()) {
        return Base::Fail(BalanceSourceFailure::Malformed, "the bonus balance needs a list \"Data\"");
    }
    BonusBalanceConfig config;
    // Counts from zero, while the message counts from one: a bad third entry has index 2 and is
    // reported as entry 3.
    std::size_t index = 0;
    for (const auto& item : document["Data"]) {
        try {
            BonusBalanceConfigDefinition entry;
            // Type is the one required field. The lookup with at throws when it is absent, whereas
            // the value calls below fall back to a default.
            entry.Type = TypeByName(item.at("Type"));
            for (const auto& other : item.value("Incompatible", nlohmann::json::array())) {
                entry.Incompatible.push_back(TypeByName(other));
            }
            for (const auto& weight : item.value("Values", nlohmann::json::array())) {
                entry.Values.push_back(weight.get<float>());
            }
            // The default covers a missing flag only. A flag that is present but not a boolean,
            // such as "yes" or null, throws and fails the whole text.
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

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

namespace {

// Reads one named list and insists on exactly one entry per variant of the kind, so neither a
// short nor a long list passes. A missing list, a wrong size or an entry that the reader rejects
// throws, and ReadBonusModificatorCatalog turns that into its failure.
template <class T, class Read>
std::vector<T> ReadList(const nlohmann::json& document, const char* name, BonusModificatorType kind,
                        Read read) {
    const auto& list = document.at(name);
    if (!list.is_array() || list.size() != static_cast<std::size_t>(VariantCount(kind))) {
        throw std::invalid_argument(std::string(name) + " must list " + std::to_string(VariantCount(kind)) +
                                    " entries");
    }
    std::vector<T> entries;
    for (const auto& entry : list) {
        entries.push_back(read(entry));
    }
    return entries;
}

std::int32_t Int(const nlohmann::json& entry, const char* name) {
    return entry.at(name).get<std::int32_t>();
}

} // namespace

Base::Result<BonusModificatorCatalog, CatalogFailure> ReadBonusModificatorCatalog(std::string_view text) {
    try {
        const auto document = nlohmann::json::parse(text);
        using T = BonusModificatorType;
        BonusModificatorCatalog catalog;
        catalog.CoinsBonusModificatorDefinitions = ReadList<CoinsBonusModificatorDefinition>(
            document, "CoinsBonusModificatorDefinitions", T::Coins,
            [](const auto& e) { return CoinsBonusModificatorDefinition{Int(e, "Coins")}; });
        catalog.ExtraHintBonusModificatorDefinitions = ReadList<ExtraHintBonusModificatorDefinition>(
            document, "ExtraHintBonusModificatorDefinitions", T::ExtraHint,
            [](const auto& e) { return ExtraHintBonusModificatorDefinition{Int(e, "Hints")}; });
        catalog.ExtraPlusBonusModificatorDefinitions = ReadList<ExtraPlusBonusModificatorDefinition>(
            document, "ExtraPlusBonusModificatorDefinitions", T::ExtraPlus,
            [](const auto& e) { return ExtraPlusBonusModificatorDefinition{Int(e, "Plus")}; });
        catalog.RemoveNumbersBonusModificatorDefinitions = ReadList<RemoveNumbersBonusModificatorDefinition>(
            document, "RemoveNumbersBonusModificatorDefinitions", T::RemoveNumbers, [](const auto& e) {
                // Both fields must be present even when an entry is meant for one digit; a number
                // outside the digit range is ignored later, when the manager collects the digits.
                return RemoveNumbersBonusModificatorDefinition{Int(e, "FirstNumber"), Int(e, "SecondNumber")};
            });
        // The rows list belongs to the kind named Field, so that kind's variant count sets its
        // length.
        catalog.RowsBonusModificatorDefinitions = ReadList<RowsBonusModificatorDefinition>(
            document, "RowsBonusModificatorDefinitions", T::Field,
            [](const auto& e) { return RowsBonusModificatorDefinition{Int(e, "Rows")}; });
        catalog.ScoreBonusModificatorDefinitions = ReadList<ScoreBonusModificatorDefinition>(
            document, "ScoreBonusModificatorDefinitions", T::Score,
            [](const auto& e) { return ScoreBonusModificatorDefinition{Int(e, "Multiplayer")}; });
        return catalog;
    } catch (const std::exception& error) {
        // Catches the library's parse and type errors as well as the size error of ReadList, so
        // they share one prefix and one reason.
        return Base::Fail(CatalogFailure::Malformed, std::string("Bonus catalog: ") + error.what());
    }
}

BonusModificatorCatalog ReadShippedBonusCatalog(const std::filesystem::path& assets) {
    const std::filesystem::path path = assets / "settings" / "BonusModificatorCatalog.json";
    // A file that does not open leaves the text empty, which is not valid JSON, so a missing file
    // ends in the same log line and empty catalog as a damaged one.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    auto catalog = ReadBonusModificatorCatalog(text.str());
    if (!catalog) {
        Log::Write(Log::LogType::Error, "cannot read " + path.string() + ": " + catalog.Error().message);
        return {};
    }
    return std::move(catalog).Value();
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus

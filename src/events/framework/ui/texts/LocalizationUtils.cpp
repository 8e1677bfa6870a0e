/*
 * Helpers without state of their own behind the events' texts. One group turns a package's flat
 * JSON into the localization library's file structure and names the providers it is registered
 * under. The other shortens counters: GetCounterValuesFormatted splits the amount, FormatDecimal
 * joins whole and tenth, and GetCounterFormatted puts the result into a mask. Overloads taking a
 * localization controller only look up the decimal separator and forward.
 */
#include "events/framework/ui/texts/LocalizationUtils.h"

#include "base/Format.h"
#include "core/log/Logging.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/TextAsset.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Core::LocalizationUtils {

std::shared_ptr<Localization::LocalizationFiles> FlatTextFiles(const nlohmann::json& texts,
                                                               const std::string& name) {
    if (!texts.is_object()) {
        return nullptr;
    }
    // The flat object is rewritten as an array of Key and Value pairs under "LocalizationList":
    // {"a": "x", "b": 3} keeps only the pair for "a". An empty object still yields a file, with an
    // empty list, not null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : texts.items()) {
        if (value.is_string()) {
            list.push_back({{"Key", key}, {"Value", value}});
        }
    }
    auto files = std::make_shared<Localization::LocalizationFiles>();
    files->Files.push_back(std::make_shared<Localization::LocalizationTextFile>(
        "en", Localization::TextAsset::FromText(name, nlohmann::json{{"LocalizationList", list}}.dump()),
        false, true));
    return files;
}

std::shared_ptr<Localization::LocalizationFiles> ReadFlatTextFiles(std::span<const std::uint8_t> bytes,
                                                                   const std::string& name) {
    // With exceptions turned off, malformed JSON parses to a discarded value, which is not an
    // object, so FlatTextFiles returns null for it too.
    return FlatTextFiles(nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false), name);
}

std::string GetProviderName(uint32_t eventType, uint32_t eventId) {
    return Base::Format("{0}_{1}_{2}", "um_events", eventType, eventId);
}

ProviderPart GetProviderPart(std::string_view part) {
    // Only an empty part sets IsMain. Passing "main" literally gives the same name with IsMain
    // false, which matters on removal.
    if (part.empty())
        return {"main", true};
    return {std::string(part), false};
}

CounterValues GetCounterValuesFormatted(int value, std::string_view symbolK, std::string_view symbolM) {
    if (value < 1000)
        return {value, 0, false, ""};
    // The remainder is cut to its first digit, never rounded: 1,250 gives 1 and 2, and 999,999
    // gives 999 and 9, so it stays in thousands.
    if (value < 1000000)
        return {value / 1000, value % 1000 / 100, true, std::string(symbolK)};
    // 2,350,000 gives 2 and 3: the remainder 350,000 divided by 100,000.
    return {value / 1000000, value % 1000000 / 100000, true, std::string(symbolM)};
}

std::string CurrentDecimalSeparator(const Localization::LocalizationControllerBase& localization) {
    // A missing formatter and an empty separator are treated alike, so whole and tenth never run
    // together as "12" for 1.2.
    if (const auto* numbers = localization.NumberFormatter(); numbers && !numbers->DecimalSeparator().empty())
        return numbers->DecimalSeparator();
    return ".";
}

std::string FormatDecimal(int first, int second, std::string_view decimalSeparator) {
    return Base::Format("{0}{1}{2}", first, std::string(decimalSeparator), second);
}

std::string FormatDecimal(const Localization::LocalizationControllerBase& localization, int first,
                          int second) {
    return FormatDecimal(first, second, CurrentDecimalSeparator(localization));
}

std::string GetCounterFormatted(int amount, std::string_view mask, std::string_view symbolK,
                                std::string_view symbolM, bool withPlus, std::string_view decimalSeparator) {
    const auto values = GetCounterValuesFormatted(amount, symbolK, symbolM);
    const std::string sign = withPlus ? "+" : "";
    std::string number;
    std::string symbol;
    if (values.Shortened) {
        // A zero tenth is dropped with its separator, so 3,000 reads "3K" and not "3.0K".
        number = values.Tenth != 0 ? FormatDecimal(values.Whole, values.Tenth, decimalSeparator)
                                   : std::to_string(values.Whole);
        symbol = values.Symbol;
    } else {
        number = std::to_string(amount);
    }
    // The mask is data, so a bad one must not throw into the caller: it is logged, and the parts
    // are joined in their usual order.
    try {
        return Base::Format(mask, sign, number, symbol);
    } catch (const std::exception& e) {
        Log::Write(Log::LogType::Warning,
                   "Events: counter mask \"" + std::string(mask) + "\" does not format: " + e.what());
        return sign + number + symbol;
    }
}

std::string GetCounterFormatted(const Localization::LocalizationControllerBase& localization, int amount,
                                std::string_view mask, std::string_view symbolK, std::string_view symbolM,
                                bool withPlus) {
    return GetCounterFormatted(amount, mask, symbolK, symbolM, withPlus,
                               CurrentDecimalSeparator(localization));
}

} // namespace Corvane::Tallyrun::Events::Core::LocalizationUtils

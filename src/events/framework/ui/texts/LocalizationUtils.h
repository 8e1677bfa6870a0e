#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>

namespace Corvane::Localization {
class LocalizationControllerBase;
struct LocalizationFiles;
} // namespace Corvane::Localization

namespace Corvane::Tallyrun::Events::Core::LocalizationUtils {

// An event's texts as a bundle gives them, a flat {"key": "text"} object
// holding every language's: one language file named `name` of its string
// members (others are left out); none when the JSON is not an object.
std::shared_ptr<Localization::LocalizationFiles> FlatTextFiles(const nlohmann::json& texts,
                                                               const std::string& name);
// The same read from the bytes; none when they are not a JSON object.
std::shared_ptr<Localization::LocalizationFiles> ReadFlatTextFiles(std::span<const std::uint8_t> bytes,
                                                                   const std::string& name);

// "um_events_<type>_<id>": the name every text provider of one event is
// registered under.
std::string GetProviderName(uint32_t eventType, uint32_t eventId);

struct ProviderPart {
    std::string Name;
    bool IsMain = false;
    bool operator==(const ProviderPart&) const = default;
};
// The part's name, "main" for an absent or empty part.
ProviderPart GetProviderPart(std::string_view part);

struct CounterValues {
    int Whole = 0;
    int Tenth = 0;
    bool Shortened = false;
    std::string Symbol;
    bool operator==(const CounterValues&) const = default;
};
// Below 1,000 (negatives included) the value as it is; from 1,000 in
// thousands and from 1,000,000 in millions, the tenth truncated.
CounterValues GetCounterValuesFormatted(int value, std::string_view symbolK, std::string_view symbolM);

// The decimal separator of `localization`'s language ("." before its texts
// are set up).
std::string CurrentDecimalSeparator(const Localization::LocalizationControllerBase& localization);
std::string FormatDecimal(int first, int second, std::string_view decimalSeparator);
std::string FormatDecimal(const Localization::LocalizationControllerBase& localization, int first,
                          int second);

// `mask` with the sign ("+" or ""), the number and the symbol as {0}, {1}
// and {2}: 1,250 gives "1.2K" under "{0}{1}{2}". The mask comes from an
// event's texts: one that does not format gives the sign and number alone.
std::string GetCounterFormatted(int amount, std::string_view mask, std::string_view symbolK,
                                std::string_view symbolM, bool withPlus, std::string_view decimalSeparator);
std::string GetCounterFormatted(const Localization::LocalizationControllerBase& localization, int amount,
                                std::string_view mask, std::string_view symbolK, std::string_view symbolM,
                                bool withPlus);

} // namespace Corvane::Tallyrun::Events::Core::LocalizationUtils

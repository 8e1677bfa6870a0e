#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localization {

enum class SeparatorType { NumberGroupSeparator = 0, NumberDecimalSeparator = 1 };

struct SeparatorInfo {
    SeparatorType type = SeparatorType::NumberGroupSeparator;
    std::string separator;
};

struct CultureInfoData {
    std::vector<std::string> languageCodes;
    std::vector<SeparatorInfo> separators;
};

// The culture settings: number separators per language code.
struct CultureInfoConfig {
    std::vector<CultureInfoData> CulturesInfo;
    // The first separator of `type` among the entries listing `code`.
    std::optional<std::string> Separator(std::string_view code, SeparatorType type) const;
};

class ILocalizationFileProvider;

// Numbers in English formatting with the current language's group and
// decimal separators. Patterns: "N<d>" grouped, "F<d>" ungrouped, "D<d>"
// zero-padded whole numbers; anything else formats as "N0" or "N2".
// Rounding is half away from zero of the exact value (0.125 "N2": 0.13).
class CultureNumberFormatter {
public:
    explicit CultureNumberFormatter(const ILocalizationFileProvider* provider) : _provider(provider) {}

    // Takes the separators of the provider's current language anew.
    void ConfigureCultureInfo();

    std::string FormatNumber(std::int32_t number, std::string_view pattern = "N0") const;
    std::string FormatNumber(std::int64_t number, std::string_view pattern = "N0") const;
    std::string FormatNumber(float number, std::string_view pattern = "N2") const;
    std::string FormatNumber(double number, std::string_view pattern = "N2") const;

    const std::string& GroupSeparator() const { return _groupSeparator; }
    const std::string& DecimalSeparator() const { return _decimalSeparator; }

private:
    std::string Compose(bool negative, std::string wholeDigits, std::string fraction, bool grouped) const;

    const ILocalizationFileProvider* _provider;
    std::string _groupSeparator = ",";
    std::string _decimalSeparator = ".";
};

} // namespace Corvane::Localization

/*
 * Lower-cases, compares and hashes the parts of a language. The match tests need both sides of a
 * compared part to be filled, so none and empty both fail there. They compare exactly, so a file
 * language authored as "PT" does not match a device's "pt".
 */
#include "l10n/LocalizationLanguage.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace Corvane::Localization {

namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void LowerInPlace(std::optional<std::string>& part) {
    if (part) {
        *part = Lower(std::move(*part));
    }
}

bool Filled(const std::optional<std::string>& part) {
    return part && !part->empty();
}

std::size_t HashOf(const std::optional<std::string>& part) {
    return part ? std::hash<std::string>{}(*part) : 0;
}

} // namespace

LocalizationLanguage::LocalizationLanguage(const Platform::Language& device)
    : _code(device.Code), _country(device.Country), _script(device.Script) {
    FixValues();
}

void LocalizationLanguage::FixValues() {
    LowerInPlace(_code);
    LowerInPlace(_country);
    LowerInPlace(_script);
}

// The country is not looked at: a file's zh/tw/hant matches a device's zh/hk/hant.
bool LocalizationLanguage::IsMatchCodeAndScript(const LocalizationLanguage& device) const {
    return Filled(_code) && Filled(device._code) && Filled(_script) && Filled(device._script) &&
           *_code == *device._code && *_script == *device._script;
}

bool LocalizationLanguage::IsMatchCodeAndCountry(const LocalizationLanguage& device) const {
    return Filled(_code) && Filled(device._code) && Filled(_country) && Filled(device._country) &&
           *_code == *device._code && *_country == *device._country;
}

// Country and script are tested on the file's side alone, so a file's pt matches a device's pt/br.
bool LocalizationLanguage::IsMatchOnlyOneCode(const LocalizationLanguage& device) const {
    return !Filled(_country) && !Filled(_script) && IsMatchCode(device);
}

bool LocalizationLanguage::IsMatchCode(const LocalizationLanguage& device) const {
    return Filled(_code) && Filled(device._code) && *_code == *device._code;
}

std::string LocalizationLanguage::Validate() const {
    return Filled(_code) ? std::string() : "Code is null or empty";
}

// There is no separator, so pt/br and a lone code "ptbr" give the same text.
std::string LocalizationLanguage::ToString() const {
    return _code.value_or("") + _country.value_or("") + _script.value_or("");
}

// Multiplying between the parts makes their order count: part hashes 1, 2, 3 give 158400, but 2,
// 1, 3 give 315612. Overflow wraps, as the type is unsigned.
std::size_t LocalizationLanguage::Hash() const {
    return ((HashOf(_code) * 397) ^ HashOf(_country)) * 397 ^ HashOf(_script);
}

} // namespace Corvane::Localization

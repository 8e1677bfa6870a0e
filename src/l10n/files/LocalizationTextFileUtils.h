#pragma once

#include "base/Result.h"
#include "l10n/files/LocalizationData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Localization {

enum class LanguageFileFailure { ParseError };

using LanguageFileResult = Base::Result<LocalizationData, LanguageFileFailure>;

// Language files in their two forms. Both build the dictionary in list
// order and fail the whole file on a repeated key; the failure's message
// is the error text reported as "parse_error".
namespace LocalizationTextFileUtils {

// {"LocalizationList":[{"Key":"k","Value":"text"}, ...]}. A missing list is
// an empty one; a null list, a null or missing key fails; a null text reads
// as the empty text.
LanguageFileResult TryParse(std::string_view text, bool isArabic, bool isDefault);
// The binary container (LocalizationDataSerializerFacade); a container that
// cannot be read fails with "Can't deserialize bytes with vane serializer".
LanguageFileResult TryParse(std::span<const std::uint8_t> bytes, bool isArabic, bool isDefault);

inline constexpr std::string_view DeserializeFailed = "Can't deserialize bytes with vane serializer";

} // namespace LocalizationTextFileUtils

// The binary container of LocalizationData: container 1, class 1 (the list)
// and class 2 (key and text), strings as u16 length and UTF-8 bytes.
namespace LocalizationDataSerializerFacade {

std::vector<std::uint8_t> Serialize(const LocalizationData& data);
// None when the bytes are not a container of it (reported through the
// serializer's exception report) or hold no items.
std::optional<LocalizationData> TryDeserialize(std::span<const std::uint8_t> bytes);

} // namespace LocalizationDataSerializerFacade

} // namespace Corvane::Localization

#pragma once

#include "core/data/IDataProvider.h"
#include "core/json/IJsonProvider.h"

#include <functional>
#include <string>
#include <string_view>

namespace Corvane::DataManagement {

// Fills `slot` from a stored value text, the inverse of DataValue::ValueText,
// for the stores that keep values as texts. `storedText` gives the text (it
// may decipher it first). A text that does not read as the slot's type
// (FormatException, OverflowException, JsonException) or does not decipher
// (CryptographicException, a FormatException for bad Base64) is Unreadable
// with the exception's message, logged once as an error naming `key`; the
// slot then stays empty. Programmer errors (a slot of the wrong kind) still
// throw.
EntryRead ReadStoredText(std::string_view key, const Json::IJsonProvider& json, DataSlot& slot,
                         const std::function<std::string()>& storedText);

} // namespace Corvane::DataManagement

/*
 * Fills a slot from a text obtained through a callback and turns the expected ways a stored value
 * can be bad into an Unreadable result that is also logged. Exceptions of other types pass through
 * to the caller.
 */
#include "core/data/StoredText.h"

#include "base/Exceptions.h"
#include "core/crypto/CryptographicException.h"
#include "core/data/OverflowException.h"
#include "core/json/JsonException.h"
#include "core/log/EngineConsole.h"

namespace Corvane::DataManagement {

namespace {

EntryRead Unreadable(std::string_view key, const std::exception& error) {
    Log::EngineConsole::LogError("The stored value of '" + std::string(key) +
                                 "' does not read: " + error.what());
    return EntryUnreadable(error.what());
}

} // namespace

EntryRead ReadStoredText(std::string_view key, const Json::IJsonProvider& json, DataSlot& slot,
                         const std::function<std::string()>& storedText) {
    try {
        // The callback is called inside the try, so a failure to decipher the text is handled like
        // a failure to parse it.
        slot.SetFromValueText(json, storedText());
        return {};
    } catch (const Base::FormatException& e) {
        return Unreadable(key, e);
    } catch (const OverflowException& e) {
        return Unreadable(key, e);
    } catch (const Json::JsonException& e) {
        return Unreadable(key, e);
    } catch (const Crypto::CryptographicException& e) {
        return Unreadable(key, e);
    }
}

} // namespace Corvane::DataManagement

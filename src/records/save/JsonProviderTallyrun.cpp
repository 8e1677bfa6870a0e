/*
 * Parse and Write wrap the nlohmann calls and turn that library's exceptions into
 * Json::JsonException. Serialize passes this object to the value as its JSON service, and
 * Deserialize parses first and then fills the slot according to its kind. Both catch standard
 * exceptions and hand them back inside a failed Result.
 */
#include "records/save/JsonProviderTallyrun.h"

#include "base/Exceptions.h"
#include "core/api/NoGameErrors.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::DataSave {

JsonProviderTallyrun::JsonProviderTallyrun(
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : _errors(Platform::NoGameErrors::Or(std::move(errors))) {}

std::string JsonProviderTallyrun::Write(const nlohmann::json& document) const {
    try {
        // Without an indent argument dump() gives one compact line. It throws on a string that is
        // not valid UTF-8, hence the catch.
        return document.dump();
    } catch (const nlohmann::json::exception& e) {
        throw Json::JsonException(e.what());
    }
}

nlohmann::json JsonProviderTallyrun::Parse(const std::string& text) const {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw Json::JsonException(e.what());
    }
}

void JsonProviderTallyrun::ReadFailed(std::exception_ptr error) const {
    _errors->SendGameHandledException("JsonProviderTallyrun", Platform::ExceptionReason::converting_exception,
                                      "json", Base::ExceptionMessage(error));
}

Base::Result<std::string, ConversionError>
JsonProviderTallyrun::Serialize(const DataManagement::DataValue& value) const {
    try {
        return value.JsonText(*this);
    } catch (const Base::NotSupportedException& e) {
        // An unsupported type keeps its own reason, so the caller can tell it from a value that
        // failed while being written.
        return Base::Fail(ConversionError::UnsupportedType, e.Message(), std::current_exception());
    } catch (const std::exception&) {
        const std::exception_ptr error = std::current_exception();
        return Base::Fail(ConversionError::SerializeError, Base::ExceptionMessage(error), error);
    }
}

Base::Result<void, ConversionError> JsonProviderTallyrun::Deserialize(const std::string& stored,
                                                                      DataManagement::DataSlot& slot) const {
    try {
        nlohmann::json document = Parse(stored);
        // A text slot has three cases, tried after the whole input has parsed: "abc" in quotes
        // gives abc, {"a":1} gives that same raw text, and 70 or true gives a ParseError.
        // Malformed input has already thrown in Parse, even for a text slot.
        if (!slot.IsText()) {
            slot.SetFromDocument(document);
        } else if (document.is_string()) {
            slot.SetFromText(document.get<std::string>());
        } else if (stored.starts_with("{")) {
            slot.SetFromText(stored);
        } else {
            return Base::Fail(ConversionError::ParseError, "The stored JSON is not a text: " + stored);
        }
        return {};
    } catch (const std::exception&) {
        const std::exception_ptr error = std::current_exception();
        return Base::Fail(ConversionError::ParseError, Base::ExceptionMessage(error), error);
    }
}

} // namespace Corvane::Tallyrun::DataSave

#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/di/Bindable.h"
#include "core/json/IJsonProvider.h"
#include "records/save/ISerializer.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::DataSave {

// The game's one JSON converter: the shared JSON service, and the serializer
// of the text save stack, so every value saved there is a small compact JSON
// file (70, true, "abc", {"OnboardingShowed":false}). A text value is always
// stored as a JSON string, also when it begins with "{", so it reads back as
// the same text; a text that earlier versions stored raw as an object reads
// back as that object's text. FromJson of malformed text reports
// ("JsonProviderTallyrun", converting_exception, "json") and gives the empty
// value; the serializer operations report nothing (the data provider does).
class JsonProviderTallyrun final : public virtual Core::Bindable,
                                   public Json::IJsonProvider,
                                   public ISerializer<std::string> {
public:
    // Without `errors`, malformed text goes unreported.
    explicit JsonProviderTallyrun(
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {});

    std::string Write(const nlohmann::json& document) const override;
    nlohmann::json Parse(const std::string& text) const override;

    Base::Result<std::string, ConversionError>
    Serialize(const DataManagement::DataValue& value) const override;
    Base::Result<void, ConversionError> Deserialize(const std::string& stored,
                                                    DataManagement::DataSlot& slot) const override;

protected:
    void ReadFailed(std::exception_ptr error) const override;

private:
    const std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors;
};

} // namespace Corvane::Tallyrun::DataSave

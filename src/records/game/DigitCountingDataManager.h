#pragma once

#include "records/save/DataManagerBase.h"
#include "records/serialization/DigitCountingData.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay::CountingDigits {

// Whether the digits panel's onboarding hint was shown on this installation
// ("save/digit_counting.bin"). Main thread.
class DigitCountingDataManager final : public DataSave::DataManagerBase<DigitCountingData> {
public:
    static constexpr const char* Key = "save/digit_counting.bin";

    // Loads the record; a missing or unreadable file gives a fresh one.
    explicit DigitCountingDataManager(std::shared_ptr<DataManagement::IDataProvider> dataProvider);

    bool OnboardingShowed() const { return Data()->OnboardingShowed; }
    // Sets the flag and saves, also when it was already set.
    void SetOnboardingPopoverWasShown();

protected:
    std::string DataKey() const override { return Key; }
    void OnDefaultDataCreated() override {}
};

} // namespace Corvane::Tallyrun::Gameplay::CountingDigits

/*
 * Loads the record during construction and writes it back whenever the onboarding flag is set.
 */
#include "records/game/DigitCountingDataManager.h"

#include "records/save/RecordValues.h"

namespace Corvane::Tallyrun::Gameplay::CountingDigits {

DigitCountingDataManager::DigitCountingDataManager(
    std::shared_ptr<DataManagement::IDataProvider> dataProvider)
    : DataManagerBase(std::move(dataProvider)) {
    // A virtual call made in the base constructor would not reach this class's DataKey().
    LoadData();
}

void DigitCountingDataManager::SetOnboardingPopoverWasShown() {
    MutableData().OnboardingShowed = true;
    SaveData();
}

} // namespace Corvane::Tallyrun::Gameplay::CountingDigits

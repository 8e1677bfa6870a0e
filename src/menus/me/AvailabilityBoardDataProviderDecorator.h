#pragma once

#include "base/Exceptions.h"
#include "daily_challenge/api/IBoardDataProvider.h"

#include <functional>
#include <memory>
#include <utility>

namespace Corvane::Tallyrun::ModulesImplementation {

// Gives the wrapped provider's boards only while isExtendedParamEnabled
// answers true (the remote switch); otherwise a finished task with no
// board. isDevEnabled (the developer profile's switch) may be empty and is
// not consulted: the remote switch alone opens the gate.
template <typename T>
class AvailabilityBoardDataProviderDecorator final : public DailyChallenge::IBoardDataProvider<T> {
public:
    // Throws ArgumentNullException naming "dataProvider" or
    // "isExtendedParamEnabled" when either is missing.
    AvailabilityBoardDataProviderDecorator(
        std::shared_ptr<DailyChallenge::IBoardDataProvider<T>> dataProvider,
        std::function<bool()> isDevEnabled, std::function<bool()> isExtendedParamEnabled)
        : _dataProvider(std::move(dataProvider)), _isDevEnabled(std::move(isDevEnabled)),
          _isExtendedParamEnabled(std::move(isExtendedParamEnabled)) {
        if (!_dataProvider)
            throw Base::ArgumentNullException("dataProvider");
        if (!_isExtendedParamEnabled)
            throw Base::ArgumentNullException("isExtendedParamEnabled");
    }

    Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>> GetBoardData(const T& key) override {
        if (_isExtendedParamEnabled())
            return _dataProvider->GetBoardData(key);
        return Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>>::FromResult(nullptr);
    }

private:
    std::shared_ptr<DailyChallenge::IBoardDataProvider<T>> _dataProvider;
    std::function<bool()> _isDevEnabled;
    std::function<bool()> _isExtendedParamEnabled;
};

} // namespace Corvane::Tallyrun::ModulesImplementation

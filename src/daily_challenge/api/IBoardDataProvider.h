#pragma once

#include "board/format/IBoardData.h"
#include "core/tasks/Task.h"

#include <memory>

namespace Corvane::Tallyrun::DailyChallenge {

// Gives the fixed board of a key (the daily challenge's boards are keyed by
// their date). The task gives null when there is no board for the key.
template <typename T> class IBoardDataProvider {
public:
    virtual ~IBoardDataProvider() = default;

    virtual Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>> GetBoardData(const T& key) = 0;

protected:
    IBoardDataProvider() = default;
};

} // namespace Corvane::Tallyrun::DailyChallenge

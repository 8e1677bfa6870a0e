#pragma once

#include "board/model/IBoardInfo.h"
#include "board/model/MatchInfo.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Tools::PlayTest {

// An observer of one play-test game: told the start board, then the board
// after each step. Every game gets a fresh one, used by one thread only.
class IPlayTestAdditionalInfoStorage {
public:
    virtual ~IPlayTestAdditionalInfoStorage() = default;
    virtual void Init(Gameplay::IBoardInfo& board) = 0;
    // The match of the step, or none after an add step.
    virtual void Store(const std::optional<Gameplay::MatchInfo>& matchInfo, Gameplay::IBoardInfo& board) = 0;
};

// Makes the storage of one game.
using AdditionalInfoStorageFactory = std::function<std::shared_ptr<IPlayTestAdditionalInfoStorage>()>;

// The factory of storage type T, which must be constructible without arguments.
template <typename T> AdditionalInfoStorageFactory StorageOf() {
    return [] { return std::make_shared<T>(); };
}

} // namespace Corvane::Tallyrun::Tools::PlayTest

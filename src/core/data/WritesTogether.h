#pragma once

#include "core/data/IDataProvider.h"

#include <memory>

namespace Corvane::DataManagement {

// Holds the writes of a provider for its lifetime, so they reach the disk
// as one (IDataProvider::HoldWrites). It may live across a coroutine's
// suspensions; destroying it writes what it held.
class WritesTogether {
public:
    explicit WritesTogether(std::shared_ptr<IDataProvider> provider) : _provider(std::move(provider)) {
        if (_provider) {
            _provider->HoldWrites();
        }
    }
    WritesTogether(WritesTogether&& other) noexcept : _provider(std::move(other._provider)) {}
    WritesTogether(const WritesTogether&) = delete;
    WritesTogether& operator=(const WritesTogether&) = delete;
    WritesTogether& operator=(WritesTogether&&) = delete;
    ~WritesTogether() {
        if (_provider) {
            _provider->ReleaseWrites();
        }
    }

private:
    std::shared_ptr<IDataProvider> _provider;
};

} // namespace Corvane::DataManagement

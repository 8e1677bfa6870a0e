#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/shared/SessionSaves.h"
#include "storage/serialization/GeneratedContainer.h"
#include "storage/store/FailureReasons.h"
#include "storage/store/LazyDataWrapper.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Shared {

// How a module reports a saved file it could not read or write: source
// (the file's full path), reason, subject (the record type), message (the
// store's failure reason's name).
using WrapperFailureReport =
    std::function<void(std::string_view source, Core::Analytics::ExceptionReason reason,
                       std::string_view subject, std::string_view message)>;

// The base of an event module's saved-record wrappers: a lazily read record
// that is written when a caller saves it and at the session states may_stop
// and stopped. A file no copy of which reads is reported and replaced in
// memory by Create(). The subscription lives as long as the wrapper.
//
// The file holds T's container (T is a root record); a copy that does not
// decode gives way to an older one.
//
// Delete() forgets the record and the file; a wrapper deleted and not
// touched since skips the session-state save, so a removed event's file is
// not written back. Using it again (Record(), Save()) starts from a fresh
// record and writes it to the same file.
template <typename T>
class SessionSavingWrapper : public LocalDataStorage::LazyDataWrapper<T>, public SessionSaves::Member {
public:
    // Called once, right after the store made the wrapper.
    void Initialize(std::string fullPath, std::string recordTypeName,
                    Base::Event<Platform::VaneSessionState>& sessions, WrapperFailureReport report) {
        _fullPath = std::move(fullPath);
        _recordTypeName = std::move(recordTypeName);
        _report = std::move(report);
        _sessions = sessions.Subscribe([this](Platform::VaneSessionState state) {
            if (state == Platform::VaneSessionState::may_stop ||
                state == Platform::VaneSessionState::stopped) {
                if (!_deletedUnused) {
                    Save();
                }
            }
        });
    }

    // The same, written at the session states together with the other
    // members of `saves` rather than on its own.
    void Initialize(std::string fullPath, std::string recordTypeName, SessionSaves& saves,
                    WrapperFailureReport report) {
        _fullPath = std::move(fullPath);
        _recordTypeName = std::move(recordTypeName);
        _report = std::move(report);
        _sessions = saves.Join(*this);
    }

    // The cached record, read or created at the first use.
    T& Record() {
        _deletedUnused = false;
        return *this->Data();
    }

    // Repairs the record, then writes it synchronously; a failure (also a
    // record past the format's limits) is reported and the file keeps its
    // last copy.
    void Save() {
        T& record = Record();
        ValidateData(record);
        try {
            this->Write();
        } catch (const std::exception&) {
            OnWriteFailed(LocalDataStorage::WriteResult::FromFailure(
                LocalDataStorage::WriteFailureReason::Undefined, _fullPath, std::current_exception()));
        }
    }

    void DeleteRecord() {
        this->Delete();
        _deletedUnused = true;
    }

    const std::string& FullPath() const override { return _fullPath; }

    // What Save writes, for the session states of SessionSaves: nothing for
    // a wrapper deleted and not used since; a record that cannot be written
    // is reported as Save reports it.
    std::optional<std::vector<std::uint8_t>> SessionBytes() override {
        if (_deletedUnused) {
            return std::nullopt;
        }
        T& record = Record();
        ValidateData(record);
        try {
            return Serialize(record);
        } catch (const std::exception&) {
            OnWriteFailed(LocalDataStorage::WriteResult::FromFailure(
                LocalDataStorage::WriteFailureReason::Undefined, _fullPath, std::current_exception()));
            return std::nullopt;
        }
    }
    void SessionWritten(const LocalDataStorage::WriteResult& result) override {
        if (!result.IsSuccess()) {
            OnWriteFailed(result);
        }
    }

protected:
    // Fills in what a read or a save needs (defaults of missing parts).
    virtual void ValidateData(T& record) = 0;

    std::shared_ptr<T> TryDeserialize(std::span<const std::uint8_t> bytes) override {
        auto read = Serialization::GeneratedContainer<T>::DeserializeContainerSafe(bytes);
        return read ? std::make_shared<T>(std::move(*read)) : nullptr;
    }
    std::vector<std::uint8_t> Serialize(const T& data) override {
        return Serialization::GeneratedContainer<T>::SerializeContainer(data);
    }
    void ValidateDataAfterRead(std::shared_ptr<T>& data) override { ValidateData(*data); }

    std::shared_ptr<T> OnReadFailed(const LocalDataStorage::DeserializationResult<T>& failed) override {
        Report(Core::Analytics::ExceptionReason::read_exception,
               Base::NameOf(failed.FailureReason(), "Unknown"));
        return this->Create();
    }

    void OnWriteFailed(const LocalDataStorage::WriteResult& failed) override {
        Report(Core::Analytics::ExceptionReason::write_exception,
               Base::NameOf(failed.FailureReason(), "Unknown"));
    }

private:
    void Report(Core::Analytics::ExceptionReason reason, std::string_view message) const {
        if (_report) {
            _report(_fullPath, reason, _recordTypeName, message);
        }
    }

    std::string _fullPath;
    std::string _recordTypeName;
    WrapperFailureReport _report;
    Base::Subscription _sessions;
    bool _deletedUnused = false;
};

} // namespace Corvane::Tallyrun::Events::Shared

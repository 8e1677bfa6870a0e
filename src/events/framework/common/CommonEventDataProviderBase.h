#pragma once

#include "base/Result.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/common/CommonEventBinaryFilesProvider.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

enum class CommonEventDataFailure { ParseError };

// The base of a module's provider of one saved record T in its module
// folder. Read() takes the file once; a missing, unreadable or broken file
// gives a fresh record (reported, except when the file is just missing) and
// a broken file's bytes are kept aside as "<path>.corrupt" (one generation)
// before the fresh record can overwrite them at the next Save(). Nothing is
// written until Save(). Failures are reported as handled exceptions with the
// path as source and the subject as object, never shown to the player.
// Main thread; the provider must outlive this object.
template <typename T> class CommonEventDataProviderBase {
public:
    explicit CommonEventDataProviderBase(CommonEventBinaryFilesProvider& provider) : _provider(&provider) {}
    virtual ~CommonEventDataProviderBase() = default;

    T Data{};

    // The derived providers call it from their constructors, then Read().
    void Initialize(std::string analyticsSubject, std::string path) {
        _analyticsSubject = std::move(analyticsSubject);
        _path = std::move(path);
    }

    void Read() {
        if (!_provider->IsFileExistsSyncable(_path)) {
            CreateNewData();
            return;
        }
        auto bytes = _provider->TryGetFileBytesSyncable(_path);
        if (!bytes) {
            HandledExceptionEventData(Analytics::ExceptionReason::read_exception, bytes.Error().message);
            CreateNewData();
            return;
        }
        if (bytes->empty()) {
            HandledExceptionEventData(Analytics::ExceptionReason::read_exception, "data bytes are empty");
            KeepCorrupt(*bytes);
            CreateNewData();
            return;
        }
        auto data = TryDeserialize(*bytes);
        if (!data) {
            HandledExceptionEventData(Analytics::ExceptionReason::parse_error,
                                      "deserialize error: " + data.Error().message);
            KeepCorrupt(*bytes);
            CreateNewData();
            return;
        }
        Data = std::move(*data);
        AfterRead();
    }

    // Data stays as it is either way; a failure is reported. A record that
    // cannot be encoded (Serialize gives no bytes) leaves the file as it was.
    void Save() {
        const std::vector<std::uint8_t> bytes = Serialize(Data);
        if (bytes.empty()) {
            HandledExceptionEventData(Analytics::ExceptionReason::write_exception, "serialize error");
            return;
        }
        if (auto saved = _provider->TrySaveFileSyncable(_path, bytes); !saved) {
            HandledExceptionEventData(Analytics::ExceptionReason::write_exception, saved.Error().message);
        }
    }

    const std::string& Path() const { return _path; }

protected:
    // Sets Data to a fresh record with the module's defaults.
    virtual void CreateNewData() = 0;
    virtual Base::Result<T, CommonEventDataFailure> TryDeserialize(std::span<const std::uint8_t> bytes) = 0;
    // No bytes: the record cannot be written.
    virtual std::vector<std::uint8_t> Serialize(const T& data) = 0;
    virtual void AfterRead() {}

    void HandledExceptionEventData(Analytics::ExceptionReason reason, std::string_view message) const {
        Analytics::EventsCoreAnalytics::GameHandledExceptionInternal(_path, reason, _analyticsSubject,
                                                                     message);
    }

private:
    void KeepCorrupt(std::span<const std::uint8_t> bytes) {
        if (auto kept = _provider->TrySaveFileSyncable(_path + ".corrupt", bytes); !kept) {
            HandledExceptionEventData(Analytics::ExceptionReason::write_exception, kept.Error().message);
        }
    }

    CommonEventBinaryFilesProvider* _provider;
    std::string _analyticsSubject;
    std::string _path;
};

} // namespace Corvane::Tallyrun::Events::Core

#pragma once

#include "base/Result.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/common/CommonEventBinaryFilesProvider.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

enum class CommonEventDataFailure { ParseError };

// The base of a module's provider of one saved record T in its module
// folder, a file kept as the game keeps its saves (CheckedSaveFile): Read()
// takes the file once; a damaged one (not a regular file, unreadable,
// empty, off its checksum list or not decodable) is reported, set aside as
// "<path>.corrupt" (one generation) and its backup answers, else a fresh
// record; the player is told once, as the answering backup is saved back in
// the file's place at once. A missing file gives a fresh record,
// unreported. Nothing is written until Save(), which keeps the version
// before as the backup; a failed save is reported and told as the game's
// are. Failures are reported as handled exceptions with the path as source
// and the subject as object. Main thread; the provider must outlive this
// object.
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
        std::optional<T> decoded;
        std::string parseError;
        auto read = _provider->TryReadCheckedSyncable(_path, [&](std::span<const std::uint8_t> bytes) {
            auto data = TryDeserialize(bytes);
            if (!data) {
                if (parseError.empty()) {
                    parseError = data.Error().message;
                }
                return false;
            }
            decoded = std::move(*data);
            return true;
        });
        if (!read) {
            // No module folder yet: nothing was saved.
            CreateNewData();
            return;
        }
        using DataManagement::CheckedSaveFile::Damage;
        switch (read->FileDamage) {
        case Damage::None:
            break;
        case Damage::Empty:
            HandledExceptionEventData(Analytics::ExceptionReason::read_exception, "data bytes are empty");
            break;
        case Damage::Rejected:
            HandledExceptionEventData(Analytics::ExceptionReason::parse_error,
                                      "deserialize error: " + parseError);
            break;
        case Damage::Missing:
            HandledExceptionEventData(Analytics::ExceptionReason::read_exception, "the file is missing");
            break;
        default:
            HandledExceptionEventData(Analytics::ExceptionReason::read_exception, read->Message);
            break;
        }
        if (!read->Bytes || !decoded) {
            CreateNewData();
            return;
        }
        Data = std::move(*decoded);
        // The backup answered: put back in the file's place at once, so
        // the next start reads it without a word.
        if (read->FromBackup) {
            if (auto saved = _provider->TrySaveFileSyncable(_path, *read->Bytes); !saved) {
                HandledExceptionEventData(Analytics::ExceptionReason::write_exception, saved.Error().message);
            }
        }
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
    CommonEventBinaryFilesProvider* _provider;
    std::string _analyticsSubject;
    std::string _path;
};

} // namespace Corvane::Tallyrun::Events::Core

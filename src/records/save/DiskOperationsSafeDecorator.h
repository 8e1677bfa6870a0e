#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "records/save/IDiskOperations.h"
#include "records/save/SaveFailures.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::DataSave {

// Turns every file error into a handled-exception report (source
// "DiskOperationsSafeDecorator.<operation>"), so no file error leaves the save
// layer. A write that failed for lack of space sends the out-of-space report,
// one refused by the file system the access report; both are rate-limited by
// the error sender. A file that cannot be read is reported and set aside as
// "<path>.corrupt", then treated as missing. IsEnoughSpace and Exists pass
// errors on. Every failed write and every file set aside is also told to
// `failures`, when given.
template <class T> class DiskOperationsSafeDecorator final : public IDiskOperations<T> {
public:
    // Without `errors`, file errors are swallowed unreported.
    explicit DiskOperationsSafeDecorator(
        std::shared_ptr<IDiskOperations<T>> implementation,
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {},
        std::shared_ptr<SaveFailures> failures = {});

    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void DeleteAll() override;
    void Write(const std::string& path, T data) override;
    void WriteTogether(std::vector<std::pair<std::string, T>> files) override;
    void WriteKeepingBackup(const std::string& path, const std::string& backupPath, T data,
                            std::function<bool(const T& old)> keepOld) override;
    // The empty value after an error.
    T Read(const std::string& path) override;
    std::optional<T> TryRead(const std::string& path) override;
    SpaceCheck IsEnoughSpace(const T& data) override { return _implementation->IsEnoughSpace(data); }
    bool Exists(const std::string& path) override { return _implementation->Exists(path); }
    // True when the checksum cannot be read either.
    bool Checks(const std::string& path, const T& data) override;
    void SetAside(const std::string& path) override;
    void Flush() override;

private:
    void ReportWriteError(const std::string& path, const T& data, std::exception_ptr error);

    const std::shared_ptr<IDiskOperations<T>> _implementation;
    const std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors;
    const std::shared_ptr<SaveFailures> _failures;
};

} // namespace Corvane::Tallyrun::DataSave

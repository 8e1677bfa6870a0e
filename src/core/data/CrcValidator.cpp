/*
 * Compares a file's CRC-32 with an expected value in a worker task, which the blocking form simply
 * waits for.
 */
#include "core/data/CrcValidator.h"

#include "core/data/CrcCalculator.h"
#include "core/tasks/WorkerTasks.h"

namespace Corvane::DataManagement {

Core::Tasks::Task<bool> CrcValidator::IsFileValidAsync(const std::filesystem::path& filePath,
                                                       std::uint32_t validCrc) {
    // Uses ReadFileCrc because the lambda is already on a worker; GetCrc would start a second task
    // and block this one until it ended.
    return Core::Tasks::RunOnWorker([filePath, validCrc] {
        return CrcCalculator::ReadFileCrc(filePath, Core::Tasks::CancellationToken::None()) == validCrc;
    });
}

bool CrcValidator::IsFileValid(const std::filesystem::path& filePath, std::uint32_t validCrc) {
    const auto task = IsFileValidAsync(filePath, validCrc);
    task.Wait();
    return task.Result();
}

} // namespace Corvane::DataManagement

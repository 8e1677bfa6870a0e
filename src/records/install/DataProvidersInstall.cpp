/*
 * Builds two parallel save stacks, one for text and one for bytes, and binds them in the context.
 * Each stack wraps file access in a fault-handling layer and then in a queue, and puts a plain and
 * a backup provider on top. Both stacks share the storage info and the write queue.
 */
#include "records/install/DataProvidersInstall.h"

#include "core/di/ServiceBinding.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/JsonProviderTallyrun.h"
#include "records/save/QueuedDiskOperations.h"
#include "records/save/SaveWriteQueue.h"
#include "records/save/TallyrunStorageInfoProvider.h"
#include "records/serialization/BinarySerializerTallyrun.h"

namespace Corvane::Tallyrun::DataSave {

DataProviders Install(Core::ContextBase& context, const DataProvidersInstallDeps& deps) {
    using Core::DI::BindService;
    DataProviders made;
    // Made first because the file layers of both stacks take it.
    made.StorageInfo = std::make_shared<TallyrunStorageInfoProvider>(deps.VaneUtils);
    BindService<IStorageInfoProvider>(context, made.StorageInfo);
    auto json = std::make_shared<JsonProviderTallyrun>(deps.Errors);
    // One queue serves both stacks, so a caller that holds SaveQueue deals with text and binary
    // writes together.
    made.SaveQueue = std::make_shared<SaveWriteQueue>();
    // The queue is the outermost layer, so the fault handling sits around the file operation
    // itself and not around the queuing.
    auto textDisk = std::make_shared<QueuedDiskOperations<std::string>>(
        std::make_shared<DiskOperationsSafeDecorator<std::string>>(
            std::make_shared<FileDiskOperationsString>(deps.Persistent, made.StorageInfo), deps.Errors,
            deps.Failures),
        made.SaveQueue);
    made.Text = std::make_shared<DataProvider<std::string>>(json, textDisk, deps.Errors);
    auto textBackup = std::make_shared<BackupDataProvider<std::string>>(json, textDisk, deps.Errors);
    context.Bind<JsonProviderTallyrun>(json);
    // A service that asks for the plain IDataProvider gets the text provider; the binary one is
    // bound only under its concrete type.
    BindService<DataManagement::IDataProvider>(context, made.Text);
    BindService<DataProvider<std::string>>(context, made.Text);
    BindService<IDiskOperations<std::string>>(context, textDisk);
    // Reachable only through the context, unlike the binary backup, which is also returned.
    BindService<BackupDataProvider<std::string>>(context, textBackup);

    auto binaryDisk = std::make_shared<QueuedDiskOperations<Bytes>>(
        std::make_shared<DiskOperationsSafeDecorator<Bytes>>(
            std::make_shared<FileDiskOperationsBinary>(deps.Persistent, made.StorageInfo), deps.Errors,
            deps.Failures),
        made.SaveQueue);
    made.Binary = std::make_shared<DataProvider<Bytes>>(std::make_shared<BinarySerializerTallyrun>(),
                                                        binaryDisk, deps.Errors);
    made.BackupBinary = std::make_shared<BackupDataProvider<Bytes>>(
        std::make_shared<BinarySerializerTallyrun>(), binaryDisk, deps.Errors);
    BindService<DataProvider<Bytes>>(context, made.Binary);
    BindService<BackupDataProvider<Bytes>>(context, made.BackupBinary);
    BindService<IDiskOperations<Bytes>>(context, binaryDisk);
    return made;
}

} // namespace Corvane::Tallyrun::DataSave

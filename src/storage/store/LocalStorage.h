#pragma once

#include "storage/store/AnalyticEvents.h"
#include "storage/store/Disk.h"
#include "storage/store/IO.h"
#include "storage/store/LocalStorageConfig.h"
#include "storage/store/Migration.h"
#include "storage/store/UntypedDataWrapper.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Corvane::LocalDataStorage {

class IFileWriter;

// What the store takes from its surroundings. Every member has a working
// default; tests replace them.
struct LocalStorageEnvironment {
    // The application's persistent data folder (ApplicationUtils'
    // when empty): reports show paths relative to it and never the folder itself.
    std::string PersistentDataPath;
    // Free bytes near a path; std::filesystem::space by default.
    Disk::Query AvailableBytes;
    // How a copy's bytes reach the disk; the crash-safe AtomicFileWriter by default.
    std::shared_ptr<IFileWriter> FileWriter;
    // The remote setting "lds_limit_logs"; unknown (limit on) by default.
    AnalyticEvents::LimitLogsSetting LimitLogs;
    // How a write's completion reaches the main thread; the dispatcher's
    // queue by default.
    IO::PostFunction PostToMainThread;
};

// The saved-file store of the modules: each module keeps each saved record
// in one file of its own folder and reaches it through a typed wrapper that
// the store creates. The store keeps no list of wrappers: two wrappers of one
// path share its copies on disk but not their cached records. Made once at
// start-up on the main thread and kept for the whole run.
class LocalStorage {
public:
    explicit LocalStorage(const LocalStorageConfig& config, LocalStorageEnvironment environment = {});

    // A wrapper for `fileName` in the absolute folder `directory`. An empty
    // directory or file name throws ArgumentException "directory or file
    // name is null or empty. Dir: {dir}, file: {file}" after reporting it.
    template <typename TWrapper>
    std::shared_ptr<TWrapper> CreateDataWrapper(const std::string& directory, const std::string& fileName) {
        static_assert(std::is_base_of_v<UntypedDataWrapper, TWrapper>,
                      "a wrapper derives from DataWrapperBase<T>");
        std::string path = GetFullPath(directory, fileName, typeid(TWrapper));
        auto wrapper = std::make_shared<TWrapper>();
        InitializeWrapper(*wrapper, std::move(path));
        return wrapper;
    }

    // The number of copies a file may have, the newest included: BackupsToKeep
    // + 1 for 0..10, else 3.
    static int ExtractAndValidateSaveFilesCount(const LocalStorageConfig& config);

    int SaveFilesCount() const { return _saveFilesCount; }
    const std::shared_ptr<LocalDataStorage::IO>& IO() const { return _io; }
    LocalDataStorage::Migration& Migration() const { return *_migration; }
    const std::shared_ptr<AnalyticEvents>& Analytic() const { return _analytic; }

private:
    std::string GetFullPath(const std::string& directory, const std::string& fileName,
                            const std::type_info& wrapperType) const;
    void InitializeWrapper(UntypedDataWrapper& wrapper, std::string path) const;

    std::shared_ptr<Disk> _disk;
    std::shared_ptr<AnalyticEvents> _analytic;
    int _saveFilesCount;
    std::shared_ptr<LocalDataStorage::IO> _io;
    std::unique_ptr<LocalDataStorage::Migration> _migration;
};

} // namespace Corvane::LocalDataStorage

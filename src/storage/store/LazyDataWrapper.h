#pragma once

#include "storage/store/DataWrapperBase.h"
#include "storage/store/TaskExtensions.h"

namespace Corvane::LocalDataStorage {

// A wrapper whose record is read (or created) at its first use and then kept.
// Callers change the record in place and call Write or WriteAsync.
template <typename T> class LazyDataWrapper : public DataWrapperBase<T> {
public:
    // The cached record; read or created at the first use and after Delete.
    const std::shared_ptr<T>& Data() {
        if (!this->_data) {
            this->_data = this->ReadOrCreate();
        }
        return this->_data;
    }

    WriteResult Write() { return DataWrapperBase<T>::Write(*Data()); }

    // A fault of the task (the record did not serialize) is also reported.
    Core::Tasks::Task<WriteResult> WriteAsync(Core::Tasks::CancellationToken token = {}) {
        Core::Tasks::Task<WriteResult> task = DataWrapperBase<T>::WriteAsync(*Data(), std::move(token));
        TaskExtensions::CatchAndLogFaulted(task, this->Analytic());
        return task;
    }
};

} // namespace Corvane::LocalDataStorage

#pragma once

#include <exception>
#include <functional>

namespace Corvane::CVR {

// Where the package readers write the exceptions they swallow (a file that
// cannot be opened, a header table cut short). The default sink writes one
// line to standard error; the application, a test or a fuzzer may install
// its own. Any thread.
using PackageLogSink = std::function<void(const std::exception& error)>;

void LogPackageException(const std::exception& error);
// Installs `sink` (an empty one restores the default) and returns the
// previous sink.
PackageLogSink SetPackageLogSink(PackageLogSink sink);

} // namespace Corvane::CVR

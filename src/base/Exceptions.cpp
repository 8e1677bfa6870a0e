#include "base/Exceptions.h"

namespace Corvane::Base {

std::string ExceptionMessage(const std::exception_ptr& error, std::string_view unknownText) {
    if (!error) {
        return {};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return std::string(unknownText);
    }
}

} // namespace Corvane::Base

#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Corvane::Json {

// A T's JSON form, for the templates of headers that convert a T. Defined in
// core/json/JsonForm.h, which the .cpp files that instantiate them include:
// headers see only this declaration and nlohmann-json's, so that units that
// convert nothing never parse the whole library.
template <typename T> struct JsonForm;

} // namespace Corvane::Json

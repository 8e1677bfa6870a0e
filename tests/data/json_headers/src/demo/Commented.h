#pragma once

// Not here: #include <nlohmann/json.hpp>
/* nor
#include "core/json/JsonForm.h"
*/
#include "demo/Forward.h"

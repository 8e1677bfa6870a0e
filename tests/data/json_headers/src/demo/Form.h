#pragma once

#  include "core/json/JsonForm.h"

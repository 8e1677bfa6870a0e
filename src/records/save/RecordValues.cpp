/*
 * Expands the record list with the maker macro, once per type.
 */
#include "records/save/RecordValues.h"

#include "core/json/JsonForm.h"

TALLYRUN_RECORDS_DATA_VALUES(TALLYRUN_MAKE_DATA_VALUE)

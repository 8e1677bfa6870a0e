#pragma once

#include "core/data/IOException.h"
#include "core/data/InvalidDataException.h"

// Errors raised inside the package readers. The readers turn them into
// false or a fail message; they only reach a caller through
// `CvrFailMessage::Exception`.
namespace Corvane::CVR {

// The bytes of a package contradict its own header (wrong magic, tables or
// data that do not fit, a damaged gzip member).
using InvalidDataException = DataManagement::InvalidDataException;

// A file or stream failed underneath the package format: the core's one
// I/O error.
using DataManagement::IOException;

} // namespace Corvane::CVR

/*
 * Throws the ArgumentException that reports a source without elements.
 */
#include "core/extensions/CoreEnumerableExt.h"

namespace Corvane::Extensions::Detail {

void ThrowNoElements() { throw Base::ArgumentException("no elements"); }

} // namespace Corvane::Extensions::Detail

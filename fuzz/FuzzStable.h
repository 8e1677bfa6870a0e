#pragma once

#include <cstdint>
#include <span>

// Written twice from one read, a record must give the same bytes: a reader
// that writes what it cannot read back, or writes it differently each time,
// would change a saved file at every save. `read` takes bytes and answers
// a result that tests true with the record; `write` takes the record and
// answers a result that tests true with the bytes.
template <class Read, class Write>
void CheckWritesStably(std::span<const std::uint8_t> bytes, const Read& read, const Write& write) {
    const auto first = read(bytes);
    if (!first) {
        return;
    }
    const auto written = write(*first);
    if (!written) {
        return; // a value the writer refuses (a text over its limit)
    }
    const auto again = read(std::span<const std::uint8_t>(*written));
    if (!again) {
        __builtin_trap(); // it would save what it cannot read back
    }
    const auto rewritten = write(*again);
    if (!rewritten || *rewritten != *written) {
        __builtin_trap();
    }
}

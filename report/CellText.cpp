/*
 * Renders counts through a 24-byte stack buffer; the longest int64 needs 20 characters, its sign
 * included.
 */
#include "report/CellText.h"

#include <charconv>

namespace qel {

void AppendCount(std::string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

} // namespace qel

/*
 * Replaces %1 to %9 with the arguments in one pass over the pattern, so a marker inside an
 * argument is not expanded.
 */
#include "report/TextArgs.h"

namespace qel {

std::string FillArgs(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // With two arguments "%3" stays as written, as does a % at the end.
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < args.size()) {
            out += args.begin()[next - '1'];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace qel

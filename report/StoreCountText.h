// The number of sessions in the store and of lines skipped, as the window's status field and
// qelstat-report --check show them.
#pragma once

#include <cstdint>
#include <string>

namespace qel {

// "401 sessions", "1 session", then ", 3 lines skipped" or ", 1 line skipped" when lines were
// skipped, or always when showNoneSkipped ("401 sessions, 0 lines skipped").
std::string StoreCountText(std::int64_t sessions, std::int64_t skippedLines,
                           bool showNoneSkipped = false);

} // namespace qel

/*
 * Puts the session count and, where wanted, the skipped lines into one line of text.
 */
#include "report/StoreCountText.h"

namespace qel {

namespace {

std::string Counted(std::int64_t count, const char* singular, const char* plural) {
    // Only 1 takes the singular, so an empty store gives "0 sessions".
    return std::to_string(count) + ' ' + (count == 1 ? singular : plural);
}

} // namespace

std::string StoreCountText(std::int64_t sessions, std::int64_t skippedLines, bool showNoneSkipped) {
    std::string text = Counted(sessions, "session", "sessions");
    if (skippedLines != 0 || showNoneSkipped)
        text += ", " + Counted(skippedLines, "line skipped", "lines skipped");
    return text;
}

} // namespace qel

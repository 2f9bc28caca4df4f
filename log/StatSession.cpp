/*
 * Builds a session record from one line of log text.
 */
#include "log/StatSession.h"

#include "log/SessionLine.h"

namespace qel {

TStatSessionDesc::TStatSessionDesc(const char* line) {
    if (line != nullptr)
        *this = TStatSessionDesc(std::string_view(line));
}

// A time that cannot be converted becomes 0.0, which IsValid() takes as unset.
TStatSessionDesc::TStatSessionDesc(std::string_view line) {
    *this = MakeSession(ReadSessionLine(line),
                        [](CalendarSeconds t) { return SecondsToDateTime(t).value_or(0.0); });
}

} // namespace qel

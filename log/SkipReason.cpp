/*
 * Names the first fault that keeps a line's values from being a session, testing the raw values
 * before the converted times, so the order of the tests decides which reason is given.
 */
#include "log/SkipReason.h"

#include "time/TextMarker.h"

namespace qel {

std::string_view SkipReason(const TSessionLineValues& values, const TStatSessionDesc& session) {
    if (session.IsValid())
        return {};
    if (!values.Fits)
        return QEL_TRANSLATE_NOOP("SkipReason", "a number too large for its field");
    if (values.Begin <= 0)
        return QEL_TRANSLATE_NOOP("SkipReason", "no begin time above 0");
    // With Begin and End both 0, the test above has already answered, so only the begin is
    // reported.
    if (values.End <= 0)
        return QEL_TRANSLATE_NOOP("SkipReason", "no end time above 0");
    // A positive stamp gives 0.0 only when the calendar cannot hold it.
    if (session.Begin == 0.0)
        return QEL_TRANSLATE_NOOP("SkipReason", "begin time out of range");
    if (session.End == 0.0)
        return QEL_TRANSLATE_NOOP("SkipReason", "end time out of range");
    // Reached only with both stamps above 0 and neither time 0.0, which leaves their order to
    // blame.
    return QEL_TRANSLATE_NOOP("SkipReason", "ends before it begins");
}

} // namespace qel

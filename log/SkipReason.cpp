#include "log/SkipReason.h"

namespace qel {

std::string_view SkipReason(const TSessionLineValues& values, const TStatSessionDesc& session) {
    if (session.IsValid())
        return {};
    if (!values.Fits)
        return "a number too large for its field";
    if (values.Begin <= 0)
        return "no begin time above 0";
    if (values.End <= 0)
        return "no end time above 0";
    // A positive stamp gives 0.0 only when the calendar cannot hold it.
    if (session.Begin == 0.0)
        return "begin time out of range";
    if (session.End == 0.0)
        return "end time out of range";
    return "ends before it begins";
}

} // namespace qel

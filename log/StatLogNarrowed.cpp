// The store narrowed to chosen sessions (TStatLog::Narrowed).
#include "log/LabelFilter.h"
#include "log/StatLog.h"

#include <algorithm>

namespace qel {

TStatLog TStatLog::Narrowed(const TLabelMatch& match) const {
    TStatLog narrowed;
    TLogPart& part = narrowed.m_log;
    part.Labels = m_log.Labels;
    part.Skipped = m_log.Skipped;
    part.HoldsLookedFor = m_log.HoldsLookedFor;
    part.InBeginOrder = m_log.InBeginOrder; // a part of sessions in order is in order
    part.Read = m_log.Read;
    part.Status = m_log.Status;
    const std::size_t logCount = LogCount();
    std::size_t index = 0;
    bool lastChosen = false;
    m_log.Sessions.ForEachRun([&](const TStatSessionDesc* first, std::size_t count) {
        const std::size_t n = std::min(count, logCount - std::min(logCount, index));
        for (std::size_t i = 0; i < n; ++i) {
            const TStatSessionDesc& session = first[i];
            lastChosen = match.Matches(session);
            if (!lastChosen)
                continue;
            if (part.Sessions.size() != 0)
                part.EarliestBeforeLast = std::min(part.EarliestBeforeLast, part.Earliest);
            part.Earliest = std::min(part.Earliest, session.Begin);
            part.Sessions.push_back(session);
        }
        index += count;
    });
    // An unfinished last line read again later takes back its session only when it is here.
    if (part.Read.Tail == TLineOutcome::Session && !lastChosen)
        part.Read.Tail = TLineOutcome::Ignored;
    narrowed.m_commandText = m_commandText;
    narrowed.m_command = m_command;
    narrowed.m_commandHeld = m_commandHeld;
    narrowed.m_commandCounted = m_commandCounted && match.Matches(m_command);
    if (narrowed.m_commandCounted)
        part.Sessions.push_back(m_command);
    return narrowed;
}

} // namespace qel

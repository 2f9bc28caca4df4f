// The session table's label columns (Project, Language, Editor, Machine), after the present
// ones: their headers and a session's cells.
#pragma once

#include "log/SessionLabels.h"
#include "time/TextMarker.h"

#include <array>
#include <string>
#include <string_view>

namespace qel {

class TStatLog;
struct TStatSessionDesc;

// In the order of the keys; marked for translation in the "ReportTable" context.
inline constexpr std::array<std::string_view, kLabelKeyCount> kLabelColumnHeaders = {
    QEL_TRANSLATE_NOOP("ReportTable", "Project"),
    QEL_TRANSLATE_NOOP("ReportTable", "Language"),
    QEL_TRANSLATE_NOOP("ReportTable", "Editor"),
    QEL_TRANSLATE_NOOP("ReportTable", "Machine"),
};

inline std::string_view LabelColumnHeader(TLabelKey key) {
    return kLabelColumnHeaders[static_cast<std::size_t>(key)];
}

// The session's value of key, decoded; empty when it has none. session is one of log's.
const std::string& LabelCell(const TStatLog& log, const TStatSessionDesc& session, TLabelKey key);

} // namespace qel

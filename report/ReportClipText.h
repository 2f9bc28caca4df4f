// Rows of the session table as a spreadsheet takes them from the clipboard: tab-separated
// text and an HTML table, the header row first.
#pragma once

#include "log/SessionLabels.h"
#include "report/ReportTable.h"
#include "time/LocaleFormat.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qel {

// Grid rows First to Last, both included; row 0 is the header.
struct TRowRange {
    std::int64_t First = 0;
    std::int64_t Last = 0;
};

struct TReportClipText {
    std::string Tsv;  // one line per row, cells separated by tabs
    std::string Html; // a <table> with the header in <th> cells
};

// The header, then the rows of the ranges in the order given, with a column per label of
// labelColumns after the present ones (empty in the summary rows). Tabs and line breaks inside
// a cell become spaces in the text form, so that every row stays one line of cells.
TReportClipText ReportRowsForClipboard(const TReportTable& table, const TLocaleFormat& locale,
                                       const std::vector<TRowRange>& rows,
                                       std::span<const TLabelKey> labelColumns = {});

} // namespace qel

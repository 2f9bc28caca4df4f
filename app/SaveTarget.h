// Where the window's save commands write: the file type from the name or the chosen filter,
// and the refusal to write over the session log.
#pragma once

#include "chartview/ChartFile.h"

#include <QString>
#include <QStringList>
#include <string>

namespace qel {

// What a save dialog returned: the file name and the filter selected when it was accepted.
struct TSaveChoice {
    QString Path;
    QString Filter;
};

// The chart's filters, in the order the dialog offers them, and the table's.
QStringList ChartSaveFilters();
QString TableSaveFilter();

struct TChartTarget {
    QString Path;
    TChartFileType Type = TChartFileType::Svg;
};

// The name's extension decides the type; a name without one of the three extensions gets the
// selected filter's added (SVG when the filter is none of the chart's).
TChartTarget ChartSaveTarget(const TSaveChoice& choice);

// The name as given, with ".csv" added when it has no extension at all.
QString TableSaveTarget(const QString& path);

// Whether two paths name one file, after following links (same device and inode). False when
// either does not exist.
bool IsSameFile(const QString& path, const std::string& otherPath);

} // namespace qel

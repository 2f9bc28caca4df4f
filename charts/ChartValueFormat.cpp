#include "charts/ChartValueFormat.h"

#include <cmath>

namespace qel {

QString FormatChartValue(double value, const QLocale& locale) {
    if (!std::isfinite(value))
        return locale.toString(value);
    // Round first so that a value that shows as zero carries no minus sign.
    double rounded = std::round(value * 1000.0) / 1000.0;
    if (rounded == 0.0)
        rounded = 0.0;
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    QString text = grouped.toString(rounded, 'f', 3);
    const QString decimal = grouped.decimalPoint();
    const qsizetype point = text.lastIndexOf(decimal);
    if (point < 0)
        return text;
    qsizetype end = text.size();
    while (end > point + decimal.size() && text.at(end - 1) == grouped.zeroDigit().at(0))
        --end;
    if (end == point + decimal.size())
        end = point;
    text.truncate(end);
    return text;
}

} // namespace qel

/*
 * Gives the drawings their fonts, adjusted colours and title line. TitleBottom and DrawTitle start
 * from the same half margin and measure the same font, so what is laid out below TitleBottom
 * clears the title; a change to one has to be made in the other.
 */
#include "chartview/ChartStyle.h"

#include "chartview/ColorContrast.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qel {

// The contrast is measured against Panel, so the same series can come out differently on another
// panel. The moved colour is opaque, as TRgb carries no alpha.
QColor TChartColors::Series(const QColor& color) const {
    if (SeriesContrast <= 0.0)
        return color;
    const TRgb moved = WithContrast({color.red(), color.green(), color.blue()},
                                    {Panel.red(), Panel.green(), Panel.blue()}, SeriesContrast);
    return {moved.R, moved.G, moved.B};
}

QColor TChartColors::Cell(const QColor& color) const {
    if (CellLift <= 0.0)
        return color;
    // A lift of 0.2 takes a channel of 100 to 100 + 155 * 0.2 = 131.
    const TRgb lifted = Mix({color.red(), color.green(), color.blue()}, {255, 255, 255}, CellLift);
    return {lifted.R, lifted.G, lifted.B};
}

QFont ChartFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont TitleFont() {
    return ChartFont(kTitlePixels, true);
}

QFont AxisFont() {
    return ChartFont(kAxisPixels, false);
}

double TitleBottom(const QRect& rect) {
    return rect.top() + kMargin / 2.0 + QFontMetricsF(TitleFont()).height();
}

void DrawTitle(QPainter& painter, const QRect& rect, const QString& title, const QColor& color) {
    const QFont font = TitleFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    const QRectF box(rect.left() + kMargin, rect.top() + kMargin / 2.0,
                     rect.width() - 2.0 * kMargin, metrics.height());
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop,
                     metrics.elidedText(title, Qt::ElideRight, box.width()));
}

} // namespace qel

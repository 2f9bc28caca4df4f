// The look that the chart's drawings share: fonts, margins, colours and the title line, so that
// the series charts and the heat map sit alike in the window and in every document.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <string>

class QPainter;

namespace qel {

inline constexpr int kTitlePixels = 13; // "Arial" 10 pt at 96 dots per inch
inline constexpr int kAxisPixels = 11;
inline constexpr double kMargin = 8.0;
inline constexpr double kLabelGap = 6.0;

inline constexpr QColor kPanelColor(255, 255, 255);
inline constexpr QColor kGridColor(226, 229, 234);
inline constexpr QColor kAxisColor(138, 144, 153);
inline constexpr QColor kTextColor(51, 58, 68);
inline constexpr QColor kTitleColor(0, 0, 255);

// The colours a chart is drawn in. Documents (print, clipboard, files, the report tool's
// images) always use the paper colours, so they look alike wherever they are made; the window
// takes its colours from the palette (ChartColorsFor in ChartPalette.h).
struct TChartColors {
    QColor Panel = kPanelColor;
    QColor Grid = kGridColor;
    QColor Axis = kAxisColor;
    QColor Text = kTextColor;
    QColor Title = kTitleColor;
    QColor LeftWall{244, 246, 249};
    QColor Floor{232, 235, 239};
    QColor MarkFill{255, 253, 231};
    QColor MarkBorder{184, 176, 128};
    QColor MarkText = kTextColor;
    QColor LegendBorder = kGridColor.darker(110);
    // The least contrast a series' colour keeps against the panel; 0 leaves the series'
    // colours as they are.
    double SeriesContrast = 0.0;
    // How far the heat map's cells are blended toward white: the same for every cell, so that
    // the ramp keeps its order while its saturated end stands out from a dark panel.
    double CellLift = 0.0;

    // A series' colour as drawn: moved in lightness until it stands out from the panel.
    QColor Series(const QColor& color) const;
    // A heat map cell's colour as drawn.
    QColor Cell(const QColor& color) const;
};

// White paper: the look of every document.
inline TChartColors PaperColors() {
    return {};
}

QFont ChartFont(int pixels, bool bold);
QFont TitleFont();
QFont AxisFont();

inline QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where the title line ends, for the drawing below it.
double TitleBottom(const QRect& rect);
// The title, centred at the top of rect, cut short with an ellipsis when it is too wide.
void DrawTitle(QPainter& painter, const QRect& rect, const QString& title,
               const QColor& color = kTitleColor);

} // namespace qel

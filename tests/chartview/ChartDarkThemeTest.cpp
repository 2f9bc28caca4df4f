// The chart under qt6ct's dark colour scheme, as a user of a dark desktop sees it: a dark
// panel with texts that keep 4.5:1, a repaint in place when the palette changes, and documents
// still on white paper. Skipped where qt6ct is not installed.
#include "ChartTestSupport.h"
#include "charts/ChartCodes.h"
#include "chartview/Chart.h"
#include "chartview/ChartPainter.h"
#include "chartview/ChartPalette.h"
#include "chartview/ChartRefresh.h"
#include "chartview/ChartRender.h"
#include "chartview/ChartStyle.h"
#include "chartview/ColorContrast.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

using namespace qel;
using namespace qel::test;

namespace {

const char* const kScheme = "/usr/share/qt6ct/colors/darker.conf";

TRgb Rgb(const QColor& c) {
    return {c.red(), c.green(), c.blue()};
}

// How many pixels of the image have this colour, or nearly: the cores of smoothed glyphs.
int Count(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                                 std::abs(pixel.blue() - color.blue()) <=
                             24
                         ? 1
                         : 0;
        }
    return count;
}

} // namespace

class ChartDarkThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        UseUtc();
        if (QGuiApplication::palette().color(QPalette::Base).lightness() > 128)
            QSKIP("qt6ct with its dark scheme is not in use");
    }

    void theChartIsDarkAndReadsWell() {
        TChart widget;
        widget.resize(424, 270);
        RefreshChart(widget.Model(), PlanChart({}), TwoSessionLog(),
                     {EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 8)}, EncodeDate(2024, 1, 8),
                     FixedLocaleFormat());
        widget.Changed();
        const QImage shot = widget.grab().toImage();
        const QColor panel = shot.pixelColor(1, 1);
        QVERIFY2(RelativeLuminance(Rgb(panel)) < 0.1, qPrintable(panel.name()));
        QCOMPARE(panel, widget.palette().color(QPalette::Base));
        // The texts as drawn: the axes' numbers and labels, and the title.
        const TChartColors colors = ChartColorsFor(widget.palette());
        QVERIFY(Count(shot, colors.Text) > 20);
        QVERIFY(Count(shot, colors.Title) > 20);
        QVERIFY(ContrastRatio(Rgb(colors.Text), Rgb(panel)) >= kTextContrast);
        QVERIFY(ContrastRatio(Rgb(colors.Title), Rgb(panel)) >= kTextContrast);
        QVERIFY(ContrastRatio(Rgb(colors.MarkText), Rgb(colors.MarkFill)) >= kTextContrast);
        QVERIFY(Count(shot, colors.MarkFill) > 20);

        // Documents stay on white paper, pixel for pixel what the paper colours draw.
        const QImage document = RenderChartImage(widget.Model(), widget.size());
        QImage paper(widget.size(), document.format());
        paper.fill(Qt::transparent);
        {
            QPainter painter(&paper);
            PaintChart(painter, paper.rect(), widget.Model(), PaperColors());
        }
        QCOMPARE(document, paper);
        QCOMPARE(document.pixelColor(1, 1), QColor(Qt::white));

        // The palette changes while the window is open: the chart repaints in the new one.
        QPalette light = widget.palette();
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Text, Qt::black);
        widget.setPalette(light);
        QCOMPARE(widget.grab().toImage().pixelColor(1, 1), QColor(Qt::white));
    }
};

int main(int argc, char** argv) {
    // qt6ct reads its settings from the configuration folder: a temporary one naming the
    // dark scheme.
    QTemporaryDir config;
    if (QFile::exists(QString::fromLatin1(kScheme))) {
        QDir(config.path()).mkpath(QStringLiteral("qt6ct"));
        QFile file(config.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(QByteArray("[Appearance]\ncolor_scheme_path=") + kScheme +
                       "\ncustom_palette=true\nstyle=Fusion\n");
            file.close();
            qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
            qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
        }
    }
    QApplication app(argc, argv);
    ChartDarkThemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ChartDarkThemeTest.moc"

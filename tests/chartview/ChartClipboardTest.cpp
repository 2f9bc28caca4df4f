// The copy commands on a real X server: xclip, another program, lists what the clipboard
// offers and reads the SVG drawing and the PNG bitmap back.
#include "ChartOutputTestSupport.h"
#include "ChartTestSupport.h"
#include "chartview/Chart.h"
#include "chartview/ChartOutput.h"
#include "chartview/ChartRefresh.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>
#include <cstdio>

using namespace qel;
using namespace qel::test;

namespace {

// Runs xclip while this process keeps answering the clipboard requests it causes.
QByteArray ReadClipboard(const QString& target) {
    QProcess xclip;
    // The spy is connected before the start, so even an immediate exit of xclip is recorded.
    QSignalSpy finished(&xclip, &QProcess::finished);
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), target, QStringLiteral("-o")});
    // The spy's wait runs the event loop, which the X server needs here: this process owns the
    // selection and has to hand over the data xclip asks for. A blocking wait on the process would
    // leave both sides waiting. A timeout or a failed exit gives an empty array, which fails the
    // callers' checks.
    if (!finished.wait(20000) || xclip.exitCode() != 0)
        return {};
    return xclip.readAllStandardOutput();
}

} // namespace

class ChartClipboardTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so both copies start from a new, exposed
    // window of 500 by 320, the size the tests expect back.
    void init() {
        m_chart = std::make_unique<TChart>();
        m_chart->resize(500, 320);
        m_chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_chart.get()));
        UseUtc();
        RefreshChart(m_chart->Model(), PlanChart({}), TwoSessionLog(),
                     {EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 8)}, EncodeDate(2024, 1, 8),
                     FixedLocaleFormat());
    }
    void cleanup() { m_chart.reset(); }

    void copyAsVectorOffersTheDrawing() {
        QCOMPARE(CopyChartAsVector(m_chart->Model(), m_chart->ShownSize()), QString());
        // TARGETS is the X selection convention's request for the list of formats the owner
        // offers.
        const QByteArray targets = ReadClipboard(QStringLiteral("TARGETS"));
        QVERIFY2(targets.contains("image/svg+xml"), targets.constData());
        QVERIFY2(targets.contains("application/pdf"), targets.constData());

        const QByteArray svg = ReadClipboard(QStringLiteral("image/svg+xml"));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox().size(), QSize(500, 320)); // the chart as shown
        QVERIFY(svg.contains("Time by Day of Week"));
        QVERIFY(ReadClipboard(QStringLiteral("application/pdf")).startsWith("%PDF"));
    }

    void copyAsBitmapOffersTheImage() {
        QCOMPARE(CopyChartAsBitmap(m_chart->Model(), m_chart->ShownSize()), QString());
        const QByteArray targets = ReadClipboard(QStringLiteral("TARGETS"));
        QVERIFY2(targets.contains("image/png"), targets.constData());

        const QImage image = QImage::fromData(ReadClipboard(QStringLiteral("image/png")), "PNG");
        QCOMPARE(image.size(), QSize(500, 320));
        // A blank image of the right size would pass the check above; over 1000 of the 160000
        // pixels in pure red show that the chart was drawn.
        QVERIFY(CountPixels(image, qRgb(255, 0, 0)) > 1000);
    }

private:
    std::unique_ptr<TChart> m_chart;
};

int main(int argc, char** argv) {
    // Skipped, not failed, where there is no X server or no xclip to read the clipboard.
    if (qEnvironmentVariableIsEmpty("DISPLAY") ||
        QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) {
        std::puts("SKIP: needs an X server (DISPLAY) and xclip");
        // Automake's test driver, for one, reads 77 as skipped. The return comes before the
        // application exists, because Qt aborts when xcb finds no display.
        return 77;
    }
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    // It also overrides an offscreen setting, whose clipboard xclip could not reach.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    ChartClipboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ChartClipboardTest.moc"

// The headless tool's chart images: drawn with no application of the caller's and no usable
// display, the tool brings up its own offscreen one for the drawing and takes it down again.
#include "ChartTestSupport.h"
#include "ToolImageSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace qel;
using namespace qel::test;

class ChartImageHeadlessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        UseUtc();
        // A display that is not there and a platform that would need it.
        qputenv("DISPLAY", ":4711");
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    void drawsWithoutDisplayOrApplication_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("png") << "chart.png" << QByteArray("\x89PNG");
        QTest::newRow("svg") << "chart.svg" << QByteArray("<?xml");
        QTest::newRow("pdf") << "chart.pdf" << QByteArray("%PDF");
    }
    void drawsWithoutDisplayOrApplication() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QVERIFY(QCoreApplication::instance() == nullptr);
        QTemporaryDir dir;
        TToolImageRequest request;
        request.OutputPath = dir.filePath(name).toStdString();
        request.Period = {EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 8)};
        QCOMPARE(WriteToolImage(request, TwoSessionLog(), FixedLocaleFormat()), std::string());
        QVERIFY(QCoreApplication::instance() == nullptr);

        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith(start));
        if (name.endsWith(QStringLiteral(".png")))
            QCOMPARE(QImage::fromData(bytes, "PNG").size(), QSize(800, 500));
    }
};

QTEST_APPLESS_MAIN(ChartImageHeadlessTest)
#include "ChartImageHeadlessTest.moc"

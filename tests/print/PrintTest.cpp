// Printing for real through CUPS, whose default queue "PDF" writes PDF files: the job is one
// landscape page titled "Chart". And printing with no printer at all reports it.
#include "ChartOutputTestSupport.h"
#include "ChartTestSupport.h"
#include "chartview/Chart.h"
#include "chartview/ChartOutput.h"
#include "chartview/ChartRefresh.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>

using namespace qel;
using namespace qel::test;

namespace {

const QString kQueue = QStringLiteral("PDF");
const QString kSpool = QStringLiteral("/var/spool/cups");

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

QSet<QString> SpoolFiles() {
    const QStringList names =
        QDir(kSpool).entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name);
    return {names.begin(), names.end()};
}

// Takes the queue's jobs on hold for as long as it lives, so that the spooled document, as Qt
// handed it to CUPS, can be read before cups-pdf turns it.
class THeldQueue {
public:
    THeldQueue() { Run(QStringLiteral("cupsdisable"), {kQueue}); }
    ~THeldQueue() { Release(); }
    THeldQueue(const THeldQueue&) = delete;
    THeldQueue& operator=(const THeldQueue&) = delete;
    void Release() { Run(QStringLiteral("cupsenable"), {kQueue}); }
};

// PDF files cups-pdf wrote since a moment: into the printing user's home or its spool folder.
QStringList PrintedSince(const QDateTime& since) {
    QStringList found;
    for (const QString& folder :
         {QDir::homePath() + QStringLiteral("/PDF"), QStringLiteral("/var/spool/cups-pdf")}) {
        QDirIterator it(folder, {QStringLiteral("*.pdf")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            if (file.lastModified() >= since)
                found << file.filePath();
        }
    }
    return found;
}

} // namespace

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseUtc(); }

    void printsOneLandscapePageOnTheDefaultPrinter() {
        if (!Run(QStringLiteral("lpstat"), {QStringLiteral("-r")})
                 .contains(QStringLiteral("is running")))
            QSKIP("CUPS is not running");
        if (!Run(QStringLiteral("lpstat"), {QStringLiteral("-d")})
                 .contains(QStringLiteral(": PDF")))
            QSKIP("the default printer is not the PDF queue");

        TChartModel chart;
        RefreshChart(chart, PlanChart({}), TwoSessionLog(),
                     {EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 8)}, EncodeDate(2024, 1, 8),
                     FixedLocaleFormat());
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        const QSet<QString> before = SpoolFiles();
        THeldQueue held;

        QCOMPARE(PrintChart(chart, QSize(424, 270)), QString());

        QString spooled;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QSet<QString> added = SpoolFiles() - before;
                spooled = added.isEmpty() ? QString() : kSpool + u'/' + *added.begin();
                return !spooled.isEmpty() &&
                       !PdfInfoField(spooled, QStringLiteral("Pages")).isEmpty();
            }(),
            20000);
        QCOMPARE(PdfInfoField(spooled, QStringLiteral("Pages")), QStringLiteral("1"));
        QVERIFY2(PdfInfoField(spooled, QStringLiteral("Page size"))
                     .startsWith(QStringLiteral("842 x 595 pts")),
                 qPrintable(PdfInfoField(spooled, QStringLiteral("Page size"))));
        held.Release();
        QTRY_VERIFY_WITH_TIMEOUT(
            Run(QStringLiteral("lpstat"), {QStringLiteral("-o"), kQueue}).trimmed().isEmpty(),
            60000);
        QStringList printed;
        QTRY_VERIFY_WITH_TIMEOUT(!(printed = PrintedSince(started)).isEmpty(), 20000);
        QCOMPARE(PdfInfoField(printed.last(), QStringLiteral("Pages")), QStringLiteral("1"));

        // The job's title, as the control file beside the document keeps it once CUPS has
        // written it down.
        const QString control =
            QString(spooled).replace(QStringLiteral("/d"), QStringLiteral("/c")).chopped(4);
        const auto title = [&control] {
            QFile file(control);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(title().contains(QByteArray("job-name\x00\x05"
                                                             "Chart",
                                                             15)),
                                 60000);
    }

    void reportsAMissingPrinter() {
        // Run with CUPS_SERVER naming a socket nobody listens on: there is no printer at all.
        if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
            QSKIP("needs CUPS_SERVER pointing at a closed socket");
        const QString message = PrintChart(TChartModel(), QSize(424, 270));
        QVERIFY(!message.isEmpty());
        QVERIFY2(message.contains(QStringLiteral("printer")), qPrintable(message));
    }
};

QTEST_MAIN(PrintTest)
#include "PrintTest.moc"

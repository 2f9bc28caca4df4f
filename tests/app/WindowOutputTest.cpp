// What leaves the window as files: Save Chart As in its three types, Export Table byte for
// byte as the report tool's CSV, the refusal to write the session log, write failures in the
// standard error box; and the table's columns sharing the panel's width. The file dialog is
// replaced by a chosen path.
#include "MainFormTestSupport.h"
#include "app/ColumnsShareWidth.h"
#include "app/ReportTableModel.h"
#include "app/SaveTarget.h"
#include "platform/QtLocaleFormat.h"
#include "tests/chartview/ChartOutputTestSupport.h"
#include "tests/cli/ToolRunner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <numeric>
#include <vector>

using namespace qel;
using namespace qel::test;

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

const QString kSvgFilter = QStringLiteral("SVG image (*.svg)");
const QString kPngFilter = QStringLiteral("PNG image (*.png)");
const QString kPdfFilter = QStringLiteral("PDF document (*.pdf)");

// What the window's error box said; empty when none showed.
struct ErrorBox {
    bool Shown = false;
    bool Critical = false;
    QString Text;
};

// Runs a command and closes the error box it shows, if any.
ErrorBox RunClosingErrorBox(const std::function<void()>& command) {
    auto box = std::make_shared<ErrorBox>();
    QTimer::singleShot(0, qApp, [box] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown == nullptr)
            return;
        box->Shown = true;
        box->Critical = shown->icon() == QMessageBox::Critical;
        box->Text = shown->text();
        shown->done(QMessageBox::Ok);
    });
    command();
    QCoreApplication::processEvents(); // without a box, the check runs now and finds none
    return *box;
}

// The dialog replaced: every request is kept, and the answer is the given choice.
class ScriptedDialog {
public:
    explicit ScriptedDialog(TQelStatMainForm& form) {
        form.SetSaveDialog([this](const TSaveRequest& request) {
            Requests.push_back(request);
            return Answer;
        });
    }
    std::optional<TSaveChoice> Answer;
    std::vector<TSaveRequest> Requests;
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The English regional format that the report tool uses under LANG=en_US.UTF-8.
std::unique_ptr<TLocaleFormat> EnglishLocale() {
    return std::make_unique<TQtLocaleFormat>(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

class WindowOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }

    // The name's extension chooses the type; a name without a known one gets the filter's.
    void saveChartAs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("svg, whatever the filter") << "chart.svg" << kPngFilter << "chart.svg";
        QTest::newRow("png") << "chart.png" << kSvgFilter << "chart.png";
        QTest::newRow("pdf in capitals") << "Chart.PDF" << kSvgFilter << "Chart.PDF";
        QTest::newRow("no extension, png filter") << "chart" << kPngFilter << "chart.png";
        QTest::newRow("another extension, pdf filter")
            << "chart.v2" << kPdfFilter << "chart.v2.pdf";
    }
    void saveChartAs() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QTemporaryDir dir;
        TestWindow window;
        window.Show();
        ScriptedDialog dialog(window.Form());
        dialog.Answer = TSaveChoice{dir.filePath(name), filter};

        const ErrorBox box = RunClosingErrorBox([&] { window.Trigger("CmSaveChartAs"); });
        QVERIFY2(!box.Shown, qPrintable(box.Text));
        QCOMPARE(dialog.Requests.size(), std::size_t{1});
        QCOMPARE(dialog.Requests[0].Filters, QStringList({kSvgFilter, kPngFilter, kPdfFilter}));
        // Only the file: no temporary file is left behind.
        QCOMPARE(FilesIn(dir.path()), QStringList{written});

        const QString path = dir.filePath(written);
        const QSize shown = window.Find<TChart>("Chart").size();
        const QByteArray bytes = ReadAll(path);
        if (written.endsWith(QStringLiteral(".svg"))) {
            QSvgRenderer renderer(bytes);
            QVERIFY(renderer.isValid());
            QCOMPARE(renderer.viewBox().size(), shown);
            QVERIFY(bytes.contains("Time by Day of Week"));
        } else if (written.endsWith(QStringLiteral(".png"))) {
            const QImage image = QImage::fromData(bytes, "PNG");
            QCOMPARE(image.size(), shown * window.Form().devicePixelRatioF());
            QVERIFY(CountPixels(image, qRgb(255, 0, 0)) > 500); // the red columns
        } else {
            QVERIFY(bytes.startsWith("%PDF"));
            QCOMPARE(PdfInfoField(path, QStringLiteral("Pages")), QStringLiteral("1"));
            QVERIFY(PdfInfoField(path, QStringLiteral("Page size"))
                        .startsWith(
                            QStringLiteral("%1 x %2 pts").arg(shown.width()).arg(shown.height())));
        }
    }

    // The bitmap is the chart as the window shows it, pixel for pixel: the heat map too.
    void savedBitmapIsTheChartAsShown_data() {
        QTest::addColumn<QByteArray>("grouping");
        QTest::newRow("3D columns") << QByteArray("CmStatDayOfWeek");
        QTest::newRow("heat map") << QByteArray("CmStatDayOfWeekAndHour");
    }
    void savedBitmapIsTheChartAsShown() {
        QFETCH(QByteArray, grouping);
        QTemporaryDir dir;
        TestWindow window;
        window.Show();
        window.Trigger(grouping.constData());
        ScriptedDialog dialog(window.Form());
        dialog.Answer = TSaveChoice{dir.filePath(QStringLiteral("shown.png")), kPngFilter};
        const ErrorBox box = RunClosingErrorBox([&] { window.Trigger("CmSaveChartAs"); });
        QVERIFY2(!box.Shown, qPrintable(box.Text));
        const QImage saved(dir.filePath(QStringLiteral("shown.png")));
        const QImage shown = window.Find<TChart>("Chart").grab().toImage();
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 shown.convertToFormat(QImage::Format_RGB32));
    }

    // A bitmap holds the screen's pixels: at a device pixel ratio of 2, twice as many each way.
    void pngFollowsTheDevicePixelRatio() {
        TChartModel chart;
        const QImage image =
            QImage::fromData(EncodeChartFile(chart, TChartFileType::Png, QSize(300, 200), 2.0));
        QCOMPARE(image.size(), QSize(600, 400));
    }

    // The folder and the filter of the last save are offered again, for the running session
    // only; a cancelled dialog writes nothing and changes nothing.
    void rememberedFolderAndFilter() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("charts")));
        const QString folder = dir.filePath(QStringLiteral("charts"));
        QString firstFolder;
        {
            TestWindow window;
            window.Show();
            ScriptedDialog dialog(window.Form());
            dialog.Answer = TSaveChoice{folder + QStringLiteral("/a.png"), kPngFilter};
            RunClosingErrorBox([&] { window.Trigger("CmSaveChartAs"); });
            dialog.Answer.reset();
            RunClosingErrorBox([&] { window.Trigger("CmSaveChartAs"); });
            RunClosingErrorBox([&] { window.Trigger("CmExportTable"); });
            QCOMPARE(dialog.Requests.size(), std::size_t{3});
            firstFolder = dialog.Requests[0].Folder;
            QCOMPARE(dialog.Requests[0].SelectedFilter, kSvgFilter);
            QCOMPARE(dialog.Requests[1].Folder, folder);
            QCOMPARE(dialog.Requests[1].SelectedFilter, kPngFilter);
            QCOMPARE(dialog.Requests[2].Folder, folder);
            QCOMPARE(FilesIn(folder), QStringList{QStringLiteral("a.png")});
        }
        TestWindow next;
        next.Show();
        ScriptedDialog dialog(next.Form());
        RunClosingErrorBox([&] { next.Trigger("CmSaveChartAs"); });
        QCOMPARE(dialog.Requests.at(0).Folder, firstFolder);
        QVERIFY(firstFolder != folder);
    }

    // The export is what `qelstat-report --format csv` prints for the same log and period.
    void exportEqualsTheReportTool_data() {
        QTest::addColumn<int>("range");
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<std::vector<std::string>>("toolRange");
        using Args = std::vector<std::string>;
        QTest::newRow("all") << 1 << QDate() << QDate() << Args{"--range", "all"};
        QTest::newRow("last 7 days") << 7 << QDate() << QDate() << Args{"--range", "last-7-days"};
        QTest::newRow("specified dates")
            << 0 << QDate(1999, 12, 20) << QDate(2000, 1, 4)
            << Args{"--range", "specified", "--begin", "1999-12-20", "--end", "2000-01-04"};
    }
    void exportEqualsTheReportTool() {
        QFETCH(int, range);
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(std::vector<std::string>, toolRange);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("stats.log"));
        // A session across midnight and one with negative counts among the window's log, both
        // with labels (one with an escaped comma, which CSV quotes).
        WriteFile(log.toStdString(),
                  std::string(kWindowLog) +
                      "945734399,945734401,8,3,2,project=a%2Cb,editor=Vim\n"
                      "947077323,947080984,7,-1,-5,language=C++,machine=laptop\n");
        TestWindow window(LogFile{log.toStdString()}, EnglishLocale());
        window.Show();
        if (range == 0) {
            window.Picker("DateTimePicker_BeginDate").setDate(begin);
            window.Picker("DateTimePicker_EndDate").setDate(end);
        } else {
            window.Choose("ComboBox_ReportRange", range);
        }
        ScriptedDialog dialog(window.Form());
        dialog.Answer = TSaveChoice{dir.filePath(QStringLiteral("table")), TableSaveFilter()};
        const ErrorBox box = RunClosingErrorBox([&] { window.Trigger("CmExportTable"); });
        QVERIFY2(!box.Shown, qPrintable(box.Text));
        QCOMPARE(dialog.Requests.at(0).Filters, QStringList{QStringLiteral("CSV file (*.csv)")});

        std::vector<std::string> args = {"--log",      log.toStdString(), "--today",
                                         "2000-01-05", "--format",        "csv"};
        args.insert(args.end(), toolRange.begin(), toolRange.end());
        const TRunResult tool = RunProgram(QELSTAT_REPORT_PATH, args);
        QCOMPARE(tool.Status, 0);
        const QByteArray exported = ReadAll(dir.filePath(QStringLiteral("table.csv")));
        QVERIFY(exported.startsWith("Date,Begin,End,Session Time,Active Time,Characters,"
                                    "Commands,Project,Language,Editor,Machine\n"));
        QCOMPARE(exported, QByteArray::fromStdString(tool.Out));
        QCOMPARE(window.Form().ReportModel().rowCount() + 1, exported.count('\n'));
    }

    // Neither command writes over the log the window reads: chosen by its name, through a
    // link, or by another way of writing its path.
    void refusesToWriteTheLog_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("target");
        for (const char* command : {"CmSaveChartAs", "CmExportTable"}) {
            QTest::addRow("%s, the log", command) << QByteArray(command) << "stats.log";
            QTest::addRow("%s, a link to the log", command)
                << QByteArray(command) << "link-to-log.svg";
            QTest::addRow("%s, through another folder", command)
                << QByteArray(command) << "sub/../stats.log";
        }
    }
    void refusesToWriteTheLog() {
        QFETCH(QByteArray, command);
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("stats.log"));
        WriteFile(log.toStdString(), kWindowLog);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(QFile::link(log, dir.filePath(QStringLiteral("link-to-log.svg"))));
        const QDateTime modified = QFileInfo(log).lastModified();
        TestWindow window(LogFile{log.toStdString()});
        window.Show();
        ScriptedDialog dialog(window.Form());
        dialog.Answer = TSaveChoice{dir.filePath(target), kSvgFilter};

        const ErrorBox box = RunClosingErrorBox([&] { window.Trigger(command.constData()); });
        QVERIFY(box.Shown);
        QVERIFY(box.Critical);
        QVERIFY2(box.Text.contains(QStringLiteral("session log")), qPrintable(box.Text));
        QCOMPARE(ReadAll(log), QByteArray(kWindowLog));
        QCOMPARE(QFileInfo(log).lastModified(), modified);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("link-to-log.svg"))).isSymLink());
        QCOMPARE(FilesIn(dir.path()).size(), 3);
    }

    // A file that cannot be written shows the standard error box with the reason, and leaves
    // nothing behind. Tests may run as root, whom permissions do not stop: these paths fail for
    // every user (a folder that is a regular file, the kernel's /proc, a folder in the way).
    void failedWriteShowsTheErrorBox_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("target");
        for (const char* command : {"CmSaveChartAs", "CmExportTable"}) {
            QTest::addRow("%s, under a regular file", command)
                << QByteArray(command) << "plain.txt/out.svg";
            QTest::addRow("%s, in /proc", command) << QByteArray(command) << "/proc/qelstat.svg";
            QTest::addRow("%s, a folder of that name", command)
                << QByteArray(command) << "taken.svg";
        }
    }
    void failedWriteShowsTheErrorBox() {
        QFETCH(QByteArray, command);
        QFETCH(QString, target);
        QTemporaryDir dir;
        WriteFile(dir.filePath(QStringLiteral("plain.txt")).toStdString(), "text");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.svg")));
        TestWindow window;
        window.Show();
        ScriptedDialog dialog(window.Form());
        const QString path = QDir(dir.path()).filePath(target);
        dialog.Answer = TSaveChoice{path, kSvgFilter};
        const QString titleBefore = window.Chart().Title();

        const ErrorBox box = RunClosingErrorBox([&] { window.Trigger(command.constData()); });
        QVERIFY(box.Shown);
        QVERIFY(box.Critical);
        QVERIFY2(box.Text.contains(path), qPrintable(box.Text));
        QCOMPARE(FilesIn(dir.path()),
                 QStringList({QStringLiteral("plain.txt"), QStringLiteral("taken.svg")}));
        QVERIFY(FilesIn(dir.filePath(QStringLiteral("taken.svg"))).isEmpty());
        QVERIFY(!QFileInfo::exists(path) || QFileInfo(path).isDir());
        QCOMPARE(window.Chart().Title(), titleBefore);
    }

    // The columns get what they need and share what is left; by hand they still resize.
    void sharedWidths_data() {
        QTest::addColumn<std::vector<int>>("needed");
        QTest::addColumn<int>("available");
        QTest::addColumn<std::vector<int>>("widths");
        using W = std::vector<int>;
        QTest::newRow("narrower than needed") << W{83, 83, 83} << 200 << W{83, 83, 83};
        QTest::newRow("exactly enough") << W{83, 83} << 166 << W{83, 83};
        QTest::newRow("even share") << W{80, 100} << 200 << W{90, 110};
        QTest::newRow("odd pixels to the first") << W{10, 10, 10} << 35 << W{12, 12, 11};
        QTest::newRow("no columns") << W{} << 500 << W{};
    }
    void sharedWidths() {
        QFETCH(std::vector<int>, needed);
        QFETCH(int, available);
        QFETCH(std::vector<int>, widths);
        QCOMPARE(ShareWidth(needed, available), widths);
    }

    void columnsFillTheTablePanel() {
        TestWindow window;
        window.Show();
        TSessionGrid& grid = window.Grid();
        QHeaderView& header = *grid.horizontalHeader();
        const auto widths = [&header] {
            std::vector<int> w;
            for (int c = 0; c < header.count(); ++c)
                w.push_back(header.sectionSize(c));
            return w;
        };
        const auto total = [&widths] {
            const auto w = widths();
            return std::accumulate(w.begin(), w.end(), 0);
        };
        // The starting window is narrower than seven columns of 83 pixels.
        QCOMPARE(widths(), std::vector<int>(7, 83));

        window.Form().resize(1200, 600);
        QTRY_COMPARE(total(), grid.viewport()->width());
        QVERIFY(widths().front() > 83);

        // A column widened by hand keeps its extra width when the panel changes again.
        header.resizeSection(2, header.sectionSize(2) + 60);
        window.Form().resize(1250, 600);
        QTRY_COMPARE(total(), grid.viewport()->width());
        QVERIFY(std::abs(widths()[2] - widths()[3] - 60) <= 1); // give or take an odd pixel
        QVERIFY(header.sectionResizeMode(0) == QHeaderView::Interactive);
    }
};

QTEST_MAIN(WindowOutputTest)
#include "WindowOutputTest.moc"

// Copy Table on a real X server: xclip, another program, reads the tab-separated text and the
// HTML table back, for selected rows and for the whole table; Ctrl+Shift+C copies the table
// and Ctrl+C still copies the chart.
#include "MainFormTestSupport.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <cstdlib>

using namespace qel;
using namespace qel::test;

namespace {

// Runs xclip while this process keeps answering the clipboard requests it causes.
QByteArray ReadClipboard(const QString& target) {
    QProcess xclip;
    QSignalSpy finished(&xclip, &QProcess::finished);
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), target, QStringLiteral("-o")});
    if (!finished.wait(20000) || xclip.exitCode() != 0)
        return {};
    return xclip.readAllStandardOutput();
}

const QByteArray kHeader = "Date\tBegin\tEnd\tSession Time\tActive Time\tCharacters\tCommands\n";

} // namespace

class TableClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }

    // The selected rows, in table order whatever the order of selecting, under the header.
    void selectedRows() {
        TestWindow window;
        window.Show();
        TSessionGrid& grid = window.Grid();
        QItemSelectionModel& selection = *grid.selectionModel();
        const auto select = [&](int row) {
            selection.select(grid.model()->index(row, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        select(12); // "Sessions:"
        select(1);
        select(2);
        window.Trigger("CmCopyTable");

        const QByteArray targets = ReadClipboard(QStringLiteral("TARGETS"));
        QVERIFY2(targets.contains("text/html"), targets.constData());
        QVERIFY2(targets.contains("text/plain"), targets.constData());
        QCOMPARE(ReadClipboard(QStringLiteral("text/plain")),
                 kHeader + "1999-12-01\t09:00:00\t09:30:00\t00:30:00\t00:15:00\t50\t5\n"
                           "2000-01-04\t14:00:00\t15:00:00\t01:00:00\t00:50:00\t200\t20\n"
                           "Sessions:\t7\t\t\t\t\t\n");
        const QByteArray html = ReadClipboard(QStringLiteral("text/html"));
        QVERIFY2(html.contains("<table>"), html.constData());
        QVERIFY(html.contains("<tr><th>Date</th><th>Begin</th><th>End</th><th>Session Time</th>"
                              "<th>Active Time</th><th>Characters</th><th>Commands</th></tr>"));
        QVERIFY(html.contains("<tr><td>1999-12-01</td><td>09:00:00</td><td>09:30:00</td>"
                              "<td>00:30:00</td><td>00:15:00</td><td>50</td><td>5</td></tr>"));
        QVERIFY(html.contains("<tr><td>Sessions:</td><td>7</td><td></td>"));
        QCOMPARE(html.count("<tr>"), 4);
    }

    // No selection: every row, summary rows included, by the keyboard shortcut; Ctrl+C then
    // copies the chart again.
    void wholeTableByShortcut() {
        TestWindow window;
        window.Show();
        TSessionGrid& grid = window.Grid();
        grid.setFocus();
        grid.selectionModel()->clearSelection();
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

        const QByteArray text = ReadClipboard(QStringLiteral("text/plain"));
        const QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.size(), 1 + 14 + 1); // header, rows, and the empty text after the last
        QCOMPARE(lines[0] + '\n', kHeader);
        QCOMPARE(lines[1],
                 QByteArray("2000-01-03\t10:00:00\t11:00:00\t01:00:00\t00:30:00\t100\t10"));
        QCOMPARE(lines[9], QByteArray("Total:\t\t\t06:30:00\t03:10:00\t710\t71"));
        QCOMPARE(lines[14], QByteArray("\t\t\t\t\t\t"));
        QCOMPARE(ReadClipboard(QStringLiteral("text/html")).count("<tr>"), 15);

        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        const QByteArray targets = ReadClipboard(QStringLiteral("TARGETS"));
        QVERIFY2(targets.contains("image/svg+xml"), targets.constData());
        QVERIFY2(!targets.contains("text/html"), targets.constData());
    }
};

int main(int argc, char** argv) {
    // Skipped, not failed, where there is no X server or no xclip to read the clipboard.
    if (qEnvironmentVariableIsEmpty("DISPLAY") ||
        QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) {
        std::puts("SKIP: needs an X server (DISPLAY) and xclip");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    TableClipboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TableClipboardTest.moc"

// The log watcher follows the file through appends, replacement by rename, deletion and a late
// creation, on a read-only folder too, and gives one signal per burst of changes.
#include "app/LogWatcher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qel;

namespace {

// Long enough for a loaded machine; the watcher itself signals after TLogWatcher::kDelayMs.
constexpr int kSignalTimeoutMs = 3000;

bool WriteFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | mode) && file.write(bytes) == bytes.size();
}

bool Append(const QString& path, const QByteArray& bytes) {
    return WriteFile(path, bytes, QIODevice::Append);
}

} // namespace

class LogWatcherTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_log;

    // Waits for the next signal, then as long again to see that no second one follows.
    static void ExpectOneMore(QSignalSpy& changes, int before) {
        QTRY_COMPARE_WITH_TIMEOUT(changes.count(), before + 1, kSignalTimeoutMs);
        QTest::qWait(2 * TLogWatcher::kDelayMs);
        QCOMPARE(changes.count(), before + 1);
    }

private slots:
    void init() {
        QVERIFY(m_folder.isValid());
        m_log = m_folder.filePath(QStringLiteral("stats.log"));
        QFile::remove(m_log);
        QVERIFY(WriteFile(m_log, "1,2,3,4,5\n", QIODevice::Truncate));
    }

    void cleanup() {
        QFile::setPermissions(m_folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void burstOfAppendsGivesOneSignal() {
        TLogWatcher watcher(m_log);
        QSignalSpy changes(&watcher, &TLogWatcher::Changed);
        for (int i = 0; i < 20; ++i)
            QVERIFY(Append(m_log, "1,2,3,4,5\n"));
        ExpectOneMore(changes, 0);
        QVERIFY(Append(m_log, "1,2,3,4,5\n"));
        ExpectOneMore(changes, 1);
    }

    // The writes that follow a replacement reach the watcher from the new file, also while
    // another program still holds the old one open.
    void replacementByRenameIsFollowed() {
        TLogWatcher watcher(m_log);
        QSignalSpy changes(&watcher, &TLogWatcher::Changed);
        QFile old(m_log);
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QString fresh = m_folder.filePath(QStringLiteral("stats.log.new"));
        QVERIFY(WriteFile(fresh, "6,7,8,9,10\n", QIODevice::Truncate));
        QVERIFY(::rename(QFile::encodeName(fresh).constData(),
                         QFile::encodeName(m_log).constData()) == 0);
        ExpectOneMore(changes, 0);
        QVERIFY(watcher.WatchesFile());
        QVERIFY(Append(m_log, "1,2,3,4,5\n"));
        ExpectOneMore(changes, 1);
    }

    void deletedAndCreatedAgain() {
        TLogWatcher watcher(m_log);
        QSignalSpy changes(&watcher, &TLogWatcher::Changed);
        QVERIFY(QFile::remove(m_log));
        ExpectOneMore(changes, 0);
        QVERIFY(!watcher.WatchesFile());
        QVERIFY(WriteFile(m_log, "1,2,3,4,5\n", QIODevice::Truncate));
        ExpectOneMore(changes, 1);
        QVERIFY(watcher.WatchesFile());
        QVERIFY(Append(m_log, "1,2,3,4,5\n"));
        ExpectOneMore(changes, 2);
    }

    void logCreatedAfterTheStart() {
        QVERIFY(QFile::remove(m_log));
        TLogWatcher watcher(m_log);
        QSignalSpy changes(&watcher, &TLogWatcher::Changed);
        QVERIFY(!watcher.WatchesFile());
        QVERIFY(WriteFile(m_log, "1,2,3,4,5\n", QIODevice::Truncate));
        ExpectOneMore(changes, 0);
        QVERIFY(Append(m_log, "1,2,3,4,5\n"));
        ExpectOneMore(changes, 1);
    }

    // Watching needs no right to write into the folder.
    void readOnlyFolder() {
        QVERIFY(QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        TLogWatcher watcher(m_log);
        QSignalSpy changes(&watcher, &TLogWatcher::Changed);
        QVERIFY(watcher.WatchesFile());
        QVERIFY(Append(m_log, "1,2,3,4,5\n"));
        ExpectOneMore(changes, 0);
    }
};

QTEST_GUILESS_MAIN(LogWatcherTest)
#include "LogWatcherTest.moc"

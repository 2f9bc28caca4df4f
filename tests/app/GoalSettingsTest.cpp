// The goal in the user's settings file: written and read back, cleared, the other settings
// kept, and every kind of damaged or foreign file read as no goal with a message.
#include "app/GoalSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace qel;

// Lets a QVariant carry a TGoal, which addColumn and QFETCH need for the goal column. The macro
// has to stand outside every namespace.
Q_DECLARE_METATYPE(qel::TGoal)

namespace {

// A failed QVERIFY here returns from this helper only, and the calling test runs on. The file is
// closed, and so flushed, on return, before the caller reads it.
void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

class GoalSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void savedAndReadBack_data() {
        QTest::addColumn<TGoal>("goal");
        // Goals of time are held in seconds, 2 * 3600 = 7200; the other measures hold a plain
        // count.
        QTest::newRow("2:00 of active time a day")
            << TGoal{MeasureActiveTime, 7200, TGoalSpan::Day};
        QTest::newRow("1:30 of time a day") << TGoal{MeasureTime, 5400, TGoalSpan::Day};
        QTest::newRow("20,000 characters a week")
            << TGoal{MeasureCharacters, 20000, TGoalSpan::Week};
        QTest::newRow("3 sessions a day") << TGoal{MeasureSessions, 3, TGoalSpan::Day};
        // This amount does not fit in 32 bits, so the row fails if it is narrowed on its way to
        // the file or back.
        QTest::newRow("a billion commands a week")
            << TGoal{MeasureCommands, 1000000000000, TGoalSpan::Week};
    }
    void savedAndReadBack() {
        QFETCH(TGoal, goal);
        QTemporaryDir dir;
        // The folder is made as the file is written.
        const TGoalSettings settings(dir.filePath(QStringLiteral("qel-text-editor/qelstat.ini")));
        QCOMPARE(settings.Write(goal), QString());
        // A second object on the same path reads the goal, so it has to come from the file and not
        // from the state of the writing object.
        const TGoalSettingsRead read = TGoalSettings(settings.Path()).Read();
        QCOMPARE(read.Problem, QString());
        // Ends the test before an empty optional would be dereferenced below.
        QVERIFY(read.Goal);
        QCOMPARE(*read.Goal, goal);
    }

    void clearedAndOtherSettingsKept() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qelstat.ini"));
        WriteFile(path, "[Window]\nWidth=800\n");
        const TGoalSettings settings(path);
        QCOMPARE(settings.Write(TGoal{MeasureSessions, 2, TGoalSpan::Day}), QString());
        QVERIFY(settings.Read().Goal);
        // Writing nullopt clears the goal; as with a set goal, an empty string reports success.
        QCOMPARE(settings.Write(std::nullopt), QString());
        const TGoalSettingsRead read = settings.Read();
        QVERIFY(!read.Goal);
        QCOMPARE(read.Problem, QString());
        // Read through plain QSettings, independent of TGoalSettings. An INI file keeps no number
        // type, so the width comes back as the string "800".
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Window/Width")),
                 QVariant(QStringLiteral("800")));
    }

    // An absent file and a file without a goal group are the normal state before a goal is set, so
    // Problem stays empty, unlike for the damaged goals below.
    void noFileOrNoGoalIsNoProblem() {
        QTemporaryDir dir;
        const TGoalSettingsRead none =
            TGoalSettings(dir.filePath(QStringLiteral("none.ini"))).Read();
        QVERIFY(!none.Goal);
        QCOMPARE(none.Problem, QString());
        const QString path = dir.filePath(QStringLiteral("other.ini"));
        WriteFile(path, "[Window]\nWidth=800\n");
        const TGoalSettingsRead other = TGoalSettings(path).Read();
        QVERIFY(!other.Goal);
        QCOMPARE(other.Problem, QString());
    }

    // Up to the missing span, each row spoils one key of an otherwise valid goal, so a failing row
    // points to the check for that key.
    void damagedIsNoGoalWithAMessage_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("unknown measure")
            << QByteArray("[Goal]\nMeasure=keystrokes\nAmount=5\nSpan=day\n");
        QTest::newRow("a measure the window does not list")
            << QByteArray("[Goal]\nMeasure=inactive-time\nAmount=60\nSpan=day\n");
        QTest::newRow("negative amount")
            << QByteArray("[Goal]\nMeasure=time\nAmount=-60\nSpan=day\n");
        QTest::newRow("zero amount") << QByteArray("[Goal]\nMeasure=time\nAmount=0\nSpan=day\n");
        QTest::newRow("amount not a number")
            << QByteArray("[Goal]\nMeasure=time\nAmount=two hours\nSpan=day\n");
        QTest::newRow("amount a fraction")
            << QByteArray("[Goal]\nMeasure=time\nAmount=1.5\nSpan=day\n");
        // Twenty nines are about 1e20, while a signed 64-bit integer ends near 9.2e18.
        QTest::newRow("amount beyond 64 bits")
            << QByteArray("[Goal]\nMeasure=time\nAmount=99999999999999999999\nSpan=day\n");
        // QSettings splits an unquoted value at its commas, so this amount arrives as a string
        // list.
        QTest::newRow("amount a list")
            << QByteArray("[Goal]\nMeasure=time\nAmount=1, 2\nSpan=day\n");
        // QSettings decodes this notation to a QSize, so the value is not a string at all.
        QTest::newRow("amount another type")
            << QByteArray("[Goal]\nMeasure=time\nAmount=@Size(1 2)\nSpan=day\n");
        QTest::newRow("unknown span")
            << QByteArray("[Goal]\nMeasure=time\nAmount=60\nSpan=month\n");
        QTest::newRow("span missing") << QByteArray("[Goal]\nMeasure=time\nAmount=60\n");
        QTest::newRow("foreign keys") << QByteArray("[Goal]\nTarget=lots\n");
        // The length is passed because the text starts with a zero byte, where a plain C string
        // would end.
        QTest::newRow("binary junk") << QByteArray("\x00\x01[Goal\xff\xfe]=\n\x80", 11);
    }
    void damagedIsNoGoalWithAMessage() {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qelstat.ini"));
        WriteFile(path, text);
        const TGoalSettingsRead read = TGoalSettings(path).Read();
        QVERIFY(!read.Goal);
        // Junk without a goal group reads as a file without a goal, unless Qt calls it damaged.
        if (QTest::currentDataTag() != QByteArray("binary junk"))
            QVERIFY(read.Problem.contains(path));
    }

    void unreadableFileIsNoGoalWithAMessage() {
        QTemporaryDir dir;
        // A directory under the file's name: the path exists, but cannot be read as a file.
        const QString folder = dir.filePath(QStringLiteral("folder.ini"));
        QVERIFY(QDir().mkpath(folder));
        const TGoalSettingsRead read = TGoalSettings(folder).Read();
        QVERIFY(!read.Goal);
        QVERIFY(read.Problem.contains(folder));

        const QString path = dir.filePath(QStringLiteral("locked.ini"));
        WriteFile(path, "[Goal]\nMeasure=time\nAmount=60\nSpan=day\n");
        // Leaves the owner write permission only, so the file exists with a valid goal but cannot
        // be opened for reading.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        if (QFile(path).open(QIODevice::ReadOnly))
            return; // root reads every file: nothing left to try
        const TGoalSettingsRead locked = TGoalSettings(path).Read();
        QVERIFY(!locked.Goal);
        QVERIFY(locked.Problem.contains(path));
    }

    void unwritableFolderIsAMessage() {
        QTemporaryDir dir;
        // A file where the folder must go.
        const QString blocker = dir.filePath(QStringLiteral("qel-text-editor"));
        WriteFile(blocker, "x");
        // The parent of the settings path is a regular file, so the folder cannot be made,
        // whatever the user's rights; Write has to return a message.
        const TGoalSettings settings(blocker + QStringLiteral("/qelstat.ini"));
        QVERIFY(!settings.Write(TGoal{MeasureTime, 60, TGoalSpan::Day}).isEmpty());
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(GoalSettingsTest)
#include "GoalSettingsTest.moc"

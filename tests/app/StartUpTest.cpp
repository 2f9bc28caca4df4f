// Start-up pieces: the command-line text and the single-instance rule.
#include "app/StartUp.h"

#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "tests/support/FixedLocaleFormat.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace qel;

// Runs the start-up functions and the single-instance class against real files, sockets and
// message boxes. Many slots are table-driven: a slot ending in _data fills the rows, and Qt Test
// then calls the slot of the same name once for each row. The single-instance tests share the
// process environment, above all XDG_RUNTIME_DIR, which init() points back at one temporary folder
// before each test. Both "processes" of such a test are objects in this one, so a request is heard
// only while the event loop runs, and an instance must be destroyed before the next test claims
// the same name.
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// Leaves a socket file that no process listens on, as a killed instance does.
bool LeaveStaleSocket(const QString& path) {
    // The limit on a socket path counts bytes, not characters, so the length is taken after
    // encoding.
    const QByteArray name = path.toLocal8Bit();
    // Zeroed first, so the copied path is followed by the NUL that ends it.
    sockaddr_un address{};
    // Equal is already too long, because one byte must stay free for the closing NUL: with the 108
    // bytes of Linux, 107 is the longest path that passes.
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // bind() creates the socket file and close() does not remove it. As listen() is never called,
    // the file stays while a connection to it is refused. The result is kept in a variable so that
    // the descriptor is closed on failure too.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

} // namespace

// One object serves all the slots, so m_runtimeDir is created once and is removed, with what is
// left in it, when that object is destroyed.
class StartUpTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_runtimeDir;

private slots:
    // Each row holds the arguments after the program's name and the one text they are to become,
    // at most 511 characters long.
    void commandLine_data() {
        QTest::addColumn<std::vector<std::string>>("args");
        QTest::addColumn<std::string>("expected");
        const std::string long600(600, '7');
        QTest::newRow("no arguments") << std::vector<std::string>{} << std::string();
        QTest::newRow("one session line") << std::vector<std::string>{"946893600,946897200,1,2,3"}
                                          << std::string("946893600,946897200,1,2,3");
        // An empty argument still gets its own joining space, so "946897200,1", "" and "2,3" come
        // out with two spaces before the 2.
        QTest::newRow("arguments joined by single spaces")
            << std::vector<std::string>{"946893600,", "946897200,1", "", "2,3"}
            << std::string("946893600, 946897200,1  2,3");
        QTest::newRow("600 characters keep the first 511")
            << std::vector<std::string>{long600} << long600.substr(0, 511);
        // The longest text that passes uncut; with the row above it fixes the limit from both
        // sides.
        QTest::newRow("exactly 511 characters")
            << std::vector<std::string>{long600.substr(0, 511)} << long600.substr(0, 511);
        // The joining space counts towards the limit: 500 + 1 + 10 = 511, so ten of the hundred
        // b's are left.
        QTest::newRow("cut inside a later argument")
            << std::vector<std::string>{std::string(500, 'a'), std::string(100, 'b')}
            << std::string(500, 'a') + ' ' + std::string(10, 'b');
        // The first argument fills all 511 places, so the space is dropped as well as the b.
        QTest::newRow("cut at the joining space")
            << std::vector<std::string>{std::string(511, 'a'), "b"} << std::string(511, 'a');
    }

    void commandLine() {
        QFETCH(std::vector<std::string>, args);
        QFETCH(std::string, expected);
        // The program's name comes first, as in main(), and must not show up in the result. The
        // other entries point into args, which must stay unchanged until the call is done. No null
        // pointer closes this array, so the function under test has to go by the count.
        std::vector<const char*> argv{"qelstat"};
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        QCOMPARE(MakeCommandLine(static_cast<int>(argv.size()), argv.data()), expected);
    }

    // The store beside the executable decides whether the program goes on; the command line
    // is read only when the file can be opened.
    void storeCheck_data() {
        QTest::addColumn<QByteArray>("fileText"); // a null array: no file at all
        QTest::addColumn<std::string>("commandLine");
        // The enum travels as an int, which Qt Test can store and print without further
        // declarations.
        QTest::addColumn<int>("expected");
        const std::string session = "946893600,946897200,1,2,3";
        const QByteArray line = QByteArray::fromStdString(session + "\n");
        const int ready = static_cast<int>(TStoreCheck::Ready);
        const int empty = static_cast<int>(TStoreCheck::Empty);
        QTest::newRow("one session") << line << std::string() << ready;
        QTest::newRow("no file") << QByteArray() << std::string() << empty;
        QTest::newRow("no file, a session on the command line") << QByteArray() << session << empty;
        // Not the same as the rows above: QByteArray("") is empty but not null, so a file of zero
        // bytes is written.
        QTest::newRow("empty file") << QByteArray("") << std::string() << empty;
        // The file has content, but a comment and a line that is no session leave nothing to show,
        // which counts as empty.
        QTest::newRow("only comments and bad lines")
            << QByteArray("; a comment\nnot,a,session\n") << std::string() << empty;
        // Same command line as in the row without a file; here the file can be opened, so the
        // session is taken and is enough on its own.
        QTest::newRow("empty file, a session on the command line")
            << QByteArray("") << session << ready;
    }

    void storeCheck() {
        QFETCH(QByteArray, fileText);
        QFETCH(std::string, commandLine);
        QFETCH(int, expected);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("stats.log"));
        // isNull(), not isEmpty(): an empty text must still create the file.
        if (!fileText.isNull()) {
            // The file closes at the end of this block, which flushes the text to disk before
            // OnCreate reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(fileText);
        }
        const test::FixedLocaleFormat locale;
        // The function returns one fixed date, so the result does not depend on the day the test
        // runs. The locale is declared before the form and so outlives it.
        TQelStatMainForm form(locale, [] { return EncodeDate(2000, 1, 5); });
        QCOMPARE(
            static_cast<int>(form.OnCreate(QFile::encodeName(path).toStdString(), commandLine)),
            expected);
        QVERIFY(form.Store() != nullptr); // kept until the window goes, also when empty
    }

    // The message for a log without sessions: exact text and caption, error icon, OK only;
    // the path that was tried on a second line.
    void loadFailureBox_data() {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        const QString empty =
            QStringLiteral("Cannot open the \"stats.log\" file or \"stats.log\" file is empty");
        const QString memory = QStringLiteral("Not enough memory to read the \"stats.log\" file");
        const int emptyCheck = static_cast<int>(TStoreCheck::Empty);
        // With an empty path the message is the first line alone, without a trailing line feed.
        QTest::newRow("empty") << emptyCheck << QString() << empty;
        QTest::newRow("out of memory")
            << static_cast<int>(TStoreCheck::OutOfMemory) << QString() << memory;
        QTest::newRow("empty, with its path")
            << emptyCheck << QStringLiteral("/home/u/.local/share/qel-text-editor/stats.log")
            << empty + QStringLiteral("\n/home/u/.local/share/qel-text-editor/stats.log");
        QTest::newRow("a path outside ASCII")
            << emptyCheck << QStringLiteral("/home/j\u00fcrgen/stats.log")
            << empty + QStringLiteral("\n/home/j\u00fcrgen/stats.log");
    }

    void loadFailureBox() {
        QFETCH(int, check);
        QFETCH(QString, path);
        QFETCH(QString, text);
        // The box is built but not run, so the test reads its properties without waiting for a
        // click.
        const auto box = CreateLoadFailureBox(static_cast<TStoreCheck>(check),
                                              QFile::encodeName(path).toStdString());
        QCOMPARE(box->text(), text);
        QCOMPARE(box->windowTitle(), QStringLiteral("QEL Text Editor Statistics Plug-in"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        // The count is checked before front() is used, as a failed QCOMPARE leaves the function
        // and front() needs a list that is not empty.
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    }

    // --version and --help alone are answered without a window; anything else is a session
    // line, even when it holds those words.
    void infoOptions_data() {
        QTest::addColumn<std::vector<std::string>>("args");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QByteArray>("start");
        // QELSTAT_VERSION must be a string literal, since it is joined to its neighbours at
        // compile time.
        QTest::newRow("version") << std::vector<std::string>{"--version"} << true
                                 << QByteArray("qelstat " QELSTAT_VERSION "\n");
        QTest::newRow("help") << std::vector<std::string>{"--help"} << true
                              << QByteArray("Usage: qelstat [SESSION LINE]\n");
        QTest::newRow("no arguments") << std::vector<std::string>{} << false << QByteArray();
        QTest::newRow("a session line")
            << std::vector<std::string>{"946893600,946897200,1,2,3"} << false << QByteArray();
        QTest::newRow("version among others")
            << std::vector<std::string>{"--version", "x"} << false << QByteArray();
        // Begins with a valid option, so a mere prefix comparison would wrongly answer it.
        QTest::newRow("not exactly the option")
            << std::vector<std::string>{"--versions"} << false << QByteArray();
    }

    void infoOptions() {
        QFETCH(std::vector<std::string>, args);
        QFETCH(bool, answered);
        QFETCH(QByteArray, start);
        std::vector<const char*> argv{"qelstat"};
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        // A temporary file stands in for standard output, so the printed text can be read back; it
        // vanishes when it is closed.
        std::FILE* out = std::tmpfile();
        QVERIFY(out != nullptr);
        const std::optional<int> code =
            RunInfoOption(static_cast<int>(argv.size()), argv.data(), out);
        // Going back to the start is needed to find the text, and C also demands a repositioning
        // between writing to a stream and reading from it.
        std::rewind(out);
        // Room for 4096 bytes, then shrunk to the number that was read, so that the padding does
        // not spoil the isEmpty() and endsWith() checks.
        QByteArray printed(4096, '\0');
        printed.resize(static_cast<qsizetype>(std::fread(printed.data(), 1, 4096, out)));
        std::fclose(out);
        QCOMPARE(code.has_value(), answered);
        // An unanswered call must print nothing. The return also keeps the code below from reading
        // an optional that holds no value.
        if (!answered) {
            QVERIFY(printed.isEmpty());
            return;
        }
        QCOMPARE(*code, 0);
        QVERIFY2(printed.startsWith(start), printed.constData());
        QVERIFY(printed.endsWith('\n'));
    }

    // Qt Test calls this before each test and each data row, which undoes what serverName() and
    // the folder tests do to the variable.
    void init() {
        QVERIFY(m_runtimeDir.isValid());
        ::setenv("XDG_RUNTIME_DIR", m_runtimeDir.path().toLocal8Bit().constData(), 1);
    }

    // The name carries the user id and lies in the user's runtime folder when there is one.
    void serverName() {
        // For the user id 1000 this gives "/TQelStatMainForm-1000". The same ending is used under
        // both folders.
        const QString suffix = QStringLiteral("/TQelStatMainForm-%1").arg(::getuid());
        QCOMPARE(TSingleInstance(QStringLiteral("TQelStatMainForm")).ServerName(),
                 m_runtimeDir.path() + suffix);
        // Without a runtime folder: a folder of the temporary folder that only this user
        // may enter, never a name that another user could take first.
        ::unsetenv("XDG_RUNTIME_DIR");
        // A new object is made after the variable is cleared, so that no name worked out earlier
        // can be reused.
        const QString fallback = TSingleInstance(QStringLiteral("TQelStatMainForm")).ServerName();
        const QString folder =
            QDir(QDir::tempPath()).filePath(QStringLiteral("qelstat-%1").arg(::getuid()));
        QCOMPARE(fallback, folder + suffix);
        // The mask keeps the six bits for group and others, and none of them may be set; the
        // owner's bits are left out of the comparison.
        QCOMPARE(QFileInfo(folder).permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                      QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }

    // A fallback folder that others may enter (made by someone else, or loosened) is not
    // used: the program then runs without the single-instance rule rather than unsafely.
    void looseFallbackFolderIsRefused() {
        // A temporary folder of its own keeps this test away from the user's real fallback folder,
        // whose permissions it would otherwise loosen.
        QTemporaryDir temp;
        // Remembered here because init() restores XDG_RUNTIME_DIR only.
        const QByteArray oldTmp = qgetenv("TMPDIR");
        ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("TMPDIR", temp.path().toLocal8Bit().constData(), 1);
        const QString folder =
            QDir(temp.path()).filePath(QStringLiteral("qelstat-%1").arg(::getuid()));
        QVERIFY(QDir().mkpath(folder));
        // Mode 0705: full access for the owner, reading and entering for others. It is set
        // explicitly because the mode a new folder gets depends on the umask.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
        TSingleInstance instance(QStringLiteral("TQelStatMainForm"));
        // An empty name is the sign of the refusal. Claim() then still answers First, so the
        // program starts, but nothing listens and a later start cannot find it.
        QVERIFY(instance.ServerName().isEmpty());
        QCOMPARE(instance.Claim(), TSingleInstance::TClaim::First);
        QVERIFY(!instance.IsListening());
        // An empty value is put back by removing the variable, because qgetenv() returns an empty
        // array for an unset one.
        if (oldTmp.isEmpty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", oldTmp.constData(), 1);
    }

    // A second start finds the first, asks it to come forward and is told to end.
    void secondStartActivatesFirst() {
        TSingleInstance first(QStringLiteral("TQelStatMainForm"));
        // The spy is connected before the second start, or the signal could go by uncounted.
        QSignalSpy activations(&first, &TSingleInstance::ActivationRequested);
        QCOMPARE(first.Claim(), TSingleInstance::TClaim::First);
        QVERIFY(first.IsListening());

        TSingleInstance second(QStringLiteral("TQelStatMainForm"));
        QCOMPARE(second.Claim(), TSingleInstance::TClaim::AnotherRunning);
        QVERIFY(!second.IsListening());
        // The signal may come after Claim() has returned; the macro keeps the event loop running
        // until the count is 1 or its time is up.
        QTRY_COMPARE(activations.count(), 1);
    }

    // A second start hands its command-line text over with the request, cut as the window
    // keeps it; a start without one hands over an empty text.
    void secondStartHandsOverItsCommandLine_data() {
        QTest::addColumn<QByteArray>("commandLine");
        QTest::addColumn<QByteArray>("received");
        QTest::newRow("session line")
            << QByteArray("946893600,946897200,1,2,3") << QByteArray("946893600,946897200,1,2,3");
        QTest::newRow("none") << QByteArray() << QByteArray();
        // The same limit of 511 that MakeCommandLine keeps, here applied to the text sent to the
        // first instance.
        QTest::newRow("600 characters keep the first 511")
            << QByteArray(600, '7') << QByteArray(511, '7');
        // The length 5 is given because a constructor without it would stop at the NUL after
        // "1\n2". The literal is split before the 3, since "\03" would be read as a single octal
        // escape.
        QTest::newRow("line feeds and NUL pass") << QByteArray("1\n2\0"
                                                               "3",
                                                               5)
                                                 << QByteArray("1\n2\0"
                                                               "3",
                                                               5);
    }

    void secondStartHandsOverItsCommandLine() {
        QFETCH(QByteArray, commandLine);
        QFETCH(QByteArray, received);
        TSingleInstance first(QStringLiteral("TQelStatMainForm"));
        QSignalSpy activations(&first, &TSingleInstance::ActivationRequested);
        QCOMPARE(first.Claim(), TSingleInstance::TClaim::First);
        TSingleInstance second(QStringLiteral("TQelStatMainForm"));
        QCOMPARE(second.Claim(commandLine), TSingleInstance::TClaim::AnotherRunning);
        QTRY_COMPARE(activations.count(), 1);
        // The first front() is the first emission, the second its first argument, the text handed
        // over.
        QCOMPARE(activations.front().front().toByteArray(), received);
    }

    // The message's form: "activate N\n" and N bytes, nothing more, nothing less.
    void activationMessage_data() {
        // In rows that are not well formed the text column is only a filler and is not compared.
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty text") << QByteArray("activate 0\n") << true << QByteArray();
        QTest::newRow("text") << QByteArray("activate 5\nabcde") << true << QByteArray("abcde");
        QTest::newRow("longest") << "activate 511\n" + QByteArray(511, 'x') << true
                                 << QByteArray(511, 'x');
        // The length and the 512 bytes agree, so only the limit of 511 can refuse this one.
        QTest::newRow("longer than the longest")
            << "activate 512\n" + QByteArray(512, 'x') << false << QByteArray();
        // The 100 bytes would fit the number if the zero were accepted, so the row tests how the
        // length is written, not the count.
        QTest::newRow("four digits")
            << "activate 0100\n" + QByteArray(100, 'x') << false << QByteArray();
        QTest::newRow("leading zero") << QByteArray("activate 05\nabcde") << false << QByteArray();
        QTest::newRow("sign") << QByteArray("activate +5\nabcde") << false << QByteArray();
        QTest::newRow("blank in the length")
            << QByteArray("activate 5 \nabcde") << false << QByteArray();
        QTest::newRow("no length") << QByteArray("activate\n") << false << QByteArray();
        QTest::newRow("text too short") << QByteArray("activate 5\nabc") << false << QByteArray();
        QTest::newRow("text too long") << QByteArray("activate 5\nabcdef") << false << QByteArray();
        QTest::newRow("another word") << QByteArray("Activate 1\nx") << false << QByteArray();
        QTest::newRow("nothing") << QByteArray() << false << QByteArray();
        // The size 4 is needed to get past the NUL in the second place.
        QTest::newRow("binary") << QByteArray("\xff\0\n\x01", 4) << false << QByteArray();
    }

    void activationMessage() {
        QFETCH(QByteArray, message);
        QFETCH(bool, wellFormed);
        QFETCH(QByteArray, text);
        const std::optional<QByteArray> read = TSingleInstance::ReadActivationMessage(message);
        QCOMPARE(read.has_value(), wellFormed);
        if (wellFormed) {
            QCOMPARE(*read, text);
            // The way back must give the very same bytes, so each text has exactly one valid
            // message; this is why a leading zero or a sign cannot be accepted.
            QCOMPARE(TSingleInstance::ActivationMessage(text), message);
        }
    }

    // What a peer sends straight into the socket is heard only when it is one well-formed
    // message; one that sends too much is cut off at once.
    void rawMessages_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("heard");
        QTest::addColumn<bool>("cutOff");
        QTest::newRow("well formed") << QByteArray("activate 3\nabc") << true << false;
        QTest::newRow("old request") << QByteArray("activate\n") << false << false;
        // Each half is valid alone, but the first announces one byte, so all that follows its "a"
        // is surplus and neither half is heard.
        QTest::newRow("two messages") << QByteArray("activate 1\naactivate 1\nb") << false << false;
        // Complete and consistent, but above the 511 limit, so the instance hangs up instead of
        // waiting for the end.
        QTest::newRow("length too large")
            << "activate 999\n" + QByteArray(999, 'x') << false << true;
        // 1,048,576 bytes without a single line feed: the instance must give up without ever
        // seeing the end of a first line.
        QTest::newRow("a megabyte") << QByteArray(1 << 20, 'a') << false << true;
        QTest::newRow("nothing") << QByteArray() << false << false;
    }

    void rawMessages() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, heard);
        QFETCH(bool, cutOff);
        TSingleInstance first(QStringLiteral("TQelStatMainForm"));
        QSignalSpy activations(&first, &TSingleInstance::ActivationRequested);
        QCOMPARE(first.Claim(), TSingleInstance::TClaim::First);

        QLocalSocket peer;
        // Connects to the socket directly, going round Claim(), so that arbitrary bytes can be
        // sent.
        peer.connectToServer(first.ServerName());
        QVERIFY(peer.waitForConnected(1000));
        // Set up before anything is written, so that an early hang-up is counted.
        QSignalSpy closed(&peer, &QLocalSocket::disconnected);
        peer.write(bytes);
        // In this branch the peer does not disconnect itself; the counted disconnection can then
        // only come from the other end.
        if (cutOff) {
            // The instance hangs up before the peer has finished.
            QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 2000);
        } else {
            // waitForBytesWritten() returns false when there is nothing to write, so the row
            // without bytes is let through by the second condition.
            QVERIFY(peer.waitForBytesWritten(1000) || bytes.isEmpty());
            peer.disconnectFromServer();
        }
        if (heard) {
            QTRY_COMPARE_WITH_TIMEOUT(activations.count(), 1, 5000);
        } else {
            // Time enough for a well-formed message to be heard on an idle machine.
            QTest::qWait(300);
            // Checked only after the wait: a count of 0 read at once would prove nothing, as the
            // bytes might not have been processed yet.
            QCOMPARE(activations.count(), 0);
        }
    }

    // A peer that opens a message and never finishes it is cut off, unheard.
    void lingeringPeerIsCutOff() {
        TSingleInstance first(QStringLiteral("TQelStatMainForm"));
        QSignalSpy activations(&first, &TSingleInstance::ActivationRequested);
        QCOMPARE(first.Claim(), TSingleInstance::TClaim::First);
        QLocalSocket peer;
        peer.connectToServer(first.ServerName());
        QVERIFY(peer.waitForConnected(1000));
        QSignalSpy closed(&peer, &QLocalSocket::disconnected);
        // Five bytes are announced and two are sent, and the connection stays open. The message is
        // neither complete nor too long, so only a time limit in the instance can end it.
        peer.write("activate 5\nab");
        // The instance has to hang up within these six seconds.
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 6000);
        QCOMPARE(activations.count(), 0);
    }

    // Once the first instance has ended, the next start runs as the first again.
    void nextStartAfterTheFirstEnded() {
        {
            // The inner block destroys the first instance before the next one is created, which is
            // what gives up the name.
            TSingleInstance first(QStringLiteral("TQelStatMainForm"));
            QCOMPARE(first.Claim(), TSingleInstance::TClaim::First);
        }
        TSingleInstance next(QStringLiteral("TQelStatMainForm"));
        QCOMPARE(next.Claim(), TSingleInstance::TClaim::First);
        QVERIFY(next.IsListening());
    }

    // A socket left behind by a killed instance does not block the next start.
    void staleSocketIsReplaced() {
        TSingleInstance instance(QStringLiteral("TQelStatMainForm"));
        // The name is known before Claim(), so the dead socket can be placed exactly where the
        // instance will want to listen.
        QVERIFY(LeaveStaleSocket(instance.ServerName()));
        QCOMPARE(instance.Claim(), TSingleInstance::TClaim::First);
        QVERIFY(instance.IsListening());

        // Shows that the new socket really answers under the old path; IsListening() alone says
        // only what the first instance believes.
        TSingleInstance second(QStringLiteral("TQelStatMainForm"));
        QCOMPARE(second.Claim(), TSingleInstance::TClaim::AnotherRunning);
    }

    // An instance under another runtime folder, as another user's is, is never found.
    void otherRuntimeFolderIsNotSearched() {
        // Stays alive to the end of the test, so the second claim below succeeds although the
        // first is still held.
        TSingleInstance mine(QStringLiteral("TQelStatMainForm"));
        QCOMPARE(mine.Claim(), TSingleInstance::TClaim::First);
        QTemporaryDir otherRuntimeDir;
        ::setenv("XDG_RUNTIME_DIR", otherRuntimeDir.path().toLocal8Bit().constData(), 1);
        // Name and user id are the same as before and only the folder differs, so the folder alone
        // keeps the two apart. The variable has to be changed before this object is made.
        TSingleInstance theirs(QStringLiteral("TQelStatMainForm"));
        QCOMPARE(theirs.Claim(), TSingleInstance::TClaim::First);
        QVERIFY(theirs.IsListening());
    }
};

// Creates the application object before the tests run, which the form and the message box need,
// and supplies main(). The .moc include below is needed because the Q_OBJECT class is declared in
// a .cpp file.
QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"

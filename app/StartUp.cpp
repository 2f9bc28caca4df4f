#include "app/StartUp.h"

#include "app/MainForm.h"
#include "app/SingleInstance.h"
#include "log/LogLocation.h"
#include "log/StatLog.h"
#include "platform/QtLocaleFormat.h"
#include "platform/Translations.h"
#include "time/DateTime.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <exception>
#include <future>
#include <system_error>

namespace qel {

namespace {

// The window's options; anything else on the command line is the editor's session line.
constexpr std::string_view kVersionText = "qelstat " QELSTAT_VERSION "\n";
constexpr std::string_view kUsageText =
    R"(Usage: qelstat [SESSION LINE]
       qelstat --version | --help

Shows the QEL Text Editor's session statistics in a window. The log is stats.log beside
this program when that file exists, otherwise $XDG_DATA_HOME/qel-text-editor/stats.log
(~/.local/share/qel-text-editor/stats.log). The arguments, joined with spaces, are one
more session line, counted last. A second start hands its session line to the running
window and ends.

  --version  print the version and exit
  --help     show this text and exit
)";

} // namespace

std::string MakeCommandLine(int argc, const char* const* argv) {
    std::string text;
    for (int i = 1; i < argc && text.size() < kCommandLineLength; ++i) {
        if (i > 1)
            text += ' ';
        text += argv[i];
    }
    if (text.size() > kCommandLineLength)
        text.resize(kCommandLineLength);
    return text;
}

std::unique_ptr<QMessageBox> CreateLoadFailureBox(TStoreCheck check, std::string_view logPath) {
    const std::string_view message =
        check == TStoreCheck::OutOfMemory ? kOutOfMemoryMessage : kEmptyLogMessage;
    QString text = TranslateCore("LogTexts", message);
    if (!logPath.empty())
        text +=
            QLatin1Char('\n') +
            QFile::decodeName(QByteArray(logPath.data(), static_cast<qsizetype>(logPath.size())));
    return std::make_unique<QMessageBox>(
        QMessageBox::Critical, QCoreApplication::translate("MainWindow", kLoadFailureCaption), text,
        QMessageBox::Ok);
}

std::optional<int> RunInfoOption(int argc, const char* const* argv, std::FILE* out) {
    if (argc != 2)
        return std::nullopt;
    const std::string_view option = argv[1];
    std::string_view text;
    if (option == "--version")
        text = kVersionText;
    else if (option == "--help")
        text = kUsageText;
    else
        return std::nullopt;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fflush(out) == 0 && written ? 0 : 1;
}

namespace {

// The store of the log, read on a thread of its own; read here when no thread can be had.
std::future<std::unique_ptr<TStatLog>> ReadStoreAside(const std::string& logPath,
                                                      const std::string& commandLine) {
    const auto read = [logPath, commandLine] {
        return std::make_unique<TStatLog>(logPath, commandLine);
    };
    try {
        return std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, read);
    }
}

int RunApplication(QApplication& app, const std::string& commandLine) {
    TSingleInstance instance(QString::fromLatin1(kWindowClassName));
    if (instance.Claim(QByteArray::fromStdString(commandLine)) ==
        TSingleInstance::TClaim::AnotherRunning)
        return 0;

    const std::string logPath =
        FindLogPath(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    // A large log takes a while to read: it is read while the window is being built.
    std::future<std::unique_ptr<TStatLog>> store = ReadStoreAside(logPath, commandLine);

    const TQtLocaleFormat locale;
    TQelStatMainForm form(locale, &Date);
    const TStoreCheck check = form.OnCreateWithStore(logPath, store.get());
    const bool terminate = check != TStoreCheck::Ready;
    if (terminate)
        CreateLoadFailureBox(check, logPath)->exec();

    QObject::connect(&instance, &TSingleInstance::ActivationRequested, &form,
                     [&form](const QByteArray& handedOver) {
                         form.BringToFront();
                         form.TakeCommandLine(handedOver.toStdString());
                     });
    form.show();
    // Termination asked for before the loop: the window still shows once, then the loop ends.
    if (terminate)
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    app.exec();
    return 0;
}

} // namespace

int RunQelStat(int argc, char** argv) {
    if (const std::optional<int> code = RunInfoOption(argc, argv, stdout))
        return *code;
    // Taken before the application object removes the arguments it understands itself.
    const std::string commandLine = MakeCommandLine(argc, argv);
    // Both parts of the main window's WM_CLASS: the instance name from RESOURCE_NAME, the
    // class from the application name.
    qputenv("RESOURCE_NAME", kWindowClassName);
    QApplication app(argc, argv);
    const TTranslations translations = TTranslations::ForProcess();
    translations.Install();
    QApplication::setApplicationName(QString::fromLatin1(kWindowClassName));
    // The desktop entry's name: a Wayland compositor finds the entry and its icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(QELSTAT_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qelstat/qelstat.svg")));
    try {
        return RunApplication(app, commandLine);
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("MainWindow", kApplicationTitle),
                              QString::fromLocal8Bit(error.what()));
        return 0;
    }
}

} // namespace qel

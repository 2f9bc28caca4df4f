#include "app/StartUp.h"

#include "app/MainForm.h"
#include "app/SingleInstance.h"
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

std::unique_ptr<QMessageBox> CreateLoadFailureBox(TStoreCheck check) {
    const std::string_view text =
        check == TStoreCheck::OutOfMemory ? kOutOfMemoryMessage : kEmptyLogMessage;
    return std::make_unique<QMessageBox>(
        QMessageBox::Critical, QCoreApplication::translate("MainWindow", kLoadFailureCaption),
        TranslateCore("LogTexts", text), QMessageBox::Ok);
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
        QFile::encodeName(
            QCoreApplication::applicationDirPath() + QLatin1Char('/') +
            QLatin1String(kLogFileName.data(), static_cast<qsizetype>(kLogFileName.size())))
            .toStdString();
    // A large log takes a while to read: it is read while the window is being built.
    std::future<std::unique_ptr<TStatLog>> store = ReadStoreAside(logPath, commandLine);

    const TQtLocaleFormat locale;
    TQelStatMainForm form(locale, &Date);
    const TStoreCheck check = form.OnCreateWithStore(logPath, store.get());
    const bool terminate = check != TStoreCheck::Ready;
    if (terminate)
        CreateLoadFailureBox(check)->exec();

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
    // Taken before the application object removes the arguments it understands itself.
    const std::string commandLine = MakeCommandLine(argc, argv);
    // Both parts of the main window's WM_CLASS: the instance name from RESOURCE_NAME, the
    // class from the application name.
    qputenv("RESOURCE_NAME", kWindowClassName);
    QApplication app(argc, argv);
    const TTranslations translations = TTranslations::ForProcess();
    translations.Install();
    QApplication::setApplicationName(QString::fromLatin1(kWindowClassName));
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

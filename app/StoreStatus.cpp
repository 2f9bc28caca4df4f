/*
 * Turns the store's counts and the failure of the last reading into one line of text and a tip.
 * Both are built anew on each Show and nothing else is kept, so the label goes on showing the old
 * state until Show is called again.
 */
#include "app/StoreStatus.h"

#include "log/LogTexts.h"
#include "log/StatLog.h"
#include "platform/CoreTexts.h"

#include <QCoreApplication>

namespace qel {

namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString StoreStatusText(const TStatLog& store, TLogFollower::TFailure failure) {
    // The counts come first even after a failure, which only adds a clause behind them.
    QString text =
        TranslatedStoreCountText(ApplicationTranslator(), store.Count(), store.SkippedLines());
    switch (failure) {
    case TLogFollower::TFailure::CannotOpen:
        text +=
            QStringLiteral("; ") + QCoreApplication::translate("MainWindow", "%1 cannot be read")
                                       .arg(Latin1(kLogFileName));
        break;
    case TLogFollower::TFailure::OutOfMemory:
        text += QStringLiteral("; ") +
                QCoreApplication::translate("MainWindow", "not enough memory to read %1")
                    .arg(Latin1(kLogFileName));
        break;
    case TLogFollower::TFailure::None:
        break;
    }
    return text;
}

} // namespace

TStoreStatus::TStoreStatus(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("StoreStatus"));
}

void TStoreStatus::Show(const TStatLog& store, TLogFollower::TFailure failure) {
    setText(StoreStatusText(store, failure));
    // A failure takes precedence over skipped lines; with neither, the empty tip clears the one
    // from an earlier call.
    QString tip;
    if (failure != TLogFollower::TFailure::None)
        tip = QCoreApplication::translate(
            "MainWindow",
            "The window shows the log as last read; it reads it again when it changes.");
    else if (store.SkippedLines() > 0)
        tip = QCoreApplication::translate("MainWindow",
                                          "qelstat-report --check lists the lines skipped.");
    setToolTip(tip);
}

} // namespace qel

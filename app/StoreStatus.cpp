#include "app/StoreStatus.h"

#include "log/LogTexts.h"
#include "log/StatLog.h"
#include "report/StoreCountText.h"

namespace qel {

namespace {

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString StoreStatusText(const TStatLog& store, TLogFollower::TFailure failure) {
    QString text = QString::fromStdString(StoreCountText(store.Count(), store.SkippedLines()));
    switch (failure) {
    case TLogFollower::TFailure::CannotOpen:
        text += QStringLiteral("; ") + Latin1(kLogFileName) + QStringLiteral(" cannot be read");
        break;
    case TLogFollower::TFailure::OutOfMemory:
        text += QStringLiteral("; not enough memory to read ") + Latin1(kLogFileName);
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
    QString tip;
    if (failure != TLogFollower::TFailure::None)
        tip = QStringLiteral("The window shows the log as last read; it reads it again when it "
                             "changes.");
    else if (store.SkippedLines() > 0)
        tip = QStringLiteral("qelstat-report --check lists the lines skipped.");
    setToolTip(tip);
}

} // namespace qel

// The status bar's permanent field: the store's sessions and skipped lines, what went wrong
// with the last reading of the log, and as its tip what the user can do about either.
#pragma once

#include "app/LogFollower.h"

#include <QLabel>

namespace qel {

class TStatLog;

class TStoreStatus : public QLabel {
public:
    explicit TStoreStatus(QWidget* parent = nullptr);

    void Show(const TStatLog& store, TLogFollower::TFailure failure);
};

} // namespace qel

// The file dialog of the window's save commands, and the seam through which tests choose the
// file instead.
#pragma once

#include "app/SaveTarget.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace qel {

struct TSaveRequest {
    QString Caption;
    QString Folder;   // where the dialog opens
    QString FileName; // the name it suggests
    QStringList Filters;
    QString SelectedFilter;
    // The file a choice really writes (an extension added, say); the dialog asks before that
    // replaces an existing file the user did not name.
    std::function<QString(const TSaveChoice&)> Target;
};

// Asks where to save; none when the user cancels.
using TSaveDialogFn = std::function<std::optional<TSaveChoice>(const TSaveRequest&)>;

// The platform's own file dialog where there is one, else Qt's; the extension of the selected
// filter is added to a name without one, and replacing a file is asked first.
std::optional<TSaveChoice> RunSaveDialog(QWidget* parent, const TSaveRequest& request);

} // namespace qel

/*
 * Runs the file dialog until the user cancels or settles on a file that may be written. The
 * default suffix follows the selected filter, and the request's Target turns each choice into the
 * path that is returned.
 */
#include "app/SaveDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace qel {
namespace {

// "png" of "PNG image (*.png)".
QString FilterSuffix(const QString& filter) {
    // Takes the first pattern in the filter; a filter without one gives an empty suffix.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

std::optional<TSaveChoice> RunSaveDialog(QWidget* parent, const TSaveRequest& request) {
    QFileDialog dialog(parent, request.Caption, request.Folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.Filters);
    dialog.selectNameFilter(request.SelectedFilter);
    dialog.selectFile(request.FileName);
    // Set once by hand, since filterSelected reports only later choices by the user.
    dialog.setDefaultSuffix(FilterSuffix(dialog.selectedNameFilter()));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    // Answering anything but Yes below opens the same dialog again, with the user's folder and
    // filter still in place.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        TSaveChoice choice{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
        // A chart named "week.data" under the PNG filter becomes "week.data.png", a file the
        // dialog has not asked about.
        const QString target = request.Target ? request.Target(choice) : choice.Path;
        // The dialog asked about the name it returned, not about one with an extension added.
        if (target != choice.Path && QFileInfo::exists(target) &&
            QMessageBox::question(
                parent, request.Caption,
                QCoreApplication::translate("SaveDialogs",
                                            "%1 already exists.\nDo you want to replace it?")
                    .arg(QFileInfo(target).fileName())) != QMessageBox::Yes)
            continue;
        choice.Path = target;
        return choice;
    }
}

} // namespace qel

// The goal kept in the user's settings (an INI file, Qt's QSettings): the measure by its report
// tool name, the amount in seconds or a count, the span. Read at the start, written when the
// user sets or clears the goal. A file that cannot be read or holds no sound goal gives no goal
// and a message, never a failure.
#pragma once

#include "report/Goal.h"

#include <QString>
#include <optional>

namespace qel {

struct TGoalSettingsRead {
    std::optional<TGoal> Goal;
    QString Problem; // empty when the settings were sound (with or without a goal)
};

class TGoalSettings {
public:
    // The settings in the INI file at path.
    explicit TGoalSettings(QString path);

    // $XDG_CONFIG_HOME/qel-text-editor/qelstat.ini (~/.config when the variable is unset or
    // not an absolute path, as Qt has it).
    static QString DefaultPath();

    const QString& Path() const { return m_path; }
    TGoalSettingsRead Read() const;
    // Keeps the goal, or removes it; the other settings stay. A message when it could not be
    // written, else empty.
    QString Write(const std::optional<TGoal>& goal) const;

private:
    QString m_path;
};

} // namespace qel

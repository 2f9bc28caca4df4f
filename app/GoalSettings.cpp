// The goal's settings keys and their checks.
#include "app/GoalSettings.h"

#include "measures/Measures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <string>
#include <utility>

namespace qel {

namespace {

// Write removes this whole group and Read looks for it, so the three keys below must stay inside
// it.
constexpr char kGroup[] = "Goal";
constexpr char kMeasureKey[] = "Goal/Measure";
constexpr char kAmountKey[] = "Goal/Amount";
constexpr char kSpanKey[] = "Goal/Span";

QString Tr(const char* text) {
    return QCoreApplication::translate("GoalSettings", text);
}

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A value of the file as text: a list or a number written in by hand is no goal's value.
std::optional<QString> TextOf(const QSettings& settings, const char* key) {
    // A missing key gives an invalid value, which fails the type test just as a list does.
    const QVariant value = settings.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// All three values must be sound. One bad part gives no goal at all, not a goal with a default in
// its place.
std::optional<TGoal> GoalOf(const QSettings& settings) {
    const auto measureName = TextOf(settings, kMeasureKey);
    const auto amountText = TextOf(settings, kAmountKey);
    const auto spanName = TextOf(settings, kSpanKey);
    if (!measureName || !amountText || !spanName)
        return std::nullopt;
    const TMeasureDesc* measure = FindMeasureByCliName(measureName->toStdString());
    // A known measure is refused too when it is not listed, as the Set Goal dialog offers only
    // listed ones.
    if (measure == nullptr || !IsListedMeasure(measure->Code))
        return std::nullopt;
    bool whole = false;
    // The conversion fails for text such as "7200.5" and for numbers too large for 64 bits, and
    // leaves whole false.
    const qlonglong amount = amountText->trimmed().toLongLong(&whole);
    if (!whole || amount <= 0)
        return std::nullopt;
    TGoal goal{measure->Code, amount, TGoalSpan::Day};
    // The name must match exactly, including case; anything other than the two span names is
    // refused.
    if (*spanName == Latin1(GoalSpanName(TGoalSpan::Week)))
        goal.Span = TGoalSpan::Week;
    else if (*spanName != Latin1(GoalSpanName(TGoalSpan::Day)))
        return std::nullopt;
    return goal;
}

} // namespace

TGoalSettings::TGoalSettings(QString path) : m_path(std::move(path)) {}

QString TGoalSettings::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/qel-text-editor/qelstat.ini");
}

// The checks run from the file down to the goal. A missing file or a missing group means that no
// goal was set and gives no message; a goal group that is there but unsound gives one.
TGoalSettingsRead TGoalSettings::Read() const {
    const QFileInfo file(m_path);
    if (!file.exists())
        return {};
    // QSettings reads an unreadable file as an empty one: that is no goal, and said so.
    if (!file.isFile() || !file.isReadable())
        return {std::nullopt, Tr(QT_TRANSLATE_NOOP("GoalSettings", "No goal: %1 cannot be read"))
                                  .arg(QDir::toNativeSeparators(m_path))};
    const QSettings settings(m_path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return {std::nullopt, Tr(QT_TRANSLATE_NOOP("GoalSettings", "No goal: %1 is damaged"))
                                  .arg(QDir::toNativeSeparators(m_path))};
    if (!settings.childGroups().contains(QLatin1String(kGroup)))
        return {};
    if (auto goal = GoalOf(settings))
        return {goal, {}};
    return {std::nullopt,
            Tr(QT_TRANSLATE_NOOP("GoalSettings", "No goal: the goal in %1 is damaged"))
                .arg(QDir::toNativeSeparators(m_path))};
}

QString TGoalSettings::Write(const std::optional<TGoal>& goal) const {
    QSettings settings(m_path, QSettings::IniFormat);
    // The old keys go first, so clearing the goal leaves no group behind, which Read takes as no
    // goal without a message. Keys outside the group are not touched.
    settings.remove(QLatin1String(kGroup));
    if (goal) {
        const TMeasureDesc* measure = FindMeasure(goal->Measure);
        settings.setValue(QLatin1String(kMeasureKey),
                          measure != nullptr ? Latin1(measure->CliName) : QString());
        // Text, not a number: the file reads back the same whatever wrote it.
        settings.setValue(QLatin1String(kAmountKey), QString::number(goal->Amount));
        settings.setValue(QLatin1String(kSpanKey), Latin1(GoalSpanName(goal->Span)));
    }
    // Writes now instead of when the object is destroyed, so that the status tested next covers
    // the writing.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return Tr(QT_TRANSLATE_NOOP("GoalSettings", "The goal could not be kept in %1"))
            .arg(QDir::toNativeSeparators(m_path));
    return {};
}

} // namespace qel

// Value labels and value axis numbers: "#,##0.###" with the locale's separators.
#include "charts/ChartValueFormat.h"

#include "platform/QtLocaleFormat.h"

#include <QTest>

using namespace qel;

namespace {

// The value as the user's regional format writes it.
QString Format(double value, const QLocale& locale) {
    // Only the number symbols come from the locale; FormatChartValue does the rounding and
    // grouping. Its result is read as UTF-8, so separators outside ASCII survive.
    return QString::fromStdString(FormatChartValue(value, TQtLocaleFormat(locale).NumberSymbols()));
}

} // namespace

// Each row is formatted under two locales that swap the comma and the point, so a separator fixed
// in the code would fail one of them.
class ChartValueFormatTest : public QObject {
    Q_OBJECT

private slots:
    void formats_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("two and a half hours") << 2.5 << "2.5"
                                              << "2,5";
        QTest::newRow("at most three decimals") << 2.33333 << "2.333"
                                                << "2,333";
        // Cutting after three decimals would give 2.333.
        QTest::newRow("rounded, not cut") << 2.33371 << "2.334"
                                          << "2,334";
        QTest::newRow("trailing zeros dropped") << 12.300 << "12.3"
                                                << "12,3";
        QTest::newRow("whole numbers without separator") << 7.0 << "7"
                                                         << "7";
        QTest::newRow("zero") << 0.0 << "0"
                              << "0";
        QTest::newRow("thousands grouped") << 1234.0 << "1,234"
                                           << "1.234";
        // Two group separators and a rounding in one value: .8915 goes up to .892.
        QTest::newRow("millions with decimals") << 1234567.8915 << "1,234,567.892"
                                                << "1.234.567,892";
        QTest::newRow("negative inactive time") << -1234.5 << "-1,234.5"
                                                << "-1.234,5";
        // Rounding gives zero, and the minus sign must go with the lost digits.
        QTest::newRow("tiny negative shows no sign") << -0.0001 << "0"
                                                     << "0";
        // The carry runs through to the whole part, and no separator is left behind after 10.
        QTest::newRow("decimals that round to a whole") << 9.9996 << "10"
                                                        << "10";
        // The largest 32-bit unsigned value, which a signed 32-bit integer could not hold.
        QTest::newRow("a count read as unsigned") << 4294967295.0 << "4,294,967,295"
                                                  << "4.294.967.295";
    }
    void formats() {
        QFETCH(double, value);
        QFETCH(QString, english);
        QFETCH(QString, german);
        // Language and country are both named, so the machine's own locale plays no part.
        QCOMPARE(Format(value, QLocale(QLocale::English, QLocale::UnitedStates)), english);
        QCOMPARE(Format(value, QLocale(QLocale::German, QLocale::Germany)), german);
    }

    void keepsGroupingEvenWhenTheLocaleOmitsIt() {
        QLocale locale(QLocale::English, QLocale::UnitedStates);
        // With this option QLocale itself would write 1234.5; the chart's pattern groups
        // regardless.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        QCOMPARE(Format(1234.5, locale), QStringLiteral("1,234.5"));
    }
};

// Only strings and QLocale are used, so no application object is created.
QTEST_APPLESS_MAIN(ChartValueFormatTest)
#include "ChartValueFormatTest.moc"

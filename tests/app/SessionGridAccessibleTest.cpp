// The session table as assistive technology reads it: rows and columns, header names, each
// cell's text, selection and the current cell, through Qt's accessibility interfaces.
#include "app/SessionGrid.h"
#include "platform/Translations.h"

#include <QAccessible>
#include <QStandardItemModel>
#include <QTest>

using namespace qel;

namespace {

// A table of rows x 3 columns, each cell "r,c", and its headers.
void Fill(QStandardItemModel& model, int rows) {
    model.clear();
    model.setColumnCount(3);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Date"), QStringLiteral("Begin"), QStringLiteral("End")});
    for (int r = 0; r < rows; ++r) {
        QList<QStandardItem*> row;
        for (int c = 0; c < 3; ++c)
            row.append(new QStandardItem(QStringLiteral("%1,%2").arg(r).arg(c))); // model owns
        model.appendRow(row);
    }
}

} // namespace

class SessionGridAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void theTableReadsAsTheModel() {
        QStandardItemModel model;
        Fill(model, 50);
        TSessionGrid grid;
        grid.setModel(&model);
        grid.resize(300, 120);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(table != nullptr);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Sessions"));
        QAccessibleTableInterface* t = table->tableInterface();
        QVERIFY(t != nullptr);
        QCOMPARE(t->rowCount(), 50);
        QCOMPARE(t->columnCount(), 3);
        QCOMPARE(t->columnDescription(1), QStringLiteral("Begin"));
        // The header row first, then the rows: as QTableView's children.
        QCOMPARE(table->childCount(), 51 * 3);
        QCOMPARE(table->child(2)->role(), QAccessible::ColumnHeader);
        QCOMPARE(table->child(2)->text(QAccessible::Name), QStringLiteral("End"));
        QAccessibleInterface* last = t->cellAt(49, 2);
        QCOMPARE(last->text(QAccessible::Name), QStringLiteral("49,2"));
        QCOMPARE(table->indexOfChild(last), 50 * 3 + 2);
        QCOMPARE(table->child(50 * 3 + 2), last);
        QCOMPARE(last->tableCellInterface()->rowIndex(), 49);
        QCOMPARE(last->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
                 QStringLiteral("End"));
        // Below the viewport: there, but not shown.
        QVERIFY(last->state().offscreen);
        QVERIFY(!t->cellAt(0, 0)->state().offscreen);
        QCOMPARE(t->cellAt(50, 0), nullptr);
        QCOMPARE(t->cellAt(0, 3), nullptr);

        // Cells follow the model: fewer rows leave the cell of a gone row invalid.
        Fill(model, 10);
        QCOMPARE(t->rowCount(), 10);
        QVERIFY(!last->isValid());
        QCOMPARE(t->cellAt(9, 0)->text(QAccessible::Name), QStringLiteral("9,0"));
    }

    // A screen reader names the table as it announces it: "Sessions" in the window's
    // language, or the name the widget is given.
    void theTableHasAName_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << QString() << QStringLiteral("Sessions");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Sitzungen");
        QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("Sessions");
    }

    void theTableHasAName() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        const TTranslations translations(language.toStdString(), TQtCatalog::Skip);
        translations.Install();
        QStandardItemModel model;
        Fill(model, 2);
        TSessionGrid grid;
        grid.setModel(&model);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
        QCOMPARE(table->text(QAccessible::Name), name);
        grid.setAccessibleName(QStringLiteral("Last week"));
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Last week"));
    }

    void selectionAndCurrentCell() {
        QStandardItemModel model;
        Fill(model, 20);
        TSessionGrid grid;
        grid.setModel(&model);
        grid.setSelectionMode(QAbstractItemView::ExtendedSelection);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
        QAccessibleTableInterface* t = table->tableInterface();
        QCOMPARE(t->selectedCellCount(), 0);
        QVERIFY(t->selectRow(3));
        QVERIFY(t->selectRow(5));
        QCOMPARE(t->selectedRowCount(), 2);
        QCOMPARE(t->selectedRows(), (QList<int>{3, 5}));
        QCOMPARE(t->selectedCellCount(), 6);
        QVERIFY(t->isRowSelected(5));
        QVERIFY(t->cellAt(5, 1)->state().selected);
        QVERIFY(t->unselectRow(3));
        QCOMPARE(t->selectedRows(), (QList<int>{5}));
        QVERIFY(!t->selectRow(20));

        grid.setCurrentIndex(model.index(7, 2));
        QCOMPARE(table->focusChild(), t->cellAt(7, 2));
    }
};

QTEST_MAIN(SessionGridAccessibleTest)
#include "SessionGridAccessibleTest.moc"

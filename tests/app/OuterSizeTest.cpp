// The window's starting place and size under a real window manager: they are the outer frame's,
// which is known only a moment after the first show.
#include "MainFormTestSupport.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

using namespace qel;
using namespace qel::test;

class OuterSizeTest : public QObject {
    Q_OBJECT

private slots:
    void frameTakesTheStartGeometry() {
        TestWindow window;
        window.Show();
        TQelStatMainForm& form = window.Form();
        QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry(), TQelStatMainForm::kStartGeometry, 5000);
        QVERIFY(form.size().width() < TQelStatMainForm::kStartGeometry.width());
    }
};

int main(int argc, char** argv) {
    // Skipped, not failed, where there is no X server to frame the window.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::puts("SKIP: needs an X server (DISPLAY) with a window manager");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    OuterSizeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "OuterSizeTest.moc"

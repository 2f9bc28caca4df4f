// The About box: where it opens, what it shows, how it closes and frees itself, its link.
#include "MainFormTestSupport.h"
#include "app/AboutDlg.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace qel;
using namespace qel::test;

// Receives the addresses that the desktop would open in a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
public slots:
    void Open(const QUrl& url) { Opened << url; }
};

class AboutBoxTest : public QObject {
    Q_OBJECT

    // Opens the box from the window's Help menu, runs check on the open box, then presses
    // Escape. Returns the box's result.
    int OpenAbout(TestWindow& window, const std::function<void(TAboutBox&)>& check) {
        int result = -1;
        bool found = false;
        QTimer::singleShot(0, &window.Form(), [&] {
            auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            found = window.Form().AboutBox() == box;
            connect(box, &QDialog::finished, box, [&result](int code) { result = code; });
            check(*box); // a failed check returns here, and Escape still closes the box
            QTest::keyClick(box, Qt::Key_Escape);
        });
        window.Trigger("CmHelpAbout");
        if (!found)
            qWarning("the About box was not the modal window");
        return found ? result : -1;
    }

private slots:
    // Centred over the main window's outer frame, halves rounded down; left and top edges
    // never below 0, each on its own; right and bottom never held on the screen.
    void position_data() {
        QTest::addColumn<QRect>("mainFrame");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("starting window") << QRect(206, 106, 587, 467) << QSize(285, 158)
                                         << QPoint(206 + 293 - 142, 106 + 233 - 79);
        QTest::newRow("odd sizes round down")
            << QRect(10, 10, 101, 51) << QSize(51, 21) << QPoint(10 + 50 - 25, 10 + 25 - 10);
        QTest::newRow("off the left edge")
            << QRect(-500, 100, 587, 467) << QSize(285, 158) << QPoint(0, 100 + 233 - 79);
        QTest::newRow("off the top edge")
            << QRect(100, -400, 587, 467) << QSize(285, 158) << QPoint(100 + 293 - 142, 0);
        QTest::newRow("off the top-left corner")
            << QRect(-500, -400, 587, 467) << QSize(285, 158) << QPoint(0, 0);
        QTest::newRow("off the right and bottom")
            << QRect(1200, 900, 587, 467) << QSize(285, 158) << QPoint(1351, 1054);
        QTest::newRow("box wider than the window")
            << QRect(0, 0, 100, 100) << QSize(300, 50) << QPoint(0, 25);
    }

    void position() {
        QFETCH(QRect, mainFrame);
        QFETCH(QSize, box);
        QFETCH(QPoint, expected);
        QCOMPARE(AboutBoxPosition(mainFrame, box), expected);
    }

    // Opened from the menu: modal, centred, the texts; Escape closes it with OK and frees
    // it; opening again shows a fresh box, centred again.
    void openAndClose() {
        TestWindow window;
        window.Show();

        for (int opening = 0; opening < 2; ++opening) {
            QPointer<TAboutBox> opened;
            const int result = OpenAbout(window, [&](TAboutBox& box) {
                opened = &box;
                QVERIFY(box.isModal());
                QCOMPARE(box.windowTitle(), QStringLiteral("About"));
                QCOMPARE(box.size(), QSize(279, 132));
                const QRect frame = window.Form().frameGeometry();
                const QSize border = frame.size() - window.Form().geometry().size();
                QCOMPARE(box.pos(), AboutBoxPosition(frame, box.size() + border));
                const auto text = [&box](const char* name) {
                    return box.findChild<QLabel*>(QString::fromLatin1(name))->text();
                };
                QCOMPARE(text("LabelProduct"), QStringLiteral("QEL Text Editor Log Analyzer"));
                QCOMPARE(text("LabelVersion"), QStringLiteral("Version: 2.0"));
                QVERIFY(!text("LabelCopyright").isEmpty());
                QVERIFY(text("WebSite").contains(QString::fromLatin1(kWebAddress)));
                QCOMPARE(box.findChild<QLabel*>(QStringLiteral("WebSite"))->toolTip(),
                         QString::fromLatin1(kWebAddress));
                QCOMPARE(box.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->text(),
                         QStringLiteral("&OK"));
            });
            QCOMPARE(result, int{QDialog::Accepted});
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(opened.isNull());
            QVERIFY(window.Form().AboutBox() == nullptr);
        }
    }

    // The link opens the address with the desktop's browser and leaves the box open.
    void webSiteLink() {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
        TAboutBox box;
        auto* link = box.findChild<QLabel*>(QStringLiteral("WebSite"));
        QVERIFY(link);
        emit link->linkActivated(QString::fromLatin1(kWebAddress));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.Opened, QList<QUrl>{QUrl(QString::fromLatin1(kWebAddress))});
        QVERIFY(box.result() == 0);
    }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"

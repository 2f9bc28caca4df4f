#include "app/AboutDlg.h"

#include "ui_AboutDlg.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>

namespace qel {

QPoint AboutBoxPosition(const QRect& mainWindowFrame, const QSize& boxFrameSize) {
    int left = mainWindowFrame.left() + mainWindowFrame.width() / 2 - boxFrameSize.width() / 2;
    int top = mainWindowFrame.top() + mainWindowFrame.height() / 2 - boxFrameSize.height() / 2;
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    return {left, top};
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::TAboutBox>()) {
    ui->setupUi(this);
    setFixedSize(size());
    setAttribute(Qt::WA_DeleteOnClose); // the box frees itself once it has closed
    ui->Icon->setPixmap(QIcon(QStringLiteral(":/qelstat/qelstat.svg")).pixmap(32, 32));
    connect(ui->ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->WebSite, &QLabel::linkActivated, this, &TAboutBox::WebSiteClick);
    FormCreate();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate() {
    const QString address = QString::fromLatin1(kWebAddress);
    ui->WebSite->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    ui->WebSite->setToolTip(address);
}

// Escape presses OK, so the box always ends with the OK result.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui->ButtonOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// A browser that fails to start is not reported, and the box stays open.
void TAboutBox::WebSiteClick() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebAddress)));
}

} // namespace qel

// The About box: product name, version, copyright line and a link to the maker's web site.
// Modal; it frees itself when it closes.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>

namespace Ui {
class TAboutBox;
}

namespace qel {

// The maker's web site: the link's caption, its tooltip and the address it opens.
inline constexpr char kWebAddress[] = "https://qel-editor.example.org/";

// Where the box goes: centred over the main window (outer frames), halves rounded down, then
// each edge moved to 0 when it would lie above or left of the screen's origin. The right and
// bottom edges are not held on the screen.
QPoint AboutBoxPosition(const QRect& mainWindowFrame, const QSize& boxFrameSize);

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    void WebSiteClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TAboutBox> ui;
};

} // namespace qel

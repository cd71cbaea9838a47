#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QToolButton>
#include <QWidget>

#include "app/quorlapplication.h"
#include "barecontrols.h"

// The floors for the editor's start-up figures: a plain window of the editor's client size and
// title with as many child widgets as the editor has controls, and nothing else; in Latin, or with
// the editor's Japanese texts and face.

namespace quorl::bare {
namespace {

QWidget* latinControl(Kind kind, const QString& caption, QWidget* window) {
    if (kind == Kind::button || kind == Kind::tool || kind == Kind::check || kind == Kind::radio) {
        return new QPushButton(caption, window);
    }
    return new QLabel(caption, window);
}

QWidget* japaneseControl(Kind kind, const QString& caption, QWidget* window) {
    switch (kind) {
        case Kind::button:
            return new QPushButton(caption, window);
        case Kind::tool: {
            auto* button = new QToolButton(window);
            button->setText(caption);
            return button;
        }
        case Kind::check:
            return new QCheckBox(caption, window);
        case Kind::radio:
            return new QRadioButton(caption, window);
        case Kind::label:
            return new QLabel(caption, window);
        case Kind::frame: {
            auto* frame = new QFrame(window);
            frame->setFrameShape(QFrame::Box);
            return frame;
        }
        case Kind::edit:
            return new QLineEdit(caption, window);
    }
    return nullptr;
}

}  // namespace
}  // namespace quorl::bare

// The Latin floor shows captions C1 to C47 in Qt's default face. With --japanese, the Japanese
// floor: the editor's own captions and hints, in the face its window names. With --window-fonts
// as well, for information only, not a floor: the four controls with fonts of their own have them,
// which shows how much of the editor's start those fonts take.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool japanese = arguments.contains(QStringLiteral("--japanese"));
    const bool windowFonts = japanese && arguments.contains(QStringLiteral("--window-fonts"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorl面エディタV  ver6対応"));
    window.setFixedSize(459, 465);
    if (japanese) {
        QFont font(quorl::windowFontFamily());
        font.setPixelSize(12);
        window.setFont(font);
    }
    int index = 0;
    for (const quorl::bare::Control& control : quorl::bare::kControls) {
        ++index;
        const QString caption =
            japanese ? QString::fromUtf8(control.caption) : QStringLiteral("C%1").arg(index);
        QWidget* child = japanese ? quorl::bare::japaneseControl(control.kind, caption, &window)
                                  : quorl::bare::latinControl(control.kind, caption, &window);
        child->setGeometry(control.geometry);
        if (japanese) child->setToolTip(QString::fromUtf8(control.hint));
        if (windowFonts && control.face != quorl::bare::Face::window) {
            child->setFont(quorl::bare::fontOf(control.face, window.font()));
        }
    }
    window.show();
    return QApplication::exec();
}

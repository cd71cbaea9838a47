#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <iterator>

// The floor for the editor's start-up figures: a plain window of the editor's client size and
// title with as many child widgets as the editor has controls, and nothing else.

namespace quorl {
namespace {

struct Control {
    QRect geometry;
    bool button;
};

// The editor's 41 controls and the 6 items of its difficulty group, at roughly their places.
constexpr Control kControls[] = {
    {{2, 5, 92, 16}, false},      {{168, 1, 69, 25}, true},     {{242, 2, 80, 25}, true},
    {{325, 2, 38, 25}, true},     {{1, 32, 362, 242}, false},   {{2, 33, 360, 240}, false},
    {{371, 1, 86, 27}, true},     {{371, 30, 86, 27}, true},    {{371, 63, 86, 26}, true},
    {{366, 92, 95, 3}, false},    {{371, 101, 86, 24}, true},   {{371, 128, 86, 21}, true},
    {{366, 151, 95, 3}, false},   {{370, 157, 79, 22}, true},   {{370, 182, 79, 22}, true},
    {{370, 206, 79, 22}, true},   {{370, 230, 79, 22}, true},   {{395, 256, 35, 24}, true},
    {{369, 271, 25, 34}, true},   {{424, 282, 25, 34}, true},   {{386, 307, 35, 24}, true},
    {{394, 287, 29, 12}, false},  {{371, 334, 16, 16}, false},  {{371, 351, 16, 16}, false},
    {{371, 369, 16, 16}, false},  {{395, 333, 57, 17}, true},   {{395, 351, 57, 17}, true},
    {{395, 369, 57, 17}, true},   {{362, 394, 85, 15}, true},   {{385, 413, 71, 28}, true},
    {{7, 277, 34, 34}, false},    {{9, 279, 30, 30}, false},    {{51, 277, 304, 124}, false},
    {{53, 279, 300, 120}, false}, {{163, 302, 200, 80}, false}, {{4, 315, 42, 44}, true},
    {{8, 365, 32, 32}, false},    {{6, 407, 200, 53}, false},   {{211, 408, 56, 12}, false},
    {{210, 423, 166, 20}, false}, {{210, 446, 203, 16}, false}, {{12, 421, 62, 17}, true},
    {{12, 438, 62, 17}, true},    {{74, 421, 62, 17}, true},    {{74, 438, 62, 17}, true},
    {{136, 421, 62, 17}, true},   {{136, 438, 62, 17}, true},
};
static_assert(std::size(kControls) == 41 + 6);

}  // namespace
}  // namespace quorl

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorl面エディタV  ver6対応"));
    window.setFixedSize(459, 465);
    int index = 0;
    for (const quorl::Control& control : quorl::kControls) {
        const QString caption = QStringLiteral("C%1").arg(++index);
        QWidget* child = control.button ? static_cast<QWidget*>(new QPushButton(caption, &window))
                                        : new QLabel(caption, &window);
        child->setGeometry(control.geometry);
    }
    window.show();
    return QApplication::exec();
}

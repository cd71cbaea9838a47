// The controls of the start-up floors, at the editor's places, with the editor's captions, hints
// and fonts: shared by the floors and the test that keeps the fonts the editor's.
#pragma once

#include <QFont>
#include <QRect>
#include <iterator>

namespace quorl::bare {

// The font a control has in the editor's window beyond the window's own: the file name's, the
// quit button's, the "Shift" caption's as it is fitted between the arrows, and "Make BMP"'s.
enum class Face { window, fileName, bold, smallBold, small };

// What each control is in the editor's window. The Latin floor makes the first four kinds push
// buttons and the rest labels; the Japanese floor makes each what the editor makes it.
enum class Kind { button, tool, check, radio, label, frame, edit };

struct Control {
    QRect geometry;
    Kind kind;
    // What the editor shows there in Japanese: the caption, and the hint.
    const char* caption;
    const char* hint;
    Face face = Face::window;
};

// The editor's 41 controls and the 6 items of its difficulty group, at their places.
inline constexpr Control kControls[] = {
    {{2, 5, 92, 16}, Kind::label, "Default.LVX", "この面のファイル名です。", Face::fileName},
    {{168, 1, 69, 25}, Kind::button, "やり直し", "一つ前に戻せます。"},
    {{242, 2, 80, 25}, Kind::button, "貼込み", ""},
    {{325, 2, 38, 25}, Kind::button, "部屋", "小部屋を作ります。"},
    {{1, 32, 362, 242}, Kind::frame, "", ""},
    {{2, 33, 360, 240}, Kind::frame, "", ""},
    {{371, 1, 86, 27}, Kind::button, "読み込む", "既存のデータを読み込みます。"},
    {{371, 30, 86, 27}, Kind::button, "保存する", "データをセーブします。"},
    {{371, 63, 86, 26}, Kind::button, "これを試す", "セーブしてから、テストプレイします。"},
    {{366, 92, 95, 3}, Kind::frame, "", ""},
    {{371, 101, 86, 24}, Kind::button, "他を試す", "面を選んでプレイします。"},
    {{371, 128, 86, 21}, Kind::button, "PLAY実況", "一度解いた面を選んでリプレイします。"},
    {{366, 151, 95, 3}, Kind::frame, "", ""},
    {{370, 157, 79, 22}, Kind::button, "全体埋め", "エディット面選択中のパーツで埋めます。"},
    {{370, 182, 79, 22}, Kind::button, "左右反転", ""},
    {{370, 206, 79, 22}, Kind::button, "上下反転", ""},
    {{370, 230, 79, 22}, Kind::button, "左側を左回転", ""},
    {{395, 256, 35, 24}, Kind::tool, "", ""},
    {{369, 271, 25, 34}, Kind::tool, "", ""},
    {{424, 282, 25, 34}, Kind::tool, "", ""},
    {{386, 307, 35, 24}, Kind::tool, "", ""},
    {{394, 287, 29, 12}, Kind::label, "Shift", "", Face::smallBold},
    {{371, 334, 16, 16}, Kind::label, "", ""},
    {{371, 351, 16, 16}, Kind::label, "", ""},
    {{371, 369, 16, 16}, Kind::label, "", ""},
    {{395, 333, 57, 17}, Kind::check, "カギ", "鍵・鍵ブロックは面に一つだけ。"},
    {{395, 351, 57, 17}, Kind::check, "入口", "キャラの出現場所。面に一つだけ。"},
    {{395, 369, 57, 17}, Kind::check, "出口", "出口か、出口壁。面に一つだけ。"},
    {{362, 394, 85, 15},
     Kind::check,
     "センタリング",
     "これがＯＮの時には、実行時に横方向に中心あわせされます。"},
    {{385, 413, 71, 28},
     Kind::button,
     "終わる",
     "エディタを終了します。データは保存しときましょう。",
     Face::bold},
    {{7, 277, 34, 34}, Kind::frame, "", ""},
    {{9, 279, 30, 30}, Kind::frame, "", "今有効なパーツです。"},
    {{51, 277, 304, 124}, Kind::frame, "", ""},
    {{53, 279, 300, 120}, Kind::frame, "", ""},
    {{163, 302, 200, 80}, Kind::frame, "", ""},
    {{4, 315, 42, 44}, Kind::tool, "Make\nBMP", "", Face::small},
    {{8, 365, 32, 32}, Kind::label, "", ""},
    {{6, 407, 200, 53}, Kind::frame, "Difficulty", "TINYのみ、面開始時から出口壁が判ります"},
    {{211, 408, 56, 12}, Kind::label, "Your Name", ""},
    {{210, 423, 166, 20},
     Kind::edit,
     "Default Constructor",
     "面に埋めこめる作者の名前です。全角文字と半角カナは使えません。"},
    {{210, 446, 203, 16}, Kind::label, "↑全角と半角ｶﾅは使わないでください。", ""},
    {{12, 421, 62, 17}, Kind::radio, "Tiny", ""},
    {{12, 438, 62, 17}, Kind::radio, "Easy", ""},
    {{74, 421, 62, 17}, Kind::radio, "Normal", ""},
    {{74, 438, 62, 17}, Kind::radio, "Hard", ""},
    {{136, 421, 62, 17}, Kind::radio, "Super", ""},
    {{136, 438, 62, 17}, Kind::radio, "Hyper", ""},
};
static_assert(std::size(kControls) == 41 + 6);

// The editor's font for `face`, made from the window's.
inline QFont fontOf(Face face, QFont font) {
    const bool bold = face == Face::fileName || face == Face::bold || face == Face::smallBold;
    font.setBold(bold);
    font.setUnderline(face == Face::fileName);
    if (face == Face::fileName) font.setPixelSize(16);
    if (face == Face::smallBold || face == Face::small) font.setPixelSize(11);
    return font;
}

}  // namespace quorl::bare

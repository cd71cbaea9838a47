// The start-up measurement's floor with the window's caption fonts, for information: it has to
// give the same controls the same fonts as the editor's window, or the line it reports says
// nothing about the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "../../support/scopedenv.h"
#include "../../support/scripteddialogs.h"
#include "app/interfacelanguage.h"
#include "app/window/mainwindow.h"
#include "barecontrols.h"

namespace quorl {
namespace {

// The floor's control for one of the editor's: the one at its place (a label that grows keeps its
// top left corner), whatever the language of its caption.
const bare::Control* floorControlOf(const QWidget* control) {
    const auto found = std::find_if(
        std::begin(bare::kControls), std::end(bare::kControls), [&](const bare::Control& bare) {
            return bare.geometry.topLeft() == control->geometry().topLeft();
        });
    return found == std::end(bare::kControls) ? nullptr : found;
}

class BareWindowFontsTest : public ::testing::Test {
  protected:
    ScopedEnv home{"HOME", "/nonexistent/home"};
    ScriptedDialogs dialogs;
    TMEdit window{"/nonexistent/quorl/", dialogs};
};

TEST_F(BareWindowFontsTest, TheFloorGivesTheEditorsCaptionsWithFontsOfTheirOwnTheEditorsFonts) {
    const QWidget* ownFonts[] = {window.FileNameLabel, window.AllOver, window.Label1,
                                 window.BitBtn1};
    for (const QWidget* control : ownFonts) {
        SCOPED_TRACE(control->objectName().toStdString());
        const bare::Control* floor = floorControlOf(control);
        ASSERT_NE(floor, nullptr);
        EXPECT_NE(floor->face, bare::Face::window);
        const QFont expected = bare::fontOf(floor->face, window.font());
        // "Shift" is fitted between the arrows: the floor has the size it fits at in IPA P
        // Gothic, the face measured on Linux; another face may fit it at another size.
        if (control != window.Label1 || window.font().family() == QStringLiteral("IPAPGothic")) {
            EXPECT_EQ(expected.pixelSize(), control->font().pixelSize());
        }
        EXPECT_EQ(expected.bold(), control->font().bold());
        EXPECT_EQ(expected.underline(), control->font().underline());
        EXPECT_EQ(expected.family(), control->font().family());
    }
    const auto floorsOwnFonts =
        std::count_if(std::begin(bare::kControls), std::end(bare::kControls),
                      [](const bare::Control& bare) { return bare.face != bare::Face::window; });
    EXPECT_EQ(floorsOwnFonts, std::ssize(ownFonts));
}

// In Japanese no caption is fitted to its place by a smaller font, so every control but those
// four has the window's font; a font that the window gives one more control shows here.
TEST_F(BareWindowFontsTest, InJapaneseNoOtherControlHasAFontOfItsOwn) {
    if (windowSpeaksEnglish()) GTEST_SKIP() << "English captions may be fitted smaller";
    const QList<const QWidget*> ownFonts = {window.FileNameLabel, window.AllOver, window.Label1,
                                            window.BitBtn1};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (ownFonts.contains(control)) continue;
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->font().pixelSize(), window.font().pixelSize());
        EXPECT_EQ(control->font().bold(), window.font().bold());
        EXPECT_EQ(control->font().underline(), window.font().underline());
    }
}

}  // namespace
}  // namespace quorl

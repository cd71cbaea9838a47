// quorl-artgen: draws every picture the editor embeds (part tiles, button glyphs, indicators,
// icons) and writes them with assets.qrc into the first folder given, and the icons installed
// for the desktop into the second.
// Regenerate with: build/bin/quorl-artgen assets data/icons
// The output is deterministic, so regenerated files only differ when the drawing changes; the
// test suite checks that it reproduces the committed assets byte for byte.
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "assetwriter.h"

int main(int argc, char** argv) {
    // Fonts need a GUI application, but the generator never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <assets folder> <desktop icons folder>\n", argv[0]);
        return 2;
    }
    try {
        quorl::artgen::writeAssets(QString::fromLocal8Bit(argv[1]));
        quorl::artgen::writeDesktopIcons(QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorl-artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}

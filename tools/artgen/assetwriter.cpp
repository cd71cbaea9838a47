#include "assetwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <stdexcept>

#include "emblem.h"
#include "fileicon.h"
#include "glyphs.h"
#include "partobjects.h"
#include "partsheets.h"
#include "parttiles.h"

namespace quorl::artgen {

namespace {

constexpr int kStripTile = 20;
constexpr int kPaletteTile = 30;

class AssetWriter {
  public:
    explicit AssetWriter(const QString& folder) : mFolder(folder) {}

    // Opaque pictures go out as plain 24-bit BMP: no alpha channel, and they load at start-up
    // without the decoding that a PNG costs.
    void writeOpaque(const QString& path, const QImage& img) {
        write(path, img.convertToFormat(QImage::Format_RGB888));
    }
    void writeTransparent(const QString& path, const QImage& img) {
        write(path, img.convertToFormat(QImage::Format_ARGB32));
    }

    void writeResourceFile() const {
        QFile file(mFolder + QStringLiteral("/assets.qrc"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            throw std::runtime_error("cannot write assets.qrc");
        }
        QTextStream out(&file);
        out << "<RCC>\n    <qresource prefix=\"/\">\n";
        for (const QString& path : mPaths) {
            out << "        <file alias=\"" << path << "\">" << path << "</file>\n";
        }
        out << "    </qresource>\n</RCC>\n";
    }

  private:
    void write(const QString& path, const QImage& img) {
        const QString full = mFolder + QLatin1Char('/') + path;
        if (!QDir().mkpath(QFileInfo(full).path()) || !img.save(full)) {
            throw std::runtime_error("cannot write " + full.toStdString());
        }
        mPaths.push_back(path);
    }

    QString mFolder;
    QStringList mPaths;
};

}  // namespace

void writeAssets(const QString& folder) {
    AssetWriter out(folder);
    out.writeOpaque(QStringLiteral("partstrip.bmp"), partSheet(kStripTile, false));
    out.writeOpaque(QStringLiteral("partpalette.bmp"), partSheet(kPaletteTile, true));
    out.writeOpaque(QStringLiteral("unknowntile20.bmp"), unknownTile(kStripTile));
    out.writeOpaque(QStringLiteral("unknowntile30.bmp"), unknownTile(kPaletteTile));

    const QImage makeBmp = glyph(drawMakeBmp);
    out.writeTransparent(QStringLiteral("glyphs/undo.png"), glyph(drawNoEntry));
    out.writeTransparent(QStringLiteral("glyphs/paste.png"), glyph(drawClipboard));
    out.writeTransparent(QStringLiteral("glyphs/load.png"), glyph(drawFolder));
    out.writeTransparent(QStringLiteral("glyphs/save.png"), glyph(drawSave));
    out.writeTransparent(QStringLiteral("glyphs/play.png"), glyph(drawPlay));
    out.writeTransparent(QStringLiteral("glyphs/makebmp.png"), makeBmp);
    out.writeTransparent(QStringLiteral("glyphs/makebmp_disabled.png"), greyed(makeBmp));
    const QColor arrowFill(52, 52, 60);
    const QColor arrowEdge(20, 20, 24);
    const std::pair<const char*, double> arrows[] = {
        {"up", 0}, {"right", 90}, {"down", 180}, {"left", 270}};
    for (const auto& [name, degrees] : arrows) {
        out.writeTransparent(
            QStringLiteral("glyphs/arrow_%1.png").arg(QLatin1String(name)),
            glyph([&, d = degrees](QPainter& p) { drawArrow(p, d, arrowFill, arrowEdge); }));
    }

    // The tile's key, enlarged so that it spans the whole indicator.
    out.writeTransparent(QStringLiteral("indicators/key.png"), glyph([](QPainter& p) {
                             p.translate(-0.7, -1.2);
                             p.scale(0.88, 0.88);
                             drawKey(p);
                         }));
    out.writeTransparent(QStringLiteral("indicators/entrance.png"), glyph([](QPainter& p) {
                             drawArrow(p, 180, QColor(226, 28, 28), QColor(120, 0, 0));
                         }));
    out.writeTransparent(QStringLiteral("indicators/door.png"), glyph(drawDoor));

    out.writeTransparent(QStringLiteral("image4.png"), emblem(32));
    out.writeTransparent(QStringLiteral("appicon.png"), emblem(64));
    out.writeResourceFile();
}

void writeDesktopIcons(const QString& folder) {
    // The desktop's icon theme sizes; the names follow the editor's application ID.
    AssetWriter out(folder);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString theme = QStringLiteral("hicolor/%1x%1/").arg(size);
        out.writeTransparent(theme + QStringLiteral("apps/org.quorl.StageEditor.png"),
                             emblem(size));
        out.writeTransparent(theme + QStringLiteral("mimetypes/org.quorl.StageEditor-stage.png"),
                             stageFileIcon(size));
    }
}

}  // namespace quorl::artgen

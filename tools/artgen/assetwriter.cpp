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
#include "view/rawpicture.h"

namespace quorl::artgen {

namespace {

constexpr int kStripTile = 20;
constexpr int kPaletteTile = 30;

class AssetWriter {
  public:
    explicit AssetWriter(const QString& folder) : mFolder(folder) {}

    void writeTransparent(const QString& path, const QImage& img) {
        write(path, img.convertToFormat(QImage::Format_ARGB32));
    }
    // The pictures the editor embeds go out as their pixels in the format they are drawn in,
    // which a start takes where they lie in the program, where a PNG or BMP would be decoded and
    // converted: premultiplied ARGB (".argb32") where the picture has transparency, the screen's
    // RGB (".rgb32") for the opaque tile sheets.
    void writePixels(const QString& path, const QImage& img) {
        writeRaw(path, img, QImage::Format_ARGB32_Premultiplied);
    }
    void writeOpaque(const QString& path, const QImage& img) {
        writeRaw(path, img, QImage::Format_RGB32);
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
    void writeRaw(const QString& path, const QImage& img, QImage::Format format) {
        const QString full = prepare(path);
        QFile file(full);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(rawPictureBytes(img, format)) < 0 || !file.flush()) {
            throw std::runtime_error("cannot write " + full.toStdString());
        }
    }

    // The file's full path, its folder made and the file listed in the resource file.
    QString prepare(const QString& path) {
        const QString full = mFolder + QLatin1Char('/') + path;
        if (!QDir().mkpath(QFileInfo(full).path())) {
            throw std::runtime_error("cannot write " + full.toStdString());
        }
        mPaths.push_back(path);
        return full;
    }
    void write(const QString& path, const QImage& img) {
        const QString full = prepare(path);
        if (!img.save(full)) throw std::runtime_error("cannot write " + full.toStdString());
    }

    QString mFolder;
    QStringList mPaths;
};

}  // namespace

void writeAssets(const QString& folder) {
    AssetWriter out(folder);
    out.writeOpaque(QStringLiteral("partstrip.rgb32"), partSheet(kStripTile, false));
    out.writeOpaque(QStringLiteral("partpalette.rgb32"), partSheet(kPaletteTile, true));
    out.writeOpaque(QStringLiteral("unknowntile20.rgb32"), unknownTile(kStripTile));
    out.writeOpaque(QStringLiteral("unknowntile30.rgb32"), unknownTile(kPaletteTile));

    const QImage makeBmp = glyph(drawMakeBmp);
    out.writePixels(QStringLiteral("glyphs/undo.argb32"), glyph(drawNoEntry));
    out.writePixels(QStringLiteral("glyphs/paste.argb32"), glyph(drawClipboard));
    out.writePixels(QStringLiteral("glyphs/load.argb32"), glyph(drawFolder));
    out.writePixels(QStringLiteral("glyphs/save.argb32"), glyph(drawSave));
    out.writePixels(QStringLiteral("glyphs/play.argb32"), glyph(drawPlay));
    out.writePixels(QStringLiteral("glyphs/makebmp.argb32"), makeBmp);
    out.writePixels(QStringLiteral("glyphs/makebmp_disabled.argb32"), greyed(makeBmp));
    const QColor arrowFill(52, 52, 60);
    const QColor arrowEdge(20, 20, 24);
    const std::pair<const char*, double> arrows[] = {
        {"up", 0}, {"right", 90}, {"down", 180}, {"left", 270}};
    for (const auto& [name, degrees] : arrows) {
        out.writePixels(
            QStringLiteral("glyphs/arrow_%1.argb32").arg(QLatin1String(name)),
            glyph([&, d = degrees](QPainter& p) { drawArrow(p, d, arrowFill, arrowEdge); }));
    }

    // The tile's key, enlarged so that it spans the whole indicator.
    out.writePixels(QStringLiteral("indicators/key.argb32"), glyph([](QPainter& p) {
                        p.translate(-0.7, -1.2);
                        p.scale(0.88, 0.88);
                        drawKey(p);
                    }));
    out.writePixels(QStringLiteral("indicators/entrance.argb32"), glyph([](QPainter& p) {
                        drawArrow(p, 180, QColor(226, 28, 28), QColor(120, 0, 0));
                    }));
    out.writePixels(QStringLiteral("indicators/door.argb32"), glyph(drawDoor));

    out.writePixels(QStringLiteral("image4.argb32"), emblem(32));
    out.writePixels(QStringLiteral("appicon.argb32"), emblem(64));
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

#include "export/bitmapexport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../support/bmpfile.h"
#include "../support/scratchfolder.h"
#include "platform/ioerror.h"

namespace quorl {
namespace {

// Every pixel differs from its neighbours in all three channels, so a swapped channel, a row
// flipped the wrong way or a shifted column shows.
QImage patterned(QImage::Format format) {
    QImage picture(360, 240, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x % 256, y, (x * 7 + y * 3) % 256));
        }
    }
    return picture.convertToFormat(format);
}

TEST(BitmapPath, IsTheStagePathWithTheExtensionBmp) {
    EXPECT_EQ(bitmapPathFor("/stages/STAGE07.LVX"), "/stages/STAGE07.BMP");
    EXPECT_EQ(bitmapPathFor("/stages/stage"), "/stages/stage.BMP");
}

TEST(BitmapFile, IsAnUncompressedBottomUp24BitBmpOfThePicture) {
    ScratchFolder folder("bitmapexport_test");
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGB32,
                                        QImage::Format_ARGB32, QImage::Format_Indexed8}) {
        SCOPED_TRACE(format);
        const QImage picture = patterned(format);
        const std::string path = folder.path() + "/STAGE07.BMP";
        writeBitmapFile(picture, path);

        const BmpFile file(path);
        ASSERT_TRUE(file.hasHeaders());
        EXPECT_EQ(file.fileSize(), file.size());
        EXPECT_EQ(file.infoSize(), 40u);
        EXPECT_EQ(file.width(), 360);
        EXPECT_EQ(file.height(), 240);
        EXPECT_EQ(file.planes(), 1);
        EXPECT_EQ(file.bitsPerPixel(), 24);
        EXPECT_EQ(file.compression(), 0u);
        // 96 dpi, whether or not a screen is open: this test has none, the editor has one.
        EXPECT_EQ(file.pixelsPerMetreAcross(), 3780);
        EXPECT_EQ(file.pixelsPerMetreDown(), 3780);
        EXPECT_EQ(file.size(), file.pixelOffset() + 360u * 3u * 240u);
        EXPECT_EQ(file.firstDifference(picture), QPoint(-1, -1));
    }
}

TEST(BitmapFile, ReplacesAnEarlierFileAndLeavesNothingBeside) {
    ScratchFolder folder("bitmapexport_test");
    const std::string path = folder.path() + "/a.BMP";
    std::ofstream(path) << "an older picture";
    writeBitmapFile(patterned(QImage::Format_RGB888), path);
    EXPECT_EQ(BmpFile(path).bitsPerPixel(), 24);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"a.BMP"});
}

TEST(BitmapFile, AFolderThatIsGoneIsAnErrorTheUserIsShown) {
    ScratchFolder folder("bitmapexport_test");
    try {
        writeBitmapFile(patterned(QImage::Format_RGB888), folder.path() + "/gone/a.BMP");
        FAIL() << "no error";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "ファイルが見つかりません");
    }
}

}  // namespace
}  // namespace quorl

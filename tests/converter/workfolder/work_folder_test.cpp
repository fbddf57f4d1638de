/*
 * Checks the steps that put files into the work folder: making flat file names, fitting pictures
 * into a square and saving thumbnails of models. The picture and thumbnail tests that touch the
 * disk start with ResetRootFolder, because they compare the complete folder listing at the end.
 * That listing also shows that a failed step leaves no partial or temporary file behind.
 */
#include "converter/workfolder/file_names.h"
#include "converter/workfolder/pixels.h"
#include "converter/workfolder/png_image.h"
#include "converter/workfolder/thumbnail.h"
#include "tests/support/converter/converter_files.h"
#include "tests/support/converter/thumbnail_extractor.h"
#include "tests/support/printers.h"

using testing::ElementsAre;

namespace {

TEST(FileNames, NoneCanLeaveTheWorkFolder)
{
    EXPECT_EQ(EscapeFileName(L"\\/*?<>:\"|я"), L"_bsl__slash__star__quest__less__more__colon__quot_~я");
    // With the second argument true the bar is kept; without it, as above, it becomes a tilde.
    EXPECT_EQ(EscapeFileName(L"a:b|c", true), L"a_colon_b|c");

    // The name is built from what follows the libs folder, or from what follows the drive if there
    // is none. Separators turn into tildes, so even ".." ends up as plain text inside one file
    // name.
    EXPECT_EQ(MakeModelCopyName(L"D:\\Data\\Libs\\Двери\\D1.abc "), L"двери~d1.abc.vpm");
    EXPECT_EQ(MakeModelCopyName(L"C:\\Models\\D1.abc"), L"models~d1.abc.vpm");
    EXPECT_EQ(MakeModelCopyName(L"C:\\Bases\\Vpm\\x/libs/../../Windows/m"), L"..~..~windows~m.vpm");
    EXPECT_EQ(MakeModelCopyName(L" "), L"");
}

TEST(PngImage, IsFittedIntoTheMiddleOfAWhiteSquare)
{
    ResetRootFolder();
    const CString path = InWorkFolder(L"black.png");
    const auto inkOf = [&](int width, int height) {
        // The vector is zero-filled, which makes the whole bitmap black.
        const std::vector<std::uint32_t> black(width * height);
        EXPECT_TRUE(SaveBitmapAsPng(CBitmap(CreateBitmap(width, height, 1, 32, black.data())).get(), path));
        FitPngIntoSquare(path, 64);
        const Picture picture(path);
        EXPECT_EQ(picture.pixels.size(), 64u * 64);
        // The index of the first black pixel in row order gives the left and top margins: column
        // is the remainder by 64, row the quotient.
        const int first = std::ranges::find(picture.pixels, 0u) - picture.pixels.begin();
        return std::vector{first % 64, first / 64, picture.Ink()};
    };
    // 200 x 100 shrinks to 64 x 32, which leaves (64 - 32) / 2 = 16 white rows above.
    EXPECT_THAT(inkOf(200, 100), ElementsAre(0, 16, 64 * 32));
    // Small pictures are enlarged too: 4 x 16 grows to 16 x 64, with 24 white columns on the left.
    EXPECT_THAT(inkOf(4, 16), ElementsAre(24, 0, 16 * 64));
    // The exact height would be 2 * 64 / 500, about a quarter of a row, but at least one row is
    // kept.
    EXPECT_THAT(inkOf(500, 2), ElementsAre(0, 31, 64));

    WriteBytes(path, "no picture");
    FitPngIntoSquare(path, 64);
    EXPECT_EQ(ReadBytes(path), "no picture");
    EXPECT_THAT(ListWorkFolder(), ElementsAre(L"black.png"));
}

TEST(PngImage, ShrinkingLosesNoThinLine)
{
    for (int line = 0; line < 9; ++line) {
        cPixels pixels(9, 9);
        // The line is opaque blue, so it differs from white in red and green but not in alpha or
        // blue.
        std::fill_n(pixels.colours.begin() + line * 9, 9, 0xFF0000FF);
        const cPixels square = FitIntoSquare(pixels, 2);
        // The red that is missing from a column is the line's: one source row is 2/9 of a row.
        const auto missing = [&](int y) { return 255 - static_cast<int>(square.colours[y * 2] >> 16 & 0xFF); };
        // The sum of both rows is tested because the middle line, row 4, is shared between them.
        // It must come to 255 * 2 / 9, about 56.7, wherever the line lies.
        EXPECT_NEAR(missing(0) + missing(1), 255 * 2 / 9.0, 1) << line;
        EXPECT_EQ(square.colours[0] & 0xFF0000FF, 0xFF0000FF);
    }
}

TEST(Thumbnail, IsAFailureUnlessItsPictureWasSaved)
{
    ResetRootFolder();
    const CString folder = InWorkFolder(L"");
    WriteBytes(folder + L"m.vpm", "model");
    EXPECT_FALSE(MakeImageThumbnail(folder, L"m.vpm", L"m.png", 64));

    // The same call failed above without this object, so it has to exist before a thumbnail of a
    // .vpm file is asked for.
    const ThumbnailExtractor extractor(L".vpm");
    EXPECT_FALSE(MakeImageThumbnail(folder, L"missing.vpm", L"m.png", 64));
    EXPECT_FALSE(MakeImageThumbnail(folder, L"m.vpm", L"nowhere\\m.png", 64));
    EXPECT_THAT(ListWorkFolder(), ElementsAre(L"m.vpm"));
    EXPECT_TRUE(MakeImageThumbnail(folder, L"m.vpm", L"m.png", 64));
    EXPECT_THAT(ListWorkFolder(), ElementsAre(L"m.png", L"m.vpm"));
}

} // namespace

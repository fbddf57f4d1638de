#include "converter/workfolder/png_image.h"

#include "converter/workfolder/pending_file.h"
#include "platform/vardel/automation/interface_id.h"

#include <gdiplus.h>

#include <memory>

namespace {

constexpr CLSID kPngEncoder = MakeIid("557CF406-1A04-11D3-9A73-0000F81EF32E");

/// GDI+ may not be started or stopped while a library is loaded or freed, so each use starts its own.
class GdiplusScope {
public:
    GdiplusScope()
    {
        const Gdiplus::GdiplusStartupInput input;
        m_started = Gdiplus::GdiplusStartup(&m_token, &input, nullptr) == Gdiplus::Ok;
    }
    GdiplusScope(const GdiplusScope&) = delete;
    GdiplusScope& operator=(const GdiplusScope&) = delete;
    ~GdiplusScope()
    {
        if (m_started)
            Gdiplus::GdiplusShutdown(m_token);
    }

    explicit operator bool() const { return m_started; }

private:
    ULONG_PTR m_token = 0;
    bool m_started;
};

/// Writes under another name first, so that the path never holds half a picture.
bool SavePng(Gdiplus::Bitmap& picture, const CString& path)
{
    const CString draft = path + L'~';
    const cPendingFile leftover(draft);
    return picture.GetLastStatus() == Gdiplus::Ok &&
           picture.Save(draft.GetString(), &kPngEncoder, nullptr) == Gdiplus::Ok &&
           ::MoveFileExW(draft.GetString(), path.GetString(), MOVEFILE_REPLACE_EXISTING);
}

Gdiplus::Rect FitIntoSquare(double width, double height, int side)
{
    const int newWidth = std::max(1, static_cast<int>(side * std::min(1.0, width / height)));
    const int newHeight = std::max(1, static_cast<int>(side * std::min(1.0, height / width)));
    return {(side - newWidth) / 2, (side - newHeight) / 2, newWidth, newHeight};
}

/// Null when the file does not load. The file is closed again on return.
std::unique_ptr<Gdiplus::Bitmap> LoadIntoSquare(const CString& path, int side)
{
    Gdiplus::Bitmap source(path.GetString());
    if (source.GetLastStatus() != Gdiplus::Ok || source.GetWidth() == 0 || source.GetHeight() == 0)
        return nullptr;
    const int width = source.GetWidth();
    const int height = source.GetHeight();

    // GDI+ cannot draw into a picture with a palette.
    const Gdiplus::PixelFormat format = source.GetPixelFormat();
    auto square = std::make_unique<Gdiplus::Bitmap>(
        side, side, Gdiplus::IsIndexedPixelFormat(format) ? PixelFormat24bppRGB : format);
    Gdiplus::Graphics graphics(square.get());
    graphics.Clear(Gdiplus::Color(Gdiplus::Color::White));
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    // Without the mirrored border, the outermost pixels would be blended with nothing.
    Gdiplus::ImageAttributes border;
    border.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    if (graphics.DrawImage(&source, FitIntoSquare(width, height, side), 0, 0, width, height, Gdiplus::UnitPixel,
                           &border) != Gdiplus::Ok)
        return nullptr;
    return square;
}

} // namespace

bool SaveBitmapAsPng(HBITMAP bitmap, const CString& path)
{
    const GdiplusScope gdiplus;
    if (!gdiplus)
        return false;
    Gdiplus::Bitmap picture(bitmap, nullptr);
    return SavePng(picture, path);
}

void FitPngIntoSquare(const CString& path, int side)
{
    const GdiplusScope gdiplus;
    if (!gdiplus)
        return;
    if (const auto square = LoadIntoSquare(path, side))
        SavePng(*square, path);
}

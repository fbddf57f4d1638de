#include "converter/workfolder/png_image.h"

#include "converter/workfolder/pending_file.h"
#include "converter/workfolder/pixels.h"
#include "platform/vardel/automation/interface_id.h"

#include <gdiplus.h>

#include <memory>
#include <optional>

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

/// The bitmap works on the pixels themselves.
std::unique_ptr<Gdiplus::Bitmap> AsBitmap(cPixels& pixels)
{
    return std::make_unique<Gdiplus::Bitmap>(pixels.width, pixels.height, pixels.width * sizeof pixels.colours[0],
                                             PixelFormat32bppRGB, reinterpret_cast<BYTE*>(pixels.colours.data()));
}

/// Nothing when the file does not load. The file is closed again on return.
std::optional<cPixels> LoadPixels(const CString& path, Gdiplus::PixelFormat& format)
{
    Gdiplus::Bitmap source(path.GetString());
    if (source.GetLastStatus() != Gdiplus::Ok || source.GetWidth() == 0 || source.GetHeight() == 0)
        return std::nullopt;
    format = source.GetPixelFormat();

    // Drawn onto white, so that what is transparent does not turn black.
    cPixels pixels(source.GetWidth(), source.GetHeight());
    const auto canvas = AsBitmap(pixels);
    if (Gdiplus::Graphics(canvas.get()).DrawImage(&source, 0, 0, pixels.width, pixels.height) != Gdiplus::Ok)
        return std::nullopt;
    return pixels;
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
    Gdiplus::PixelFormat format = PixelFormatUndefined;
    const std::optional<cPixels> source = LoadPixels(path, format);
    if (!source)
        return;
    cPixels square = FitIntoSquare(*source, side);
    // A palette would not hold the mixed colours.
    if (Gdiplus::IsIndexedPixelFormat(format))
        format = PixelFormat24bppRGB;
    if (const std::unique_ptr<Gdiplus::Bitmap> result{AsBitmap(square)->Clone(0, 0, side, side, format)})
        SavePng(*result, path);
}

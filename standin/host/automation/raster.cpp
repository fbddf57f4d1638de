#include "standin/host/automation/raster.h"

#include <windows.h>

#include <gdiplus.h>

#include <filesystem>
#include <fstream>

#include "platform/vardel/automation/interface_id.h"
#include "standin/host/render/painter.h"

namespace standin {
namespace {

constexpr double kPixelsPerMillimetre = 96 / 25.4;
constexpr int kMaxSide = 8192;
constexpr CLSID kPngEncoder = MakeIid("557CF406-1A04-11D3-9A73-0000F81EF32E");

template <class Handle, auto close>
using Owner = std::unique_ptr<std::remove_pointer_t<Handle>, decltype([](Handle handle) { close(handle); })>;

class GdiPlusSession {
public:
    GdiPlusSession()
    {
        const Gdiplus::GdiplusStartupInput input;
        Require(Gdiplus::GdiplusStartup(&m_token, &input, nullptr) == Gdiplus::Ok, "GDI+ does not start");
    }
    GdiPlusSession(const GdiPlusSession&) = delete;
    GdiPlusSession& operator=(const GdiPlusSession&) = delete;
    ~GdiPlusSession() { Gdiplus::GdiplusShutdown(m_token); }

private:
    ULONG_PTR m_token = 0;
};

int ToPixels(double millimetres)
{
    const double pixels = std::round(millimetres * kPixelsPerMillimetre);
    Require(pixels >= 0 && pixels <= kMaxSide, "no picture of that size");
    return std::max(1, static_cast<int>(pixels));
}

} // namespace

void ExportPng(const Document& document, double scale, const std::wstring& path)
{
    // The file is begun first, so an export that fails leaves it behind, empty.
    Require(std::ofstream(std::filesystem::path(path)).is_open(), "the picture cannot be written");
    const std::vector<Object*> objects = ObjectsOf(document.ref);
    const Rect extent = Extent(objects);
    Require(!extent.IsEmpty(), "nothing to export");
    const int width = ToPixels(extent.Width() * scale);
    const int height = ToPixels(extent.Height() * scale);

    BITMAPINFO format{};
    format.bmiHeader = {sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* pixels = nullptr;
    const Owner<HBITMAP, DeleteObject> bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    const Owner<HDC, DeleteDC> context(CreateCompatibleDC(nullptr));
    Require(bitmap && context, "no memory for the picture");
    SelectObject(context.get(), bitmap.get());
    PatBlt(context.get(), 0, 0, width, height, WHITENESS);
    Paint(context.get(), objects, FitExtent(extent, width, height));
    GdiFlush();

    const GdiPlusSession session;
    Gdiplus::Bitmap picture(width, height, width * 4, PixelFormat32bppRGB, static_cast<BYTE*>(pixels));
    Require(picture.Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok, "the picture cannot be written");
}

} // namespace standin

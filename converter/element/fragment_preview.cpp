#include "converter/element/fragment_preview.h"

#include "converter/element/element_writer.h"
#include "converter/services/errors.h"
#include "converter/services/folders.h"
#include "converter/services/log.h"
#include "converter/workfolder/pending_file.h"
#include "converter/workfolder/png_image.h"
#include "platform/framework/guard.h"
#include "platform/vardel/api2d.h"

namespace {

constexpr int kPreviewSide = 64;
constexpr short kColourDepth = 32;
/// The scale at which the host exports about one pixel to the millimetre.
constexpr double kPixelScale = 0.236;
/// The extent of a fragment whose hatches look right as they are.
constexpr double kHatchExtent = 50.0;

constexpr wchar_t kStyleLibrary[] = L"spds.vst";
constexpr int kFrameStyle = 515;

/// Keeps the host from asking whether changes are to be saved.
class cNoQuestions {
public:
    cNoQuestions() : m_previous(SwapHostOption(0)) {}
    cNoQuestions(const cNoQuestions&) = delete;
    cNoQuestions& operator=(const cNoQuestions&) = delete;
    ~cNoQuestions() { SwapHostOption(m_previous); }

private:
    int m_previous;
};

/// Keeps a file open as the host's current document, and discards the changes made to it.
class cOpenFragment {
public:
    cOpenFragment(const Api5Document2D& document, const CString& path) : m_document(document)
    {
        // Going on without it would delete objects from the user's own drawing.
        if (!m_document.Open(path, /*hidden=*/true))
            ThrowDAException(L"Не удалось открыть фрагмент [%s]", path);
    }
    cOpenFragment(const cOpenFragment&) = delete;
    cOpenFragment& operator=(const cOpenFragment&) = delete;
    ~cOpenFragment()
    {
        if (m_open)
            Guarded([this] { Close(); });
    }

    void Close()
    {
        m_open = false;
        const cNoQuestions quiet;
        m_document.Close();
        EndLibraryOperation();
    }

private:
    const Api5Document2D& m_document;
    bool m_open = true;
};

Api5Document2D CreateDocument(const CElementWriter& writer)
{
    Api5Document2D document = writer.GetHost().GetRoot().CreateDocument2D();
    if (!document)
        Log(L"Не удалось создать документ в слепом режиме");
    return document;
}

/// The host crops a picture to its drawing, so a frame is what gives it a margin.
void DrawFrame(const cFragmentMeasure& measure, double margin)
{
    wchar_t library[255] = {};
    GetHostFilePath(kStyleLibrary, library, std::size(library), HostPathKind::SystemFile);
    LoadLibraryStyle(host::kCurveStyle, library, kFrameStyle);
    const cFrameParameters frame{.x = measure.bounds.x1 - margin,
                                 .y = measure.bounds.y1 - margin,
                                 .width = measure.width + 2 * margin,
                                 .height = measure.height + 2 * margin,
                                 .style = GetLibraryStyle(host::kCurveStyle, library, kFrameStyle)};
    DrawStyledFrame(&frame);
}

/// A drawing of no extent is pictured as 1 by 1, as a fragment with nothing to measure is: the scale divides by it.
cFragmentMeasure PicturedExtent(cFragmentMeasure measure)
{
    if (!(measure.width > 0.0 || measure.height > 0.0)) {
        measure.width = 1.0;
        measure.height = 1.0;
    }
    return measure;
}

bool Render(const Api5Document2D& document, const cFragmentMeasure& measured, const CString& png)
{
    const cFragmentMeasure measure = PicturedExtent(measured);
    const double extent = std::max(measure.width, measure.height);
    ScaleType7Objects(extent / kHatchExtent);
    document.SetCurrentLayer(0);
    DrawFrame(measure, extent / 20);

    // Texts stay legible only when they are rendered larger and shrunk afterwards.
    const int side = measure.annotations > 0 ? 2 * kPreviewSide : kPreviewSide;
    const Api5RasterParam raster = document.CreateRasterParam();
    raster.SetFormat(api5::raster::kPngFormat);
    raster.SetColorDepth(kColourDepth);
    raster.SetScale(side / extent * kPixelScale);
    raster.SetThinLines(false);
    raster.SetColorSource(api5::raster::kObjectColors);
    return document.ExportRaster(png, raster);
}

} // namespace

CString ExportFragmentPng(const CString& fragmentPath, const CElementWriter& writer)
{
    const CString png = fragmentPath + L".png";
    if (PathExists(png))
        return png;
    const Api5Document2D document = CreateDocument(writer);
    if (!document)
        return {};

    cPendingFile file(png);
    cOpenFragment fragment(document, fragmentPath);
    if (!Render(document, MeasureFragment(writer, document), png))
        throw Format(L"Ошибка сохранения PNG из фрагмента [%s]", fragmentPath);
    fragment.Close();
    FitPngIntoSquare(png, kPreviewSide);
    file.Finish();
    return png;
}

std::optional<cFragmentMeasure> MeasureFragmentFile(const CString& fragmentPath, const CElementWriter& writer)
{
    const Api5Document2D document = CreateDocument(writer);
    if (!document)
        return std::nullopt;
    cOpenFragment fragment(document, fragmentPath);
    const cFragmentMeasure measure = MeasureFragment(writer, document);
    fragment.Close();
    return measure;
}

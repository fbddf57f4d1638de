// Documents and views, and showing them.
#include <algorithm>

#include "standin/host/fragments/files.h"
#include "standin/host/model/group.h"
#include "standin/host/model/host.h"
#include "standin/host/render/painter.h"
#include "standin/host/steering.h"
#include "standin/host/steering/quietly.h"

namespace standin {

namespace {

// Opens, saves, closes and switches documents and views, keeps the window and the handlers that a
// caller sets, and paints the sheet. Most changes run inside Quietly and act on the active
// document, but painting uses ShownDocument, which skips hidden documents, so the two can differ
// while a library works in a hidden one. Painting also reads the selection and the phantom, which
// other functions set.
constexpr COLORREF kSelectionColour = RGB(0, 170, 60);
constexpr COLORREF kPhantomColour = RGB(130, 130, 130);

/// The sheet that the user sees, even while a library draws in a hidden one.
const Document* ShownDocument()
{
    const Document* shown = nullptr;
    // Runs to the end of the list on purpose, as the last visible document wins: with A and B
    // visible and C hidden after them, the result is B.
    for (const HostRef reference : TheHost().documents)
        if (const Document& document = Get<Document>(reference); !document.hidden)
            shown = &document;
    return shown;
}

} // namespace

HostRef NewSheet()
{
    return OpenDocument(DocumentKind::Sheet, L"", /*hidden=*/false).ref;
}

HostRef CurrentDocument()
{
    const Document* document = FindActiveDocument();
    return document ? document->ref : 0;
}

std::vector<HostRef> Documents()
{
    std::vector<HostRef> documents = TheHost().documents;
    // Sorts a copy. The host's own list must keep its order, because ShownDocument picks by
    // position.
    std::ranges::sort(documents);
    return documents;
}

bool MakeCurrent(HostRef document)
{
    return Quietly([&] { Activate(Get<Document>(document)); });
}

bool CloseSheet(HostRef document)
{
    return Quietly([&] { CloseDocument(Get<Document>(document)); });
}

bool SaveSheet(const std::wstring& path, HostRef document)
{
    return Quietly([&] { SaveDocument(DocumentOrActive(document), path); });
}

HostRef OpenSheet(const std::wstring& path)
{
    return Guarded(__func__, HostRef{}, [&] { return LoadDocument(path, DocumentKind::Sheet, /*hidden=*/false).ref; });
}

int AddView(double scale)
{
    // When the view can't be added, the assignment doesn't happen, and the return below gives the
    // number of the view that was current before.
    Quietly([&] { ActiveDocument().currentView = &AddView(ActiveDocument(), scale); });
    return CurrentView();
}

int CurrentView()
{
    const Document* document = FindActiveDocument();
    // Relies on an open document having a current view; only the lack of a document gives kNoView.
    return document ? document->currentView->number : host::kNoView;
}

bool MakeViewCurrent(int number)
{
    return Quietly([&] { ActiveDocument().currentView = &ViewByNumber(ActiveDocument(), number); });
}

void SetViewScale(double scale)
{
    Quietly([&] { ActiveDocument().currentView->scale = scale; });
}

void SetMainWindow(HWND window)
{
    TheHost().mainWindow = window;
}

void SetRedrawHandler(std::function<void()> handler)
{
    TheHost().onRedraw = std::move(handler);
}

void PaintSheet(HDC context, const Transform& toPixels)
{
    Quietly([&] {
        const Document* document = ShownDocument();
        if (!document)
            return;
        // The order of the three passes matters: the selection is painted over the plain sheet in
        // its own colour, and the phantom comes last, on top of both.
        Paint(context, ObjectsOf(document->ref), toPixels);

        std::vector<Object*> selected;
        for (const HostRef reference : document->selection)
            selected.push_back(&Get<Object>(reference));
        Paint(context, selected, toPixels, kSelectionColour);

        // Find yields null when there is no phantom or its group is gone, and then this pass is
        // left out.
        if (const Group* phantom = Find<Group>(TheHost().phantom))
            Paint(context, ObjectsOf(phantom->ref), toPixels, kPhantomColour);
    });
}

Transform FitInto(const Rect& extent, int width, int height)
{
    return FitExtent(extent, width, height);
}

std::vector<std::wstring> Messages()
{
    return TheHost().messages;
}

void SetMessageHandler(std::function<void(const std::wstring&)> handler)
{
    TheHost().onMessage = std::move(handler);
}

} // namespace standin

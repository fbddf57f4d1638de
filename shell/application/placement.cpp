#include "shell/application/app.h"

#include "objdialog/object/placement_mode.h"
#include "platform/framework/ui/resources.h"
#include "platform/vardel/api2d.h"

namespace {

/// What a callback answers for the request to go on.
constexpr int kGoOn = 1;

bool RebuildAndStore(cObject& object)
{
    return object.Rebuild(/*store=*/true, /*redraw=*/true, /*updateSpecification=*/true);
}

/// Takes the drawing that the dialog left into the sheet; false when it could not draw one.
bool TakeDrawing(cObject& object)
{
    return object.GetGroup() != 0 && object.GetMacroObject() != 0;
}

} // namespace

extern "C" __declspec(dllexport) int __stdcall CURSOR(int, double* x, double* y, cCursorRequest*, cPhantom* phantom,
                                                      int)
{
    Guarded([&] { CpxApp::Get().OnCursor(*x, *y, *phantom); });
    return kGoOn;
}

extern "C" __declspec(dllexport) int __stdcall PLACEMENT(int, double* x, double* y, double* angle, cCursorRequest*,
                                                         cPhantom* phantom, int)
{
    Guarded([&] { CpxApp::Get().OnPlacement(*x, *y, *angle, *phantom); });
    return kGoOn;
}

extern "C" __declspec(dllexport) int __stdcall STRAIN(int, double* x, double* y, cCursorRequest*, cPhantom* phantom,
                                                      int moving)
{
    Guarded([&] { CpxApp::Get().OnStrain(*x, *y, *phantom, moving != 0); });
    return kGoOn;
}

bool CpxApp::RunPlacement(PlacementMode mode)
{
    cCursorRequest request;
    request.module = ui::ThisModule();
    cPhantom phantom;
    double x = 0.0;
    double y = 0.0;

    // The callbacks place the object, so what a request gives back is of no interest.
    switch (mode) {
    case PlacementMode::Point:
    case PlacementMode::PointAndAngle:
        if (!TakeDrawing(*m_object))
            break;
        phantom = {.kind = PhantomKind::Group, .scale = 1.0, .group = m_object->GetGroupRef()};
        PrepareInteractiveInput();
        if (mode == PlacementMode::Point) {
            request.pointCallback = CURSOR;
            RequestPoint(&request, &x, &y, &phantom, nullptr);
        } else {
            double angle = m_object->GetAngle();
            request.placementCallback = PLACEMENT;
            RequestPlacement(&request, &x, &y, &angle, &phantom, nullptr);
        }
        break;
    case PlacementMode::TwoPoints:
        // Without it the hot points may be the preview's, which do not tell the object's length.
        if (!m_object->HasDrawingInBuffer())
            break;
        phantom.kind = PhantomKind::RubberBand;
        request.pointCallback = STRAIN;
        request.flag = 1;
        m_object->SetDragState(DragState::Started);
        PrepareInteractiveInput();
        RequestPoint(&request, &x, &y, &phantom, nullptr);
        break;
    case PlacementMode::Edit:
        if (TakeDrawing(*m_object) && m_object->PlaceAtPoint(m_storedPoint, m_storedAngle))
            RebuildAndStore(*m_object);
        break;
    }
    return true;
}

void CpxApp::OnCursor(double x, double y, cPhantom& phantom)
{
    if (m_object)
        OnPlacement(x, y, m_object->GetAngle(), phantom);
}

void CpxApp::OnPlacement(double x, double y, double angle, cPhantom& phantom)
{
    if (!m_object)
        return;
    m_object->GetGroup();
    if (m_object->PlaceAt(x, y, angle))
        RebuildAndStore(*m_object);
    phantom.group = m_object->GetGroupRef();
}

void CpxApp::OnStrain(double x, double y, cPhantom& phantom, bool moving)
{
    const DragState state = m_object ? m_object->GetDragState() : DragState::Idle;
    if (state == DragState::Started && !moving) {
        m_object->SetFirstPoint(x, y);
        m_object->SetDragState(DragState::SecondPointMoving);
    } else if (state == DragState::SecondPointMoving && moving) {
        phantom.rubberBand = m_object->DrawRubberBand();
        m_object->SetDragPoint(x, y);
    } else if (state == DragState::SecondPointMoving) {
        // First, so that the pair starts over even when this one ends in an error.
        phantom.rubberBand = 0;
        m_object->SetDragState(DragState::Started);
        m_object->SetSecondPoint(x, y);
    }
}

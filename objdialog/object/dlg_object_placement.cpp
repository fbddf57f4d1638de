/*
 * Keeps the placement mode combo in step with the object's hot points. Refilling it selects the
 * earlier mode again where that is still offered, and the change handler then stores the mode,
 * lays out the markers and repaints. Each item carries its mode as data, because a mode left out
 * makes positions and modes differ.
 */
#include "objdialog/object/dlg_object.h"

#include "objmodel/placed/object.h"
#include "platform/framework/ui/resources.h"
#include "resources/plotix/resource_ids.h"

namespace {

bool HasTwoPointPair(const cObject& object)
{
    const std::vector<cHotPoint>& hotPoints = object.GetHotPoints();
    for (int i = 0; i < std::ssize(hotPoints); ++i) {
        if (hotPoints[i].type == HotPointType::PairEnd && object.FindPartnerHotPoint(i, HotPointType::PairBase) >= 0)
            return true;
    }
    return false;
}

void AddMode(const CComboBox& combo, PlacementMode mode, int textId)
{
    const CString text = ui::LoadText(textId);
    if (!text.IsEmpty())
        combo.AddString(text, static_cast<LPARAM>(mode));
}

PlacementMode ModeOfItem(const CComboBox& combo, int index)
{
    return static_cast<PlacementMode>(combo.GetItemData(index));
}

} // namespace

void cDlgObject::FillPlacementModeCombo()
{
    // The old mode has to be read before ResetContent discards the items.
    const int selected = m_modeCombo.GetCurSel();
    const PlacementMode previous = selected < 0 ? PlacementMode::Point : ModeOfItem(m_modeCombo, selected);

    m_modeCombo.ResetContent();
    AddMode(m_modeCombo, PlacementMode::Point, IDS_MODE_POINT);
    AddMode(m_modeCombo, PlacementMode::PointAndAngle, IDS_MODE_POINT_AND_ANGLE);
    if (HasTwoPointPair(*m_object))
        AddMode(m_modeCombo, PlacementMode::TwoPoints, IDS_MODE_TWO_POINTS);
    if (IsEditMode())
        AddMode(m_modeCombo, PlacementMode::Edit, IDS_MODE_EDIT);
    SelectPlacementMode(previous);
}

void cDlgObject::SelectPlacementMode(PlacementMode mode)
{
    // Counting down ends on the first item when the mode is not offered.
    int index = m_modeCombo.GetCount() - 1;
    while (index > 0 && ModeOfItem(m_modeCombo, index) != mode)
        --index;
    // An empty combo gives index -1, which clears the selection, and the handler then returns
    // early.
    m_modeCombo.SetCurSel(index);
    // Setting the selection from code sends no change notification, so the handler is called
    // directly.
    OnPlacementModeChanged();
}

void cDlgObject::OnPlacementModeChanged()
{
    const int selected = m_modeCombo.GetCurSel();
    if (selected < 0)
        return;
    m_placementMode = ModeOfItem(m_modeCombo, selected);
    LayoutHotPoints();
    InvalidatePreview();
}

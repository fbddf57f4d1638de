/*
 * Offers the views and projections that the selected row's folder contains, and applies the user's
 * pick. An object's projection has two halves, a type and a name, and the tables link the buttons
 * to one or the other. A click or a combo choice replaces one half, keeps the other and goes
 * through ChooseProjection, which rebuilds the object from the selected row and refreshes the
 * controls.
 */
#include "objdialog/object/dlg_object.h"

#include "objmodel/bases/table.h"
#include "objmodel/placed/object.h"
#include "objmodel/text/text_utils.h"
#include "resources/plotix/resource_ids.h"

namespace {

constexpr std::pair<int, int> kViewButtons[] = {
    {IDC_VIEW_SCALED, db::cProjection::kScaled},
    {IDC_VIEW_SIMPLIFIED, db::cProjection::kSimplified},
    {IDC_VIEW_GOST, db::cProjection::kGost},
};

constexpr std::pair<int, const wchar_t*> kProjectionButtons[] = {
    {IDC_PROJECTION_FRONT, db::cProjection::kFront}, {IDC_PROJECTION_LEFT, db::cProjection::kLeft},
    {IDC_PROJECTION_TOP, db::cProjection::kTop},     {IDC_PROJECTION_RIGHT, db::cProjection::kRight},
    {IDC_PROJECTION_BACK, db::cProjection::kBack},
};

void ShowChoice(const WindowRef& button, bool offered, bool chosen)
{
    button.EnableWindow(offered);
    // A choice that is not offered is shown unchecked even if the object still has it.
    button.SetCheck(offered && chosen);
}

} // namespace

int cDlgObject::GetViewType(int controlId)
{
    for (const auto& [control, type] : kViewButtons) {
        if (control == controlId)
            return type;
    }
    // The callers here pass ids from the table, so they do not meet this value.
    return -1;
}

CString cDlgObject::GetProjectionName(int controlId)
{
    for (const auto& [control, name] : kProjectionButtons) {
        if (control == controlId)
            return name;
    }
    return {};
}

void cDlgObject::UpdateProjectionControls(bool enable, const db::cFolder* folder)
{
    // Without a folder, as when the tree stands on something other than an object, all these
    // buttons and the combo end up disabled.
    for (const auto& button : kViewButtons)
        UpdateViewButton(button.first, enable, folder);
    for (const auto& button : kProjectionButtons)
        UpdateProjectionButton(button.first, enable, folder);
    FillProjectionCombo(enable, folder);
}

void cDlgObject::UpdateViewButton(int controlId, bool enable, const db::cFolder* folder)
{
    const int type = GetViewType(controlId);
    // Only the type counts here, not whether the current projection name exists under it.
    ShowChoice(GetDlgItem(controlId), enable && folder && folder->HasProjectionType(type),
               m_object->GetProjectionType() == type);
}

void cDlgObject::UpdateProjectionButton(int controlId, bool enable, const db::cFolder* folder)
{
    const CString name = GetProjectionName(controlId);
    // The name is looked up under the object's present type, so choosing another view can enable
    // or disable these buttons.
    ShowChoice(GetDlgItem(controlId), enable && folder && folder->FindProjection(m_object->GetProjectionType(), name),
               m_object->GetProjectionName() == name);
}

void cDlgObject::FillProjectionCombo(bool enable, const db::cFolder* folder)
{
    m_projectionCombo.ResetContent();
    if (enable && folder) {
        for (const db::cProjection& projection : folder->projections) {
            if (IsReservedViewName(projection.name))
                continue;
            const int index = m_projectionCombo.AddString(projection.name);
            if (projection.name == m_object->GetProjectionName())
                m_projectionCombo.SetCurSel(index);
        }
    }
    // If the folder has no projections, or just reserved names, the combo is empty and cannot be
    // opened.
    m_projectionCombo.EnableWindow(m_projectionCombo.GetCount() > 0);
}

void cDlgObject::ChooseProjection(int type, CString name)
{
    m_object->SetProjection(type, name);
    // The row stays the same, so the grid's rows and the typed position and elevation can stay
    // too.
    UpdateFromSelection(/*reloadValues=*/false);
}

void cDlgObject::ChooseViewButton(int controlId)
{
    // With kScaled and kFront set, a click on the GOST view gives kGost and kFront.
    ChooseProjection(GetViewType(controlId), m_object->GetProjectionName());
}

void cDlgObject::ChooseProjectionButton(int controlId)
{
    ChooseProjection(m_object->GetProjectionType(), GetProjectionName(controlId));
}

void cDlgObject::OnProjectionSelected()
{
    const int selected = m_projectionCombo.GetCurSel();
    const CString name = selected < 0 ? CString() : m_projectionCombo.GetItemText(selected);
    // No selection gives an empty name, and the object then keeps its projection.
    if (!name.IsEmpty())
        ChooseProjection(m_object->GetProjectionType(), name);
}

// The click handlers receive no control id, so each names its own button and leaves the work to
// the shared method.
void cDlgObject::OnViewScaled()
{
    ChooseViewButton(IDC_VIEW_SCALED);
}

void cDlgObject::OnViewSimplified()
{
    ChooseViewButton(IDC_VIEW_SIMPLIFIED);
}

void cDlgObject::OnViewGost()
{
    ChooseViewButton(IDC_VIEW_GOST);
}

void cDlgObject::OnProjectionFront()
{
    ChooseProjectionButton(IDC_PROJECTION_FRONT);
}

void cDlgObject::OnProjectionLeft()
{
    ChooseProjectionButton(IDC_PROJECTION_LEFT);
}

void cDlgObject::OnProjectionTop()
{
    ChooseProjectionButton(IDC_PROJECTION_TOP);
}

void cDlgObject::OnProjectionRight()
{
    ChooseProjectionButton(IDC_PROJECTION_RIGHT);
}

void cDlgObject::OnProjectionBack()
{
    ChooseProjectionButton(IDC_PROJECTION_BACK);
}

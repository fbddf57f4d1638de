/*
 * Keeps the dialog's choices from one use to the next through cIniSection. Load puts the saved
 * bases into the tree, then RestoreChoices sets projection, selection, placement mode and
 * elevation in that order, and Save stores them through RememberChoices. In edit mode these
 * choices are neither restored nor remembered.
 */
#include "objdialog/object/dlg_object.h"

#include "objmodel/placed/object.h"
#include "objmodel/text/text_utils.h"

namespace {

constexpr wchar_t kBasesKey[] = L"DlgObjLibs";
constexpr wchar_t kProjectionTypeKey[] = L"ProjectionType";
constexpr wchar_t kProjectionKey[] = L"Projection";
constexpr wchar_t kSelectionKey[] = L"Selected";
constexpr wchar_t kPlacementModeKey[] = L"Create";
constexpr wchar_t kLevelKey[] = L"Relative";
constexpr wchar_t kGridShownKey[] = L"ShowParam";

/// Follows each identifier in the list of bases.
constexpr wchar_t kBaseSeparator[] = L"$";

} // namespace

bool cDlgObject::Load()
{
    if (!cIniSection::Load()) {
        SelectPlacementMode(PlacementMode::Point);
        return false;
    }

    variant bases;
    if ((!IsEditMode() || IsDisabled(kDisableBaseList)) && Get(bases, kBasesKey) && bases.IsText()) {
        for (const CString& baseId : SplitString(bases.AsText(), kBaseSeparator))
            AddBaseById(baseId);
    }
    if (!IsEditMode())
        RestoreChoices();
    return true;
}

void cDlgObject::RestoreChoices()
{
    variant value;
    const int projectionType = Get(value, kProjectionTypeKey) && value.IsInt() ? value.AsInt() : 0;
    // This precedes the selection, because selecting a row draws the object in the projection it
    // has at that moment.
    if (Get(value, kProjectionKey) && value.IsText())
        m_object->SetProjection(projectionType, value.AsText());

    // A key given in advance wins over the saved selection.
    if (!m_preselectedKey.IsEmpty())
        m_tree.SelectPath(m_preselectedKey);
    else if (Get(value, kSelectionKey) && value.IsText())
        m_tree.SelectPath(value.AsText());

    // The selection has filled the combo with the modes that its object allows.
    if (Get(value, kPlacementModeKey) && value.IsInt() && value.AsInt() < m_modeCombo.GetCount())
        SelectPlacementMode(static_cast<PlacementMode>(value.AsInt()));

    // The elevation comes after the selection, which shows a level of its own and would overwrite
    // it.
    if (Get(value, kLevelKey))
        ShowLevel(value.AsDouble());
}

bool cDlgObject::WasGridShown() const
{
    variant value;
    return Get(value, kGridShownKey) && value.AsInt() == 1;
}

bool cDlgObject::Save()
{
    if (GetFile().IsEmpty())
        return false;

    Set(kGridShownKey, m_gridShown ? 1 : 0);
    // An empty text is not written, so editing an object leaves the saved list alone.
    Set(kBasesKey, CString());
    if (!IsEditMode())
        RememberChoices();
    return cIniSection::Save();
}

void cDlgObject::RememberChoices()
{
    CString bases;
    // The separator follows the last identifier too: A and B are stored as A$B$.
    for (const CString& baseId : GetBaseIds())
        bases += baseId + kBaseSeparator;
    Set(kBasesKey, bases);

    // Where the tree yields no path, the selection key is not set here.
    if (CString path; m_tree.GetItemPath(m_tree.GetSelectedItem(), path))
        Set(kSelectionKey, path);
    Set(kProjectionTypeKey, m_object->GetProjectionType());
    Set(kProjectionKey, m_object->GetProjectionName());
    Set(kPlacementModeKey, static_cast<int>(m_placementMode));
    Set(kLevelKey, m_object->GetLevel());
}

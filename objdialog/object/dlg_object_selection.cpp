#include "objdialog/object/dlg_object.h"

#include "objmodel/bases/database.h"
#include "objmodel/placed/object.h"
#include "resources/plotix/resource_ids.h"

namespace {

const db::cTable* TableOf(const db::cRecord* row)
{
    return row ? row->owner->owner : nullptr;
}

} // namespace

const db::cRecord* cDlgObject::GetItemRecord(HTREEITEM item) const
{
    if (m_tree.GetItemKind(item) != cTree::Kind::Object)
        return nullptr;
    return static_cast<const db::cRecord*>(m_tree.GetItemData(item));
}

HTREEITEM cDlgObject::FindEditedItem(HTREEITEM start)
{
    const db::cRecord* row = m_editCopy && start ? m_editCopy->FindBaseRecord() : nullptr;
    return row ? FindItemByRecord(row, start) : nullptr;
}

HTREEITEM cDlgObject::FindItemByRecord(const db::cRecord* row, HTREEITEM start) const
{
    for (HTREEITEM item = start; item; item = m_tree.GetNextSiblingItem(item)) {
        if (const HTREEITEM found = FindItemByRecord(row, m_tree.GetChildItem(item)))
            return found;
        if (GetItemRecord(item) == row)
            return item;
    }
    return nullptr;
}

void cDlgObject::OnTreeSelChanged(const NMTREEVIEWW& notice)
{
    // A tree that is being destroyed moves its selection, and by then the object is the caller's again.
    if (!m_tree)
        return;
    const db::cTable* table = TableOf(GetItemRecord(notice.itemNew.hItem));
    const bool sameTable = table && table == TableOf(GetItemRecord(notice.itemOld.hItem));
    UpdateFromSelection(/*reloadValues=*/!sameTable);
}

void cDlgObject::OnTreeItemExpanded(const NMTREEVIEWW& notice)
{
    m_tree.OnItemExpanded(notice);
}

void cDlgObject::OnTreeDblClk(const NMHDR&)
{
    if (GetItemRecord(m_tree.GetSelectedItem()))
        OnOkButton();
}

void cDlgObject::OnFind()
{
    m_tree.Find(GetDlgItem(IDC_FIND_TEXT).GetText());
}

/// Without `reloadValues` the typed position and elevation stay, and so do the grid's rows.
void cDlgObject::UpdateFromSelection(bool reloadValues)
{
    const HTREEITEM selection = m_tree.GetSelectedItem();
    if (const db::cRecord* row = GetItemRecord(selection)) {
        if (!reloadValues)
            KeepEnteredValues();
        TakeRow(*row, /*isEdited=*/selection == m_editedItem);
        ShowValues(*TableOf(row), reloadValues);
    } else {
        ClearSelection(/*clearGrid=*/true, /*clearFields=*/true);
    }
    UpdateButtons();
    InvalidatePreview();
}

void cDlgObject::TakeRow(const db::cRecord& row, bool isEdited)
{
    const ParamList* values = isEdited ? &m_editCopy->GetParams() : nullptr;
    if (m_object->InitFromRecord(&row, values)) {
        InsertPreview(/*measure=*/!isEdited);
        return;
    }

    // The row has no drawing. It keeps its values, but must not be shown and placed with that of the row before it.
    const int projectionType = m_object->GetProjectionType();
    const CString projectionName = m_object->GetProjectionName();
    ClearSelection(/*clearGrid=*/false, /*clearFields=*/false);
    m_object->SetProjection(projectionType, projectionName);
    m_object->InitFromRecord(&row, values);
}

void cDlgObject::ClearSelection(bool clearGrid, bool clearFields)
{
    if (clearGrid)
        m_grid.Clear();
    if (clearFields) {
        // The object keeps the elevation for the next row.
        if (!m_relativeEdit.GetText().IsEmpty())
            m_object->SetLevel(m_relativeEdit.GetValue());
        ClearFields();
    }
    m_marks.clear();
    // An edited object comes back with its base point where it stood, so a click on a folder must not change that.
    const int baseHotPoint = IsEditMode() ? m_object->GetBaseHotPoint() : -1;
    m_object->Reset();
    m_object->SetBaseHotPoint(baseHotPoint);
}

void cDlgObject::UpdateButtons()
{
    const HTREEITEM selection = m_tree.GetSelectedItem();
    const db::cRecord* row = GetItemRecord(selection);
    const bool isRootOrNone = !selection || !m_tree.GetParentItem(selection);

    const bool removable = isRootOrNone && !IsDisabled(kDisableBaseList);
    const bool movable = removable && selection;
    GetDlgItem(IDC_REMOVE_BASE).EnableWindow(removable);
    GetDlgItem(IDC_MOVE_BASE_UP).EnableWindow(movable && m_tree.GetPrevSiblingItem(selection));
    GetDlgItem(IDC_MOVE_BASE_DOWN).EnableWindow(movable && m_tree.GetNextSiblingItem(selection));

    EnableSizes(TableOf(row));
    EnableDocumentButtons();
    UpdateProjectionControls(!isRootOrNone, row ? row->owner : nullptr);
}

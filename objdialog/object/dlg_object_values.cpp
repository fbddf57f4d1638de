/*
 * Moves values between the object and the dialog's fields and grid. ShowValues fills the controls
 * once the object has taken a row, and UpdateObjectFromControls reads them back and redraws. When
 * the selection moves within one table, KeepEnteredValues has to run before the object takes the
 * new row, since RestoreEnteredValues shows what m_backup then holds. While a size is typed in
 * proportional mode, its partner's field follows, but the object does not change.
 */
#include "objdialog/object/dlg_object.h"

#include "objdialog/object/shown_sizes.h"
#include "objmodel/bases/columns.h"
#include "objmodel/bases/database.h"
#include "objmodel/bases/specs.h"
#include "objmodel/placed/object.h"
#include "objmodel/text/text_utils.h"
#include "objmodel/values/literals.h"
#include "objmodel/values/numbers.h"
#include "platform/framework/format.h"
#include "platform/framework/guard.h"
#include "resources/plotix/resource_ids.h"

#include <algorithm>

namespace {

struct Size {
    int column;
    int combo;
    int label;

    // The index is the distance from kLength, so kLength itself reads entry 0 and a column before
    // it has none.
    const db::cSizeField& In(const db::cTable& table) const { return table.sizes[column - db::column::kLength]; }
};

constexpr Size kSizes[] = {
    {db::column::kLength, IDC_LENGTH, IDC_LENGTH_LABEL},
    {db::column::kWidth, IDC_WIDTH, IDC_WIDTH_LABEL},
    {db::column::kHeight, IDC_HEIGHT, IDC_HEIGHT_LABEL},
};

} // namespace

cCombof& cDlgObject::GetSizeCombo(int column)
{
    // A column that is neither length nor width yields the height combo, so callers must pass a
    // size column.
    if (column == db::column::kLength)
        return m_lengthCombo;
    return column == db::column::kWidth ? m_widthCombo : m_heightCombo;
}

void cDlgObject::ShowValues(const db::cTable& table, bool reloadValues)
{
    ShowSizes(table);
    if (reloadValues)
        ShowPositionAndLevel(*m_object);
    else
        RestoreEnteredValues();
    if (!IsDisabled(kDisableSpecification))
        ShowSpecification(*table.owner);

    // Rows are built only for a newly shown table. Otherwise they stay, and the loop below gives
    // them the new row's values.
    if (reloadValues)
        m_grid.Fill(table.properties);
    else
        m_grid.ForgetValues();
    // The item's own index addresses the parameter, as a row's position in the grid can differ
    // from it.
    for (int i = 0; i < m_grid.GetItemCount(); ++i)
        m_grid.SetValue(i, m_object->GetParam(m_grid.GetItem(i)->index));
}

void cDlgObject::ShowSizes(const db::cTable& table)
{
    for (const Size& size : kSizes) {
        // The caption holds the standard values, parted by bars: 600|800|1000 offers three
        // entries, and an empty one gives the combo its simple style.
        const CString& standardValues = size.In(table).caption;
        std::vector<CString> values;
        SplitString(values, standardValues, L"|", /*sortNumerically=*/!m_quiet);

        cCombof& combo = GetSizeCombo(size.column);
        combo.ResetContent();
        combo.SetSimpleStyle(standardValues.IsEmpty());
        for (const CString& value : values)
            combo.AddString(value);
        // The value is set last, because ResetContent empties the edit field along with the list.
        combo.SetValue(m_object->GetParam(size.column).AsDouble());

        SetLabelBold(size.label,
                     IsSizeShown(size.column, m_object->GetProjectionType(), m_object->GetProjectionName()));
    }
}

void cDlgObject::ShowPositionAndLevel(const cObject& source)
{
    GetDlgItem(IDC_POSITION).SetText(source.GetParam(db::column::kMark).AsText());
    ShowLevel(source.GetLevel());
}

void cDlgObject::ShowLevel(double level)
{
    m_relativeEdit.SetValue(level);
    // The number is read back from the relative field, so both fields start from what that one
    // holds.
    m_absoluteEdit.SetValue(m_relativeEdit.GetValue());
    EnableOk(true);
}

void cDlgObject::ShowSpecification(const db::cDatabase& base)
{
    const db::cDBSpec* description = db::Specs().FindById(base.GetPath().GetFullPath());
    const WindowRef box = GetDlgItem(IDC_IN_SPECIFICATION);
    box.SetCheck(m_object->GetInSpecification());
    // The box can be used only if the base has a specification with records, but its check mark
    // shows the object's setting either way.
    box.EnableWindow(description && !description->records.empty());
}

void cDlgObject::ClearFields()
{
    for (const Size& size : kSizes) {
        GetSizeCombo(size.column).SetText({});
        SetLabelBold(size.label, false);
    }
    for (const int edit : {IDC_POSITION, IDC_RELATIVE_LEVEL, IDC_ABSOLUTE_LEVEL})
        GetDlgItem(edit).SetText({});
    GetDlgItem(IDC_IN_SPECIFICATION).SetCheck(false);
    GetDlgItem(IDC_IN_SPECIFICATION).EnableWindow(false);
    EnableOk(false);
}

void cDlgObject::EnableSizes(const db::cTable* table)
{
    // A symbol has one size. An object with column names is drawn from them, so a size without a name does nothing.
    const bool isSymbol = m_object->GetProjectionType() == db::cProjection::kGost;
    const bool needsName = !m_object->GetColumnNames().empty();
    for (const Size& size : kSizes) {
        // With no table every size counts as changeable, and only the disable flag can grey it
        // out.
        const bool changeable =
            !table || (size.In(*table).visible && !isSymbol && !(needsName && size.In(*table).reference.IsEmpty()));
        GetSizeCombo(size.column).EnableWindow(changeable && !IsDisabled(kDisableSizes));
    }
}

void cDlgObject::EnableOk(bool enable)
{
    // The argument is only a request: with two parameters or fewer, OK stays disabled.
    GetDlgItem(IDOK).EnableWindow(enable && m_object->GetParams().size() > 2);
}

void cDlgObject::KeepEnteredValues()
{
    // The copy takes over the whole object first. The typed position and elevation then replace
    // its own, because the object itself does not receive them until the controls are read.
    m_backup->Assign(*m_object);
    m_backup->SetParam(db::column::kMark, GetDlgItem(IDC_POSITION).GetText());
    m_backup->SetLevel(m_relativeEdit.GetValue());
}

void cDlgObject::RestoreEnteredValues()
{
    ShowPositionAndLevel(*m_backup);
}

bool cDlgObject::UpdateObjectFromControls(bool redraw)
{
    m_object->SetSizes(m_lengthCombo.GetValue(), m_widthCombo.GetValue(), m_heightCombo.GetValue());
    m_object->SetParam(db::column::kMark, GetDlgItem(IDC_POSITION).GetText());
    m_object->SetLevel(m_relativeEdit.GetValue());
    EnableOk(true);
    m_object->SetInSpecification(GetDlgItem(IDC_IN_SPECIFICATION).IsChecked());

    // The grid comes last, so a row of it that edits a size wins over the size's own field.
    m_grid.EndEditItem();
    // A row for which GetValue returns false leaves its parameter untouched.
    for (int i = 0; i < m_grid.GetItemCount(); ++i) {
        if (variant value; m_grid.GetValue(i, value))
            m_object->SetParam(m_grid.GetItem(i)->index, value);
    }

    // The values are stored in any case; only the redrawing depends on the preview's document
    // being current.
    if (CanDraw())
        m_object->DrawFragment(/*measure=*/false, /*makeMacro=*/false);
    if (redraw)
        InvalidatePreview();
    return true;
}

/// The object keeps its sizes until OK, so every keystroke scales from them and not from the partner's last text.
void cDlgObject::ApplyProportionalSize(int comboId)
{
    // Writing the partner's text may lead back here through that field's handler. The flag stops
    // that second call from scaling the field being typed in.
    if (m_proportionalBusy || !GetDlgItem(IDC_PROPORTIONAL).IsChecked())
        return;
    m_proportionalBusy = true;
    // The flag is cleared on the early return below as well; left set, it would end proportional
    // scaling for good.
    const cScopeExit done([this] { m_proportionalBusy = false; });

    const int edited = std::ranges::find(kSizes, comboId, &Size::combo)->column;
    const double oldValue = m_object->GetParam(edited).AsDouble();
    const auto partner = GetPartnerSize(edited, m_object->GetProjectionType(), m_object->GetProjectionName());
    // An old size of zero would be divided by, so no ratio exists for it.
    if (oldValue == 0.0 || !partner)
        return;

    // With a stored length of 1000 and a partner of 500, typing 1500 gives a ratio of 1.5 and a
    // partner of 750. On the way there, 15 gives 0.015 and 7, as 7.5 is cut to a whole number.
    const double ratio = GetSizeCombo(edited).GetValue() / oldValue;
    GetSizeCombo(*partner).SetText(Format(L"%i", TruncateToInt(m_object->GetParam(*partner).AsDouble() * ratio)));
}

void cDlgObject::OnLengthChanged()
{
    ApplyProportionalSize(IDC_LENGTH);
}

void cDlgObject::OnWidthChanged()
{
    ApplyProportionalSize(IDC_WIDTH);
}

void cDlgObject::OnHeightChanged()
{
    ApplyProportionalSize(IDC_HEIGHT);
}

// Reformatting waits until the field is left, as rewriting the text at each keystroke would
// disturb the typing.
void cDlgObject::OnLengthKillFocus()
{
    m_lengthCombo.Reformat();
}

void cDlgObject::OnWidthKillFocus()
{
    m_widthCombo.Reformat();
}

void cDlgObject::OnHeightKillFocus()
{
    m_heightCombo.Reformat();
}

void cDlgObject::OnRelativeLevelKillFocus()
{
    m_relativeEdit.Reformat();
    // The absolute field follows when the relative one is left, not while it is being typed in.
    m_absoluteEdit.SetValue(m_relativeEdit.GetValue());
}

/// A check box that switches a layer shows in the preview at once. Other values reach the drawing with OK.
void cDlgObject::OnGridItemChanged(int index)
{
    const cGrid::cItem* item = m_grid.GetItem(index);
    variant value;
    // The null test has to come first, as the later tests read the item.
    if (!item || item->kind != db::cProperty::kCheck || item->valueList.IsEmpty() || !m_grid.GetValue(index, value))
        return;
    // A box that names no layer has its caption there, which must not be read as layer 0.
    if (!IsIntegerText(item->valueList))
        return;
    // The item's list text is the layer number: with 12 there, checking the box switches layer 12
    // on.
    m_object->SetLayerOn(TextToInt(item->valueList), value.AsInt() != 0);
    // No separate repaint is needed, because refilling the placement modes ends in
    // InvalidatePreview.
    InsertPreview(/*measure=*/false);
}

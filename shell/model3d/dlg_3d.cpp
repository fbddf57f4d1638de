/*
 * Shows a list of check boxes, one for each text, and writes the choice back into the caller's
 * lists. Bases stand at the top level, and the texts of each sibling stand in a group of their
 * own. Both ways of confirming go through ApplySelection, which empties the entries whose boxes
 * are cleared; a cancel leaves the lists untouched. The lists are held by reference and must
 * outlive the dialog.
 */
#include "shell/model3d/dlg_3d.h"

#include "objdialog/grid/check_box.h"
#include "objdialog/grid/grid.h"
#include "objmodel/help/help_topic.h"
#include "platform/framework/ui/resources.h"
#include "platform/framework/ui/shell_dialogs.h"
#include "resources/plotix/resource_ids.h"

#include <algorithm>

namespace {

// The two groups have the same title.
constexpr DWORD_PTR kFirstSiblingGroup = 100;
constexpr DWORD_PTR kSecondSiblingGroup = 101;

std::unique_ptr<cCheckBox> CheckedBox(const CString& name)
{
    return std::make_unique<cCheckBox>(name, true);
}

// The cast holds only for items made by CheckedBox, so a group must not be passed here.
void EmptyIfCleared(const CPropItem& box, cDlg3D::Texts& entries)
{
    if (static_cast<const cCheckBox&>(box).IsChecked())
        return;
    // Found by text, as a box does not know its index. With equal texts the first one left is
    // emptied, so two cleared boxes empty two entries. Entries are emptied, not erased, which
    // keeps the others in their positions.
    const auto entry = std::find(entries.begin(), entries.end(), box.GetName());
    if (entry != entries.end())
        entry->Empty();
}

} // namespace

cDlg3D::cDlg3D(Texts& bases, Texts& firstSibling, Texts& secondSibling, const CWnd* parent)
    : CDialog(IDD_CONSTRUCT_3D, parent), m_bases(bases), m_firstSibling(firstSibling), m_secondSibling(secondSibling)
{
    MapCommand(IDC_3D_PREVIEW, &cDlg3D::OnPreview);
    MapCommand(IDC_3D_EXPORT, &cDlg3D::OnExport);
    MapCommand(IDC_HELP_BUTTON, &cDlg3D::OnHelp);
}

bool cDlg3D::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetSmallIcon(IDI_CONSTRUCT_3D_DIALOG);

    // The list takes the place of the frame control from the dialog template, and must exist
    // before columns and items are added.
    m_list.Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, GetDlgItem(IDC_3D_LIST_FRAME).GetClientRectInParent(), *this);
    SetupPropertyColumns(m_list);
    for (const CString& base : m_bases)
        m_list.AddProperty(CheckedBox(base));
    AddSiblingGroup(m_firstSibling, kFirstSiblingGroup);
    AddSiblingGroup(m_secondSibling, kSecondSiblingGroup);
    return true;
}

void cDlg3D::AddSiblingGroup(const Texts& texts, DWORD_PTR mark)
{
    // A sibling that named no objects gets no group, rather than an empty one.
    if (texts.empty())
        return;
    auto group = CPropItem::MakeGroup(ui::LoadText(IDS_STEEL_STRUCTURES), mark);
    for (const CString& text : texts)
        group->AddSubItem(CheckedBox(text));
    m_list.AddProperty(std::move(group));
}

void cDlg3D::ApplySelection()
{
    for (int index = 0; index < m_list.GetPropertyCount(); ++index) {
        const CPropItem& item = *m_list.GetProperty(index);
        // Only bases are added outside a group, so such an item belongs to m_bases.
        if (!item.IsGroup()) {
            EmptyIfCleared(item, m_bases);
            continue;
        }
        // The data set by AddSiblingGroup tells the groups apart. Only two marks are given out, so
        // anything but the first is the second.
        Texts& texts = item.GetData() == kFirstSiblingGroup ? m_firstSibling : m_secondSibling;
        for (int member = 0; member < item.GetSubItemsCount(); ++member)
            EmptyIfCleared(*item.GetSubItem(member), texts);
    }
}

void cDlg3D::OnPreview()
{
    // Must run before the dialog ends, while the boxes can still be read. The export folder stays
    // empty, which the caller takes as a preview.
    ApplySelection();
    EndDialog(IDC_3D_PREVIEW);
}

void cDlg3D::OnExport()
{
    const auto folder = ui::AskForFolder(GetSafeHwnd(), ui::LoadText(IDS_CHOOSE_EXPORT_FOLDER));
    // A cancelled browser returns to the open dialog, not to the caller.
    if (!folder)
        return;
    // Only now: an emptied entry cannot come back, and after a cancelled browser the boxes may still change.
    ApplySelection();
    m_exportFolder = *folder;
    EndDialog(IDC_3D_EXPORT);
}

void cDlg3D::OnHelp()
{
    OpenHelpTopic(GetHelpFile(), L"3d");
}

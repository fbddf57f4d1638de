#include "objdialog/object/dlg_object.h"

#include "objdialog/object/base_outline.h"
#include "objmodel/files/base_files.h"
#include "objmodel/files/file_system.h"
#include "objmodel/placed/object.h"
#include "objmodel/progress/dlg_progress.h"
#include "objmodel/registry/databases.h"
#include "objmodel/text/text_utils.h"
#include "platform/framework/format.h"
#include "platform/framework/ui/message_box.h"
#include "platform/framework/ui/resources.h"
#include "platform/framework/ui/shell_dialogs.h"
#include "resources/plotix/resource_ids.h"

namespace {

constexpr wchar_t kLibraryFilter[] = L"Библиотеки фрагментов|*.vgl|";
constexpr size_t kFileNamesLength = 16384;

} // namespace

HTREEITEM cDlgObject::AddBaseById(const CString& baseId)
{
    const CString library = db::Databases().GetLibraryPath(baseId);
    return library.IsEmpty() ? nullptr : AddBase(library, TVI_LAST);
}

/// Gives the base's root item, which may have been there already; null when there is nothing to show.
HTREEITEM cDlgObject::AddBase(const CString& libraryPath, HTREEITEM after)
{
    const db::cDatabase* base = LoadBase(libraryPath);
    if (!base)
        return nullptr;
    if (const HTREEITEM existing = FindRoot(base)) {
        ui::ShowMessage(Format(ui::LoadText(IDS_BASE_ALREADY_LOADED), base->GetId()));
        return existing;
    }

    const cStringTree outline = MakeOutline(*base);
    if (outline.children.empty())
        return nullptr;
    const HTREEITEM root = InsertTree(base, TVI_ROOT, after, outline);
    // Also when the base comes back after it was moved or removed, the edited object gets its row again.
    if (IsEditMode() && EqualsNoCase(base->GetId(), m_editCopy->GetBaseId()))
        m_editedItem = FindEditedItem(root);
    return root;
}

const db::cDatabase* cDlgObject::LoadBase(const CString& libraryPath)
{
    if (!cFileSystem::Exists(cPath(libraryPath)))
        return nullptr;
    const auto progress = m_quiet ? nullptr : std::make_unique<cDlgProgress>(this);
    return db::Databases().GetBaseByLibrary(libraryPath, /*load=*/true, progress.get());
}

HTREEITEM cDlgObject::InsertTree(const db::cDatabase* base, HTREEITEM parent, HTREEITEM after, const cStringTree& node)
{
    if (node.children.empty()) {
        const db::cFolder* folder = FindOutlineFolder(*base, node.name);
        return folder ? InsertFolder(*folder, parent) : nullptr;
    }

    const HTREEITEM item = m_tree.InsertItem(node.name, parent, cTree::Kind::Folder, base, after);
    if (!item)
        return nullptr;
    for (const cStringTree& child : node.children)
        InsertTree(base, item, TVI_LAST, child);
    return item;
}

HTREEITEM cDlgObject::InsertFolder(const db::cFolder& folder, HTREEITEM parent)
{
    if (folder.records.size() == 1)
        return m_tree.InsertItem(folder.name, parent, cTree::Kind::Object, folder.records.front().get(), TVI_LAST);

    const HTREEITEM item = m_tree.InsertItem(folder.name, parent, cTree::Kind::Folder, nullptr, TVI_LAST);
    if (!item)
        return nullptr;
    for (const auto& row : folder.records) {
        const CString label = row->GetValue(folder.owner->controlParam).AsText();
        m_tree.InsertItem(label, item, cTree::Kind::Object, row.get(), TVI_LAST);
    }
    return item;
}

const db::cDatabase* cDlgObject::GetRootBase(HTREEITEM item) const
{
    if (m_tree.GetItemKind(item) != cTree::Kind::Folder || m_tree.GetParentItem(item))
        return nullptr;
    return static_cast<const db::cDatabase*>(m_tree.GetItemData(item));
}

HTREEITEM cDlgObject::FindRoot(const db::cDatabase* base) const
{
    HTREEITEM root = m_tree.GetRootItem();
    while (root && GetRootBase(root) != base)
        root = m_tree.GetNextSiblingItem(root);
    return root;
}

std::vector<CString> cDlgObject::GetBaseIds() const
{
    std::vector<CString> ids;
    for (HTREEITEM root = m_tree.GetRootItem(); root; root = m_tree.GetNextSiblingItem(root)) {
        if (const db::cDatabase* base = GetRootBase(root))
            ids.push_back(base->GetId());
    }
    return ids;
}

void cDlgObject::DeleteRoot(HTREEITEM root)
{
    if (m_tree.GetRootOf(m_editedItem) == root)
        m_editedItem = nullptr;
    m_tree.DeleteItem(root);
    // A tree that has lost its last item need not report that its selection is gone.
    if (!m_tree.GetSelectedItem())
        UpdateFromSelection(/*reloadValues=*/true);
}

/// The items go first, since they point into the base.
void cDlgObject::UnloadBase(const db::cDatabase* base)
{
    if (const HTREEITEM root = FindRoot(base))
        DeleteRoot(root);
    db::Databases().Remove(base);
}

void cDlgObject::MoveBase(HTREEITEM root, HTREEITEM after)
{
    const CString library = FindLibraryFile(GetRootBase(root)->GetPath().GetFullPath());
    DeleteRoot(root);
    if (const HTREEITEM moved = library.IsEmpty() ? nullptr : AddBase(library, after))
        m_tree.SelectItem(moved);
    KeepKeyboardAlive();
}

/// A button that has just disabled itself would keep the focus, and no key would work.
void cDlgObject::KeepKeyboardAlive()
{
    if (!WindowRef(::GetFocus()).IsWindowEnabled())
        m_tree.SetFocus();
}

void cDlgObject::OnAddBase()
{
    const std::vector<CString> libraries =
        ui::AskForFiles(m_hWnd, kLibraryFilter, db::Databases().GetBasePath(), kFileNamesLength);
    if (libraries.empty())
        return;
    UpdateWindow();

    const HTREEITEM selection = m_tree.GetSelectedItem();
    HTREEITEM after = selection ? m_tree.GetRootOf(selection) : TVI_LAST;
    HTREEITEM item = nullptr;
    for (const CString& library : libraries) {
        item = AddBase(library, after);
        // A file that added nothing leaves the place for the next one.
        if (item && m_tree.GetPrevSiblingItem(item) == after)
            after = item;
    }
    if (item)
        m_tree.SelectItem(item);
    // The selection may be the same, but with new neighbours.
    UpdateButtons();
}

void cDlgObject::OnRemoveBase()
{
    if (const db::cDatabase* base = GetRootBase(m_tree.GetSelectedItem())) {
        UnloadBase(base);
        UpdateButtons();
        KeepKeyboardAlive();
    }
}

void cDlgObject::OnMoveBaseUp()
{
    const HTREEITEM root = m_tree.GetSelectedItem();
    if (const HTREEITEM previous = GetRootBase(root) ? m_tree.GetPrevSiblingItem(root) : nullptr) {
        const HTREEITEM after = m_tree.GetPrevSiblingItem(previous);
        MoveBase(root, after ? after : TVI_FIRST);
    }
}

void cDlgObject::OnMoveBaseDown()
{
    const HTREEITEM root = m_tree.GetSelectedItem();
    if (const HTREEITEM next = GetRootBase(root) ? m_tree.GetNextSiblingItem(root) : nullptr)
        MoveBase(root, next);
}

/// Lets the user point out the library of a base that is not where the list says. False when the user gives up.
bool cDlgObject::AskForMissingBase(const CString& baseId)
{
    const CString question = baseId + L" - база не найдена.\nХотите найти ее самостоятельно?";
    if (ui::ShowMessage(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    db::cDatabases& registry = db::Databases();
    const std::optional<CString> library = ui::AskForFile(m_hWnd, kLibraryFilter, registry.GetBasePath());
    if (!library)
        return false;
    Invalidate();

    // A library with no base beside it has no identifier to be registered under.
    const CString id = registry.GetLibraryBaseId(*library);
    if (!id.IsEmpty() && !EqualsNoCase(registry.GetLibraryPath(id), *library)) {
        if (const db::cDatabase* outdated = registry.GetBaseByLibrary(*library, /*load=*/false))
            UnloadBase(outdated);
        registry.RegisterBase(id, ToLowerAscii(*library));
    }
    AddBase(*library, TVI_LAST);
    return true;
}

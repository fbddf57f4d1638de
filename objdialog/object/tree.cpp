#include "objdialog/object/tree.h"

#include "objmodel/text/text_utils.h"
#include "platform/framework/ui/resources.h"
#include "resources/plotix/resource_ids.h"

#include <windowsx.h>

namespace {

enum Image { kClosedFolder, kOpenFolder, kObject, kSelectedObject };

constexpr int kImageSize = 16;
constexpr COLORREF kTransparent = RGB(255, 0, 0);

} // namespace

bool cTree::CreateImageList()
{
    m_images.Create(kImageSize, kImageSize, ILC_COLOR32 | ILC_MASK);
    m_images.Add(ui::LoadBitmapResource(IDB_TREE_IMAGES).get(), kTransparent);
    SetImageList(m_images);
    return true;
}

HTREEITEM cTree::InsertItem(const CString& text, HTREEITEM parent, Kind kind, const void* data, HTREEITEM after) const
{
    // All in one message, since a base may have tens of thousands of rows.
    TVINSERTSTRUCTW insertion{};
    insertion.hParent = parent;
    insertion.hInsertAfter = after;
    insertion.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insertion.item.pszText = const_cast<wchar_t*>(text.GetString());
    insertion.item.lParam = reinterpret_cast<LPARAM>(data);
    insertion.item.iImage = kind == Kind::Object ? kObject : kClosedFolder;
    insertion.item.iSelectedImage = kind == Kind::Object ? kSelectedObject : kClosedFolder;
    return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &insertion));
}

cTree::Kind cTree::GetItemKind(HTREEITEM item) const
{
    switch (item ? GetItemImage(item) : -1) {
    case kClosedFolder:
    case kOpenFolder:
        return Kind::Folder;
    case kObject:
    case kSelectedObject:
        return Kind::Object;
    default:
        return Kind::Unknown;
    }
}

HTREEITEM cTree::GetRootOf(HTREEITEM item) const
{
    while (item && GetParentItem(item))
        item = GetParentItem(item);
    return item;
}

HTREEITEM cTree::Find(const CString& mask) const
{
    const HTREEITEM selection = GetSelectedItem();
    if (mask.IsEmpty() || !selection)
        return nullptr;

    HTREEITEM found = FindFrom(GetChildItem(selection), mask);
    for (HTREEITEM item = selection; item && !found; item = GetParentItem(item))
        found = FindFrom(GetNextSiblingItem(item), mask);
    if (found)
        SelectItem(found);
    return found;
}

HTREEITEM cTree::FindFrom(HTREEITEM item, const CString& mask) const
{
    for (; item; item = GetNextSiblingItem(item)) {
        if (FindWildcard(GetItemText(item), mask, 0) != -1)
            return item;
        if (const HTREEITEM found = FindFrom(GetChildItem(item), mask))
            return found;
    }
    return nullptr;
}

bool cTree::GetItemPath(HTREEITEM item, CString& path) const
{
    if (!item)
        return false;
    path = CString();
    for (; item; item = GetParentItem(item))
        path = GetItemText(item) + L"|" + path;
    return true;
}

bool cTree::SelectPath(const CString& path) const
{
    HTREEITEM item = nullptr;
    for (const CString& part : SplitString(path, L"|")) {
        item = FindChild(item, part);
        if (!item)
            return false;
    }
    if (item) {
        SelectItem(item);
        EnsureVisible(item);
    }
    return true;
}

HTREEITEM cTree::FindChild(HTREEITEM parent, const CString& text) const
{
    HTREEITEM child = GetChildItem(parent);
    while (child && !EqualsNoCase(GetItemText(child), text))
        child = GetNextSiblingItem(child);
    return child;
}

bool cTree::PreTranslateMessage(MSG& message)
{
    // Two quick clicks on a folder's [+] leave the selection where it is. Reported as a double click, they would choose
    // the selected object and close the dialog.
    if (message.hwnd == m_hWnd && message.message == WM_LBUTTONDBLCLK) {
        TVHITTESTINFO hit{};
        hit.pt = {GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        Send(TVM_HITTEST, 0, &hit);
        if (hit.flags & TVHT_ONITEMBUTTON)
            message.message = WM_LBUTTONDOWN;
    }
    return false;
}

void cTree::OnItemExpanded(const NMTREEVIEWW& notice) const
{
    const Image image = notice.itemNew.state & TVIS_EXPANDED ? kOpenFolder : kClosedFolder;
    SetItemImage(notice.itemNew.hItem, image, image);
}

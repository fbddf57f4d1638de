#include "platform/framework/ui/tree_ctrl.h"

#include <string>

namespace {

TVITEMW Fields(HTREEITEM item, UINT mask)
{
    TVITEMW fields{};
    fields.hItem = item;
    fields.mask = mask;
    return fields;
}

} // namespace

CImageList::~CImageList()
{
    if (m_list)
        ::ImageList_Destroy(m_list);
}

bool CImageList::Create(int width, int height, UINT flags)
{
    if (m_list)
        ::ImageList_Destroy(m_list);
    m_list = ::ImageList_Create(width, height, flags, 0, 1);
    if (m_list)
        ::ImageList_SetBkColor(m_list, CLR_NONE);
    return m_list != nullptr;
}

bool CImageList::Add(HBITMAP strip, COLORREF mask)
{
    return m_list && strip && ::ImageList_AddMasked(m_list, strip, mask) >= 0;
}

void CTreeCtrl::SetImageList(const CImageList& images) const
{
    Send(TVM_SETIMAGELIST, TVSIL_NORMAL, images.GetSafeHandle());
}

HTREEITEM CTreeCtrl::InsertItem(const CString& text, HTREEITEM parent, HTREEITEM after) const
{
    TVINSERTSTRUCTW request{};
    request.hParent = parent;
    request.hInsertAfter = after;
    request.item.mask = TVIF_TEXT;
    request.item.pszText = const_cast<wchar_t*>(text.GetString());
    return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &request));
}

void CTreeCtrl::DeleteItem(HTREEITEM item) const
{
    if (item) // the control would take null for "all"
        Send(TVM_DELETEITEM, 0, item);
}

HTREEITEM CTreeCtrl::GetRelative(HTREEITEM item, UINT relation) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    return GetRelative(nullptr, TVGN_ROOT);
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    return GetRelative(nullptr, TVGN_CARET);
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    return item && item != TVI_ROOT ? GetRelative(item, TVGN_CHILD) : GetRootItem();
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return item ? GetRelative(item, TVGN_PARENT) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    return item ? GetRelative(item, TVGN_NEXT) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    return item ? GetRelative(item, TVGN_PREVIOUS) : nullptr;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    // The control does not tell a text's length, so the buffer grows until the text leaves room in it.
    for (size_t capacity = 128;; capacity *= 4) {
        std::wstring buffer(capacity, L'\0');
        TVITEMW fields = Fields(item, TVIF_TEXT);
        fields.pszText = buffer.data();
        fields.cchTextMax = static_cast<int>(capacity);
        if (!item || !Send(TVM_GETITEMW, 0, &fields))
            return {};
        if (const std::wstring_view text(fields.pszText); text.size() + 1 < capacity)
            return CString(text);
    }
}

void* CTreeCtrl::GetItemData(HTREEITEM item) const
{
    TVITEMW fields = Fields(item, TVIF_PARAM);
    return item && Send(TVM_GETITEMW, 0, &fields) ? reinterpret_cast<void*>(fields.lParam) : nullptr;
}

int CTreeCtrl::GetItemImage(HTREEITEM item) const
{
    TVITEMW fields = Fields(item, TVIF_IMAGE);
    return item && Send(TVM_GETITEMW, 0, &fields) ? fields.iImage : -1;
}

void CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) const
{
    TVITEMW fields = Fields(item, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    fields.iImage = image;
    fields.iSelectedImage = selectedImage;
    if (item)
        Send(TVM_SETITEMW, 0, &fields);
}

void CTreeCtrl::SelectItem(HTREEITEM item) const
{
    Send(TVM_SELECTITEM, TVGN_CARET, item);
}

void CTreeCtrl::EnsureVisible(HTREEITEM item) const
{
    if (item)
        Send(TVM_ENSUREVISIBLE, 0, item);
}

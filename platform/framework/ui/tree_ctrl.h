#pragma once

#include "platform/framework/ui/wnd.h"

#include <commctrl.h>

/// An image list and its owner.
class CImageList {
public:
    CImageList() = default;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList();

    /// `flags` are those of ImageList_Create. The background is left transparent.
    bool Create(int width, int height, UINT flags);
    /// Adds the images of a strip, in which `mask` is the transparent colour.
    bool Add(HBITMAP strip, COLORREF mask);
    HIMAGELIST GetSafeHandle() const { return m_list; }

private:
    HIMAGELIST m_list = nullptr;
};

/// The tree view. A null item means none.
class CTreeCtrl : public CWnd {
public:
    void SetImageList(const CImageList& images) const;

    HTREEITEM InsertItem(const CString& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST) const;
    void DeleteItem(HTREEITEM item) const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetSelectedItem() const;
    /// The first child; for a null item, the first root item.
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;

    CString GetItemText(HTREEITEM item) const;
    void* GetItemData(HTREEITEM item) const;
    /// The normal image; -1 when it cannot be read.
    int GetItemImage(HTREEITEM item) const;
    void SetItemImage(HTREEITEM item, int image, int selectedImage) const;

    void SelectItem(HTREEITEM item) const;
    void EnsureVisible(HTREEITEM item) const;

private:
    HTREEITEM GetRelative(HTREEITEM item, UINT relation) const;
};

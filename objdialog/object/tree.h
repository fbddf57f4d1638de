#pragma once

#include "platform/framework/ui/tree_ctrl.h"

/// The object dialog's tree of bases, folders and rows. It owns nothing that its items point at.
///
/// It is attached to its control and does not subclass it, which would slow down each insertion of a big base. The
/// dialog passes on the two messages that it needs.
class cTree : public CTreeCtrl {
public:
    enum class Kind { Unknown = -1, Folder = 0, Object = 1 };

    bool CreateImageList();

    /// Null when the insertion fails.
    HTREEITEM InsertItem(const CString& text, HTREEITEM parent, Kind kind, const void* data, HTREEITEM after) const;
    Kind GetItemKind(HTREEITEM item) const;
    /// The root item that `item` lies under, or is.
    HTREEITEM GetRootOf(HTREEITEM item) const;

    /// Selects the first item below or after the selection whose text matches the mask. It never wraps around.
    HTREEITEM Find(const CString& mask) const;
    /// The first match among `item`, its later siblings and all that lies under them.
    HTREEITEM FindFrom(HTREEITEM item, const CString& mask) const;

    /// The texts from the root down to the item, each followed by '|'. False for no item.
    bool GetItemPath(HTREEITEM item, CString& path) const;
    /// Selects the item of such a path and scrolls to it. The case of Latin letters does not matter.
    bool SelectPath(const CString& path) const;

    bool PreTranslateMessage(MSG& message) override;
    void OnItemExpanded(const NMTREEVIEWW& notice) const;

private:
    HTREEITEM FindChild(HTREEITEM parent, const CString& text) const;

    CImageList m_images;
};

/*
 * Reads and drives a tree view by sending it TVM messages. A path is a list of item texts from a
 * root item downwards; FindItem turns it into an item handle, and the Window methods use that
 * handle to list children, select or double-click. SelectedTreePath goes the other way, from the
 * selected item up. The messages carry plain pointers that the system does not marshal, so the
 * control must live in this process.
 */
#include "standin/driver/play.h"
#include "standin/driver/window.h"

#include <commctrl.h>

namespace driver {
namespace {

HTREEITEM Relative(HWND tree, HTREEITEM item, UINT relation)
{
    return reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

HTREEITEM FirstChild(HWND tree, HTREEITEM parent)
{
    // A null parent stands for the tree itself and leads to its first root item.
    return Relative(tree, parent, parent ? TVGN_CHILD : TVGN_ROOT);
}

std::wstring ItemText(HWND tree, HTREEITEM item)
{
    wchar_t buffer[1024] = {};
    TVITEMW fields{};
    fields.mask = TVIF_TEXT;
    fields.hItem = item;
    fields.pszText = buffer;
    fields.cchTextMax = std::size(buffer);
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&fields));
    // The control may point pszText at a text of its own instead of filling the buffer, so the
    // field is read, not the buffer.
    return fields.pszText;
}

HTREEITEM FindItem(HWND tree, const Texts& path)
{
    HTREEITEM item = nullptr;
    for (const std::wstring& text : path) {
        // Here item is still the match from the level above, or null at the start. An empty path
        // therefore returns null, which TreeChildren takes as the root level. Among siblings with
        // equal texts the first one wins.
        item = FirstChild(tree, item);
        while (item && ItemText(tree, item) != text)
            item = Relative(tree, item, TVGN_NEXT);
        if (!item)
            throw Failure(L"no item \"" + text + L"\" at that place of the tree");
    }
    return item;
}

} // namespace

Texts Window::TreeChildren(const Texts& path) const
{
    Texts texts;
    for (auto item = FirstChild(m_handle, FindItem(m_handle, path)); item; item = Relative(m_handle, item, TVGN_NEXT))
        texts.push_back(ItemText(m_handle, item));
    return texts;
}

Texts Window::SelectedTreePath() const
{
    Texts path;
    // The walk climbs from the selected item, so each text goes in front of those before it.
    // Without a selection the path is empty.
    for (auto item = Relative(m_handle, nullptr, TVGN_CARET); item; item = Relative(m_handle, item, TVGN_PARENT))
        path.insert(path.begin(), ItemText(m_handle, item));
    return path;
}

void Window::SelectTreePath(const Texts& path) const
{
    Focus();
    // FindItem runs while the capture is made, so a missing item throws before Act is called.
    Act([tree = m_handle, item = reinterpret_cast<LPARAM>(FindItem(m_handle, path))] {
        ::SendMessageW(tree, TVM_ENSUREVISIBLE, 0, item);
        ::SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, item);
    });
}

void Window::DoubleClickTreePath(const Texts& path) const
{
    // Selecting also asks for the item to be made visible; otherwise its label could lie outside
    // the window.
    SelectTreePath(path);

    // The message takes the item in the place where it answers with the rectangle.
    union {
        HTREEITEM item;
        RECT label;
    } request{FindItem(m_handle, path)};
    ::SendMessageW(m_handle, TVM_GETITEMRECT, /*labelOnly=*/TRUE, reinterpret_cast<LPARAM>(&request));
    // Just inside the label's left edge and halfway down: a label from 40 to 56 is clicked at 48.
    DoubleClickAt({request.label.left + 2, (request.label.top + request.label.bottom) / 2});
}

} // namespace driver

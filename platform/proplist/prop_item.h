#pragma once

#include "platform/framework/ui/controls.h"
#include "platform/framework/ui/gdi.h"

#include <comdef.h>

#include <memory>
#include <vector>

class CPropList;

/// One row of a property list: a named value, or a group of further rows.
class CPropItem {
public:
    CPropItem(CString name, const _variant_t& value);
    CPropItem(const CPropItem&) = delete;
    CPropItem& operator=(const CPropItem&) = delete;
    virtual ~CPropItem();

    /// `data` is the caller's own mark for the group.
    static std::unique_ptr<CPropItem> MakeGroup(CString name, DWORD_PTR data = 0);

    const CString& GetName() const { return m_name; }
    DWORD_PTR GetData() const { return m_data; }

    const _variant_t& GetValue() const { return m_value; }
    /// The first value that a row holds is its original one.
    virtual void SetValue(const _variant_t& value);
    /// Leaves the row as if it had never held a value.
    void ClearValue();
    /// Makes the present value the original one.
    void AcceptValue();
    bool IsModified() const;
    /// The value as the list shows it.
    virtual CString FormatProperty() const;
    /// Any value as plain text; empty when it has none.
    static CString ToText(const VARIANT& value);

    bool IsEnabled() const { return m_enabled; }
    void Enable(bool enable);

    /// Offers a text in the row's drop-down list, unless it is there already.
    void AddOption(const CString& option);
    const std::vector<CString>& GetOptions() const { return m_options; }

    bool IsGroup() const { return m_group; }
    bool IsExpanded() const { return m_expanded; }
    CPropItem& AddSubItem(std::unique_ptr<CPropItem> item);
    int GetSubItemsCount() const { return static_cast<int>(m_subItems.size()); }
    CPropItem* GetSubItem(int index) const { return m_subItems.at(index).get(); }

protected:
    /// The list that shows the row; null until it is added to one.
    CPropList* GetList() const;
    /// The editor that is open on this row, if any.
    CEdit* GetInPlaceEdit() const;
    /// Sets the value from a typed text, keeping its type. False when the text is no value of that type.
    bool TextToVar(const CString& text);

    /// Commits the editor's text. False refuses it.
    virtual bool OnUpdateValue();
    virtual void OnDrawValue(const CDC& dc, const RECT& rect);
    /// A visible editor over `rect` of the list. A row that returns a hidden one is not edited as text.
    virtual std::unique_ptr<CEdit> CreateInPlaceEdit(const RECT& rect);
    /// A mouse button went down on the value. True: it is dealt with, and no editing starts.
    virtual bool OnClickValue(UINT message, POINT point);
    virtual bool OnDblClk(POINT point);
    /// The space bar was pressed on the row. True: it is dealt with.
    virtual bool OnSpaceKey() { return false; }
    /// Whether the selected row has a button beside its value; by default when it has options.
    virtual bool HasButton() const { return !m_options.empty(); }
    virtual void OnClickButton();

private:
    friend class CPropList;

    void Redraw() const;

    CString m_name;
    _variant_t m_value;
    _variant_t m_original;
    DWORD_PTR m_data = 0;
    std::vector<CString> m_options;
    std::vector<std::unique_ptr<CPropItem>> m_subItems;
    CPropItem* m_parent = nullptr;
    CPropList* m_list = nullptr; ///< of a top-level row only
    bool m_group = false;
    bool m_expanded = true;
    bool m_enabled = true;
};

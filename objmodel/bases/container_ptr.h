#pragma once

#include "objmodel/text/text_utils.h"

#include <memory>

namespace ulm {

/// Owns elements in slots whose numbers never change: a removed element leaves its slot empty for good.
/// Elements are found by their GetId(), ignoring case.
template <class T>
class cContainerPtr {
public:
    using FoldCase = CString (*)(std::wstring_view);

    explicit cContainerPtr(FoldCase foldCase = ToLowerAscii) : m_foldCase(foldCase) { m_slots.reserve(kReserved); }
    virtual ~cContainerPtr() = default;

    /// Gives the new slot's number.
    int Add(std::unique_ptr<T> element)
    {
        m_slots.push_back(std::move(element));
        return GetCount() - 1;
    }

    /// Null for an empty slot, and beyond the end.
    T* GetAt(unsigned slot) const { return slot < m_slots.size() ? m_slots[slot].get() : nullptr; }
    /// Empty slots count.
    int GetCount() const { return static_cast<int>(m_slots.size()); }

    bool DeleteAt(unsigned slot)
    {
        if (!GetAt(slot))
            return false;
        m_slots[slot].reset();
        return true;
    }
    void DeleteAll() { m_slots.clear(); }

    /// `slot` may be null.
    bool FindIndexById(int* slot, std::wstring_view id) const
    {
        const CString wanted = m_foldCase(id);
        for (int i = 0; i < GetCount(); ++i) {
            if (m_slots[i] && m_foldCase(m_slots[i]->GetId()) == wanted) {
                if (slot)
                    *slot = i;
                return true;
            }
        }
        return false;
    }

    T* FindById(std::wstring_view id) const
    {
        int slot = 0;
        return FindIndexById(&slot, id) ? GetAt(slot) : nullptr;
    }

private:
    static constexpr std::size_t kReserved = 50;

    FoldCase m_foldCase;
    std::vector<std::unique_ptr<T>> m_slots;
};

} // namespace ulm

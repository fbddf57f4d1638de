#pragma once

#include "objmodel/bases/projection.h"
#include "sdk/export_struct.h"

#include <map>

namespace px {

/// Lets a record list its fields once, for storing and for loading: `cTransfer(archive).Version(1)(path, params)`.
/// A list or a map is its count and its items, and loading replaces what it held.
class cTransfer {
public:
    explicit cTransfer(CArchive& archive) : m_archive(archive) {}

    /// Readers pass over the number.
    cTransfer& Version(int version) { return (*this)(version); }

    template <class... Fields>
    cTransfer& operator()(Fields&... fields)
    {
        (Transfer(fields), ...);
        return *this;
    }

private:
    /// The smallest item is an empty text in the 8-bit form.
    static constexpr std::size_t kMinItemSize = 1;

    template <class Field>
    void Transfer(Field& field)
    {
        if constexpr (requires { field.Serialize(m_archive); })
            field.Serialize(m_archive);
        else if (m_archive.IsStoring())
            m_archive << field;
        else
            m_archive >> field;
    }

    void Transfer(ComVariant& value)
    {
        if (m_archive.IsStoring())
            WriteVariant(m_archive, value);
        else
            ReadVariant(m_archive, value);
    }

    void Transfer(db::cProjection& projection) { Version(1)(projection.type, projection.name, projection.fragment); }

    template <class First, class Second>
    void Transfer(std::pair<First, Second>& pair)
    {
        (*this)(pair.first, pair.second);
    }

    template <class Item>
    void Transfer(std::vector<Item>& items)
    {
        std::size_t count = items.size();
        if (m_archive.IsStoring()) {
            m_archive.WriteCount(count);
        } else {
            items.clear();
            count = m_archive.ReadCount(kMinItemSize);
        }
        // A list grows only as its items really load.
        for (std::size_t i = 0; i < count; ++i)
            Transfer(i < items.size() ? items[i] : items.emplace_back());
    }

    template <class Value>
    void Transfer(std::map<CString, Value>& map)
    {
        std::vector<std::pair<CString, Value>> entries(map.begin(), map.end());
        Transfer(entries);
        if (m_archive.IsStoring())
            return;
        map.clear();
        for (auto& [key, value] : entries)
            map[key] = std::move(value);
    }

    CArchive& m_archive;
};

} // namespace px

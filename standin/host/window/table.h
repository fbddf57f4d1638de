#pragma once

#include <string>
#include <vector>

#include "platform/framework/ui/window_ref.h"

namespace standin {

/// A read-only list with columns, under a title.
class Table {
public:
    struct Column {
        const wchar_t* title;
        /// Its share of the width, in per cent.
        int share;
    };
    using Row = std::vector<std::wstring>;

    void Create(HWND parent, std::vector<Column> columns);
    void Place(const RECT& area) const;
    void Show(const std::wstring& title, std::vector<Row> rows);

    const std::vector<Row>& Rows() const { return m_rows; }

private:
    WindowRef m_title;
    WindowRef m_list;
    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
};

} // namespace standin

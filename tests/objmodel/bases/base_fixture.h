#pragma once

#include "objmodel/bases/database.h"
#include "tests/support/temp_folder.h"
#include "tests/support/value_printers.h"

/// Reads a base from a text in which '~' stands for twelve fields, which is all but one of the least a row has.
class BaseFile : public testing::Test {
protected:
    bool Read(CString text, db::iReadProgress* progress = nullptr, LetterCase letterCase = LetterCase::Lower)
    {
        text.Replace(L"~", L" 1 2 3 4 5 6 7 8 9 10 11 12");
        m_file = m_folder.Write(L"Walls.edb", text);
        m_base = std::make_unique<db::cDatabase>();
        return m_base->Read(m_file, progress, letterCase);
    }

    const db::cTable& Table(int number) const
    {
        if (const db::cTable* table = m_base->FindTable(number))
            return *table;
        throw std::out_of_range("no such table");
    }

    /// Each folder as "path/name:" and the first value of each of its rows.
    std::vector<CString> Folders(int table) const
    {
        std::vector<CString> folders;
        for (const auto& folder : Table(table).folders) {
            CString& text = folders.emplace_back(folder->path + L'/' + folder->name + L':');
            for (const auto& row : folder->records)
                text += L" " + row->GetValue(0).AsText();
        }
        return folders;
    }

    TempFolder m_folder;
    CString m_file;
    std::unique_ptr<db::cDatabase> m_base;
};

/*
 * Keeps one line of text in a check file next to its owner, whose full name gets ".crc" appended.
 * The fragment functions put a digit for the flag before the text, while the model functions store
 * the bare checksum, so a file must be read by the counterpart of the function that wrote it.
 */
#include "converter/workfolder/check_file.h"

#include "converter/services/russian_text.h"
#include "platform/framework/file.h"

#include <stdexcept>

namespace {

CFile OpenCheckFile(const CString& owner, CFile::Mode mode)
{
    CFile file;
    if (!file.Open(owner + L".crc", mode))
        throw std::runtime_error("cannot open a check file");
    return file;
}

void WriteCheckLine(const CString& owner, const CString& line)
{
    if (!OpenCheckFile(owner, CFile::Mode::Create).Write(ToLossyStdString(line)))
        throw std::runtime_error("cannot write a check file");
}

CString ReadCheckLine(const CString& owner)
{
    CFile file = OpenCheckFile(owner, CFile::Mode::Read);
    std::string bytes(file.GetLength(), '\0');
    bytes.resize(file.Read(bytes.data(), bytes.size()));
    // Stops at the first line end; without one, all the bytes are taken.
    return ToStdWString(bytes.substr(0, bytes.find_first_of("\r\n")));
}

} // namespace

void WriteCrcFile(const CString& fragment, const cFragmentCheck& check)
{
    // A flagged check with the text "5F,B" is stored as "15F,B"; ReadCrcFile takes the first
    // character off again.
    WriteCheckLine(fragment, (check.flagged ? L"1" : L"0") + check.text);
}

cFragmentCheck ReadCrcFile(const CString& fragment)
{
    const CString line = ReadCheckLine(fragment);
    return {.text = line.Mid(1), .flagged = line[0] == L'1'};
}

CString ReadCrcText(const CString& fragment)
{
    return ReadCrcFile(fragment).text;
}

void WriteModelCrcFile(const CString& model, const CString& checksum)
{
    WriteCheckLine(model, checksum);
}

CString ReadModelCrcFile(const CString& model)
{
    return ReadCheckLine(model);
}

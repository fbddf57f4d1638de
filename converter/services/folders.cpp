/*
 * Creating a folder here reports failure through the log or not at all, and a path counts as
 * existing when Windows can read its attributes.
 */
#include "converter/services/folders.h"

#include <windows.h>

#include "converter/services/log.h"
#include "objmodel/text/text_utils.h"
#include "platform/vardel/api2d.h"

void CreateRootFolder()
{
    ::CreateDirectoryW(kRootFolder, nullptr);
}

bool CreateFolderChain(const CString& path)
{
    const int root = path.Find(L'\\');
    const std::vector<CString> names = SplitString(root >= 0 ? path.Mid(root + 1) : CString(), L"\\");
    CString level = L"C:\\";
    for (const CString& name : names) {
        level += name + L'\\';
        // A level that cannot be made is logged and the loop goes on to the deeper ones.
        if (!PathExists(level) && !::CreateDirectoryW(level.GetString(), nullptr))
            Log(level + L" - неудачная попытка создать директорию");
    }
    return !names.empty();
}

CString GetProductFolder()
{
    wchar_t folder[255] = {};
    QueryProductFolder("Quarto", folder, std::size(folder));
    return host::TextOf(folder);
}

bool PathExists(const CString& path)
{
    return ::GetFileAttributesW(path.GetString()) != INVALID_FILE_ATTRIBUTES;
}

#include "converter/services/catalog.h"

#include <windows.h>

#include "converter/services/errors.h"
#include "converter/services/folders.h"
#include "platform/framework/code_page.h"

namespace {

std::map<CString, CString> g_entries;

} // namespace

CString GetBaseKey(const conv::db::cDatabase& base)
{
    return base.id.IsEmpty() ? base.name : base.id;
}

CString ReadCatalogEntry(const CString& key)
{
    static const CString path = GetProductFolder() + L"\\PXObjects.ini";
    wchar_t value[512] = {};
    ::GetPrivateProfileStringW(L"Catalogs", key.GetString(), L"", value, std::size(value), path.GetString());
    return value;
}

CString GetCatalogEntry(const CString& key)
{
    auto entry = g_entries.find(key);
    if (entry == g_entries.end())
        entry = g_entries.emplace(key, ReadCatalogEntry(key)).first;
    return entry->second;
}

bool IsUtilnetBase(const conv::db::cDatabase& base)
{
    const CString key = GetBaseKey(base);
    const CString library = ToLowerAllLetters(GetCatalogEntry(key));
    if (library.IsEmpty())
        ThrowDAException(L"База не зарегистирована в PXObjects.ini: %s", key);
    return library == L"utilnet.vlx" || library == L"utilnet_ov.vlx" || library == L"utilnet_vk.vlx";
}

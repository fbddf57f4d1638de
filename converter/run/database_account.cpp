#include "converter/run/database_account.h"

#include <windows.h>

namespace {

CString ReadVariable(const wchar_t* name)
{
    std::wstring value(::GetEnvironmentVariableW(name, nullptr, 0), L'\0');
    value.resize(::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
    return value;
}

} // namespace

cDatabaseAccount cDatabaseAccount::FromEnvironment()
{
    const CString name = ReadVariable(L"ISC_USER");
    return {.name = name.IsEmpty() ? L"SYSDBA" : name, .password = ReadVariable(L"ISC_PASSWORD")};
}

#pragma once

#include "platform/vardel/api3d/api3d.h"

/// The host's run-time 3D library, loaded for as long as this object lives. Where the library or a function is
/// missing, the result is null or 0.
class cRuntime3D {
public:
    cRuntime3D();
    cRuntime3D(const cRuntime3D&) = delete;
    cRuntime3D& operator=(const cRuntime3D&) = delete;
    ~cRuntime3D();

    /// Whether NewDocument and ReferenceOf are both there.
    bool CanShareDocuments() const;

    ComPtr<Document3D> NewDocument() const;
    ComPtr<Document3D> ActiveDocument() const;
    ComPtr<Document3D> DocumentOf(HostRef reference) const;
    HostRef ReferenceOf(Document3D& document) const;

private:
    HMODULE m_module;
};

/// An export of a loaded module; null without the module or the export.
template <class Function>
Function* FindExport(HMODULE module, const char* name)
{
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

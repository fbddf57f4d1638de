#include "platform/vardel/api3d/runtime.h"

#define FIND_FUNCTION(name) FindExport<decltype(name)>(m_module, #name)

cRuntime3D::cRuntime3D() : m_module(LoadLibraryW(L"vapi3d5.dll")) {}

cRuntime3D::~cRuntime3D()
{
    if (m_module)
        FreeLibrary(m_module);
}

bool cRuntime3D::CanShareDocuments() const
{
    return FIND_FUNCTION(vsGet3dDocument) && FIND_FUNCTION(vsGetReferenceFrom3dDocument);
}

ComPtr<Document3D> cRuntime3D::NewDocument() const
{
    const auto function = FIND_FUNCTION(vsGet3dDocument);
    return Own(function ? function() : nullptr);
}

ComPtr<Document3D> cRuntime3D::ActiveDocument() const
{
    const auto function = FIND_FUNCTION(vsGetActive3dDocument);
    return Own(function ? function() : nullptr);
}

ComPtr<Document3D> cRuntime3D::DocumentOf(HostRef reference) const
{
    const auto function = FIND_FUNCTION(vsGet3dDocumentFromReference);
    return Own(function ? function(reference) : nullptr);
}

HostRef cRuntime3D::ReferenceOf(Document3D& document) const
{
    const auto function = FIND_FUNCTION(vsGetReferenceFrom3dDocument);
    return function ? function(&document) : 0;
}

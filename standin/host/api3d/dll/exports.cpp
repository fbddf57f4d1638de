// VAPI3D5.dll has no state and makes no objects of its own: both are VAPI2D5.dll's, so a library may free this one.
#include "platform/vardel/api3d/api3d.h"
#include "standin/host/api3d/document_interface.h"
#include "standin/host/api3d/steering3d.h"

using namespace standin::api3d;

extern "C" {

__declspec(dllexport) Document3D* __stdcall NewDocument3D()
{
    return UnboundDocument(__func__);
}

__declspec(dllexport) Document3D* __stdcall GetViewModel3D(HostRef view)
{
    return DocumentOfView(__func__, view);
}

__declspec(dllexport) Document3D* __stdcall vsGet3dDocument()
{
    return UnboundDocument(__func__);
}

__declspec(dllexport) Document3D* __stdcall vsGetActive3dDocument()
{
    return DocumentOf(__func__, standin::ActiveDocument3D());
}

__declspec(dllexport) Document3D* __stdcall vsGet3dDocumentFromReference(HostRef reference)
{
    return DocumentOf(__func__, reference);
}

__declspec(dllexport) HostRef __stdcall vsGetReferenceFrom3dDocument(Document3D* document)
{
    return ReferenceOf(__func__, document);
}
}

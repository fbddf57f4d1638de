/// The functions of the host's 3D API. Each document comes with one reference for the caller.
#pragma once

#include "platform/vardel/api3d/interfaces.h"
#include "platform/vardel/constants.h"

extern "C" {

// Linked, from VAPI3D5.

/// A document that is not yet bound to a file: Create or Open comes next.
Document3D* __stdcall NewDocument3D();
/// The model that an ObjectType::ModelView shows.
Document3D* __stdcall GetViewModel3D(HostRef view);

// Looked up by name at run time: see cRuntime3D.

/// As NewDocument3D.
Document3D* __stdcall vsGet3dDocument();
Document3D* __stdcall vsGetActive3dDocument();
Document3D* __stdcall vsGet3dDocumentFromReference(HostRef reference);
HostRef __stdcall vsGetReferenceFrom3dDocument(Document3D* document);
}

#pragma once

#include "platform/vardel/automation/api5_documents.h"
#include "platform/vardel/automation/api5_iterator.h"
#include "platform/vardel/automation/api5_members.h"
#include "platform/vardel/automation/api7_application.h"

/// The root object of the host's late-bound API 5, from which all its other objects are had. Where the host gives
/// no object, the driver that is returned is false.
class Api5Root : public DispatchDriver {
public:
    using DispatchDriver::DispatchDriver;

    /// The root from the host's vapi5.dll; unattached when the library or its factory is missing.
    static Api5Root Load();
    /// The same object through the root's own interface identifier; unattached when it does not answer to it.
    Api5Root Queried() const;

    Api5Document2D GetActiveDocument2D() const;
    /// A document object that has no file open yet.
    Api5Document2D CreateDocument2D() const;
    Api5Document3D GetActiveDocument3D() const;

    Api5Iterator CreateIterator() const;
    Api5AttributeApi GetAttributeApi() const;
    Api5DynamicArray CreateDynamicArray(long type) const;
    ComPtr<IDispatch> CreateParam(short type) const;
    /// CreateParam of the matching type, then Init.
    Api5ItemParam CreateItemParam() const;
    Api5UserParam CreateUserParam() const;

    /// What the host passes to the running command, when it passes anything.
    Api5UserParam GetCommandParam() const;
    ComPtr<api7::IApplication> GetApplication7() const;
};

#include "platform/vardel/automation/api5_root.h"

#include "platform/vardel/automation/host_factory.h"

using namespace api5;

Api5Root Api5Root::Load()
{
    return Api5Root(CallHostFactory(L"vapi5.dll", "CreateVardelObject"));
}

Api5Root Api5Root::Queried() const
{
    return Api5Root(ComPtr<IDispatch>(Object()).As<IDispatch>(root::kIid));
}

Api5Document2D Api5Root::GetActiveDocument2D() const
{
    return Api5Document2D(CallForObject(root::kGetActiveDocument2D));
}

Api5Document2D Api5Root::CreateDocument2D() const
{
    return Api5Document2D(CallForObject(root::kCreateDocument2D).As<IDispatch>(document2d::kIid));
}

Api5Document3D Api5Root::GetActiveDocument3D() const
{
    return Api5Document3D(CallForObject(root::kGetActiveDocument3D).As<IDispatch>(document3d::kIid));
}

Api5Iterator Api5Root::CreateIterator() const
{
    return Api5Iterator(CallForObject(root::kCreateIterator));
}

Api5AttributeApi Api5Root::GetAttributeApi() const
{
    return Api5AttributeApi(CallForObject(root::kGetAttributeApi));
}

Api5DynamicArray Api5Root::CreateDynamicArray(long type) const
{
    return Api5DynamicArray(CallForObject(root::kCreateDynamicArray, {type}));
}

ComPtr<IDispatch> Api5Root::CreateParam(short type) const
{
    return CallForObject(root::kCreateParam, {type});
}

Api5ItemParam Api5Root::CreateItemParam() const
{
    const Api5ItemParam item(CreateParam(kItemParam));
    item.Init();
    return item;
}

Api5UserParam Api5Root::CreateUserParam() const
{
    const Api5UserParam data(CreateParam(kUserParam));
    data.Init();
    return data;
}

Api5UserParam Api5Root::GetCommandParam() const
{
    return Api5UserParam(CallForObject(root::kGetCommandParam));
}

ComPtr<api7::IApplication> Api5Root::GetApplication7() const
{
    return CallForObject(root::kGetApplication7).As<api7::IApplication>();
}

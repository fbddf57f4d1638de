#include "platform/vardel/automation/api5_members.h"
#include "standin/host/automation/documents.h"
#include "standin/host/automation/iteration.h"
#include "standin/host/automation/user_data.h"
#include "standin/host/automation_factories.h"
#include "standin/host/model/document.h"
#include "standin/host/steering_automation.h"

namespace standin {
namespace {

std::optional<CommandParameters> commandParameters;

class Root : public LateBound {
    IID AlsoKnownAs() const override { return api5::root::kIid; }

    std::span<const Member> Members() const override
    {
        using namespace api5::root;
        static constexpr Member kMembers[] = {
            {kGetActiveDocument3D, "Api5Root::GetActiveDocument3D", Bind<&Root::GetActiveDocument3D>},
            {kCreateDocument2D, "Api5Root::CreateDocument2D", Bind<&Root::CreateDocument2D>},
            {kGetActiveDocument2D, "Api5Root::GetActiveDocument2D", Bind<&Root::GetActiveDocument2D>},
            {kCreateIterator, "Api5Root::CreateIterator", Bind<&Root::CreateIterator>},
            {kCreateParam, "Api5Root::CreateParam", Bind<&Root::CreateParam>},
            {kCreateDynamicArray, "Api5Root::CreateDynamicArray", Bind<&Root::CreateDynamicArray>},
            {kGetAttributeApi, "Api5Root::GetAttributeApi", Bind<&Root::GetAttributeApi>},
            {kGetCommandParam, "Api5Root::GetCommandParam", Bind<&Root::GetCommandParam>},
            {kGetApplication7, "Api5Root::GetApplication7", Bind<&Root::GetApplication7>},
        };
        return kMembers;
    }

    ComPtr<LateBound> GetActiveDocument3D()
    {
        const ModelFile* file = FindActiveModelFile();
        return file ? MakeDocument3D(file->ref) : nullptr;
    }

    ComPtr<LateBound> GetActiveDocument2D()
    {
        const Document* document = FindActiveDocument();
        return document ? MakeDocument2D(document->ref) : nullptr;
    }

    ComPtr<LateBound> CreateDocument2D() { return MakeDocument2D(0); }
    ComPtr<LateBound> CreateIterator() { return MakeIterator(); }
    ComPtr<LateBound> GetAttributeApi() { return MakeAttributeApi(); }
    ComPtr<ItemArray> CreateDynamicArray(long type) { return Make<ItemArray>(type); }
    ComPtr<IDispatch> GetApplication7() { return ComPtr<IDispatch>::Adopt(CreateApplication()); }

    ComPtr<LateBound> CreateParam(long type)
    {
        if (type == api5::kItemParam)
            return Make<ItemParam>();
        Require(type == api5::kUserParam, "no such parameter object");
        return Make<UserParam>();
    }

    ComPtr<UserParam> GetCommandParam()
    {
        if (!commandParameters)
            return nullptr;
        const auto array = Make<ItemArray>(commandParameters->arrayType);
        array->items.assign(commandParameters->texts.begin(), commandParameters->texts.end());
        return Make<UserParam>(array);
    }
};

} // namespace

IDispatch* CreateApi5Root()
{
    return HostCall("CreateVardelObject", [] { return Make<Root>().Detach()->Dispatch(); });
}

void SetCommandParameters(const std::optional<CommandParameters>& parameters)
{
    commandParameters = parameters;
}

} // namespace standin

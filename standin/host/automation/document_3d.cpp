#include "platform/vardel/automation/api5_members.h"
#include "standin/host/automation/documents.h"
#include "standin/host/model/document.h"

namespace standin {
namespace {

/// The document, its part and the part's entity are three sides of one model file.
class ModelObject : public LateBound {
public:
    explicit ModelObject(HostRef modelFile) : m_modelFile(modelFile) {}

protected:
    HostRef m_modelFile;
};

class TurnEntity : public ModelObject {
    using ModelObject::ModelObject;

    IID AlsoKnownAs() const override { return api5::entity::kIid; }

    std::span<const Member> Members() const override
    {
        static constexpr Member kMembers[] = {{api5::entity::kApply, "Api5Entity::Apply", Bind<&TurnEntity::Apply>}};
        return kMembers;
    }

    void Apply() { Get<ModelFile>(m_modelFile).unsavedLines += "view isometric\r\n"; }
};

class Part : public ModelObject {
    using ModelObject::ModelObject;

    IID AlsoKnownAs() const override { return api5::part::kIid; }

    std::span<const Member> Members() const override
    {
        static constexpr Member kMembers[] = {{api5::part::kGetEntity, "Api5Part::GetEntity", Bind<&Part::GetEntity>}};
        return kMembers;
    }

    ComPtr<TurnEntity> GetEntity(long kind)
    {
        Require(kind == api5::part::kTurnEntity, "no such entity");
        return Make<TurnEntity>(m_modelFile);
    }
};

class Document3D : public ModelObject {
    using ModelObject::ModelObject;

    IID AlsoKnownAs() const override { return api5::document3d::kIid; }

    std::span<const Member> Members() const override
    {
        using namespace api5::document3d;
        static constexpr Member kMembers[] = {
            {kReference, "Api5Document3D::GetReference", Bind<&Document3D::GetReference>, DISPATCH_PROPERTYGET},
            {kGetPart, "Api5Document3D::GetPart", Bind<&Document3D::GetPart>},
        };
        return kMembers;
    }

    long GetReference() { return Get<ModelFile>(m_modelFile).ref; }
    ComPtr<Part> GetPart() { return Make<Part>(m_modelFile); }
};

} // namespace

ComPtr<LateBound> MakeDocument3D(HostRef modelFile)
{
    return Make<Document3D>(modelFile);
}

} // namespace standin

/*
 * Keeps the open 3D documents as entities and lists the visible ones, the newest of which counts
 * as the active document. Construction and destruction maintain that list, so closing the newest
 * makes the one before it active.
 */
#include "standin/host/api3d/document3d.h"

namespace standin {
namespace {

/// The documents that are not hidden, oldest first. Never destroyed, like the entities that it lists.
std::vector<const ModelDocument*>& Shown()
{
    static auto* const shown = new std::vector<const ModelDocument*>;
    return *shown;
}

} // namespace

ModelDocument::ModelDocument(Model3D model, bool isHidden) : content(std::make_shared<OpenModel>()), hidden(isHidden)
{
    content->model = std::move(model);
    if (!hidden)
        Shown().push_back(this);
}

ModelDocument::~ModelDocument()
{
    std::erase(Shown(), this);
}

HostRef NewAssembly()
{
    Model3D model;
    model.assembly = true;
    return Create<ModelDocument>(model, /*hidden=*/false).ref;
}

HostRef ActiveDocument3D()
{
    return Shown().empty() ? 0 : Shown().back()->ref;
}

std::optional<OpenModel> ModelOf(HostRef document)
{
    // A reference of 0 stands for the active document. The answer is a copy, so later changes to
    // the document do not show in it.
    const auto* found = Find<ModelDocument>(document != 0 ? document : ActiveDocument3D());
    return found ? std::optional(*found->content) : std::nullopt;
}

bool CloseDocument3D(HostRef document)
{
    if (!Find<ModelDocument>(document))
        return false;
    Destroy(document);
    return true;
}

} // namespace standin

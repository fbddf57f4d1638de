#include "objmodel/placed/model_colour.h"

#include "platform/vardel/api3d/api3d.h"
#include "platform/vardel/iterators.h"

cModelColourCache& ModelColourCache()
{
    static cModelColourCache cache;
    return cache;
}

std::optional<cModelColour3D> ReadModelColour3D(Part3D& part, const CString& modelPath, cModelColourCache& cache)
{
    const auto params = Own(part.GetColourParams());
    if (!params)
        return std::nullopt;
    const cModelColour3D colour{modelPath, part.GetColourMode(), params->GetColour(), params->GetOpacity()};
    cache.emplace(modelPath, colour);
    return colour;
}

const cModelColour3D* FindModelColour3D(const CString& modelPath, const cModelColourCache& cache)
{
    const auto found = cache.find(modelPath);
    return found == cache.end() ? nullptr : &found->second;
}

const cModelColour3D* GetModelColour3D(const CString& modelPath, cModelColourCache& cache)
{
    if (const auto* cached = FindModelColour3D(modelPath, cache))
        return cached;

    for (const HostRef view : host::Objects(ObjectType::ModelView)) {
        const auto model = Own(GetViewModel3D(view));
        if (!model || modelPath != CString(model->GetFileName()))
            continue;
        const auto part = Own(model->GetPart(PartKind3D::Own));
        if (part && ReadModelColour3D(*part.Raw(), modelPath, cache))
            break;
    }
    return FindModelColour3D(modelPath, cache);
}

// Which part file an object becomes in an assembly: its model, a copy of it, or a mirrored part made from it.
#include "objmodel/files/file_system.h"
#include "objmodel/placed/model_colour.h"
#include "objmodel/placed/object.h"
#include "objmodel/placed/part_file.h"
#include "platform/framework/format.h"
#include "platform/vardel/api3d/api3d.h"
#include "platform/vardel/api3d/closing_scope.h"

namespace {

/// Where mirrored parts are kept when there is no copy folder. The process's current folder would change with every
/// file dialog, and may not be writable.
constexpr wchar_t kMirroredPartsFolder[] = L"{DSPath}\\vpm";

cPath DerivedFile(const CString& folder, const cPath& model, const CString& suffix)
{
    return cPath(folder + L'\\' + model.GetName() + suffix + L'.' + model.GetExtension());
}

struct ResizedCopy {
    std::optional<cModelColour3D> colour;
    bool saved = false;
};

/// Gives the base copy the object's variables, and reads the model's colour from it. Nothing when it does not open.
std::optional<ResizedCopy> ResizeBaseCopy(const cObject& object, const cPath& baseCopy, const CString& modelPath)
{
    const auto document = Own(NewDocument3D());
    if (!document || !document->Open(baseCopy.GetFullPath().GetString(), Visibility3D::Hidden))
        return std::nullopt;
    const cClosingScope3D closing(*document.Raw());

    ResizedCopy copy;
    if (const auto part = Own(document->GetPart(PartKind3D::Own))) {
        if (const auto feature = Own(part->GetFeature()))
            object.SetVariables3D(Own(feature->GetVariables()).Raw());
        copy.colour = ReadModelColour3D(*part.Raw(), modelPath, ModelColourCache());
    }
    document->RebuildDocument();
    copy.saved = document->Save();
    return copy;
}

/// The file is never made again while it exists, so only a part that did get its body is saved.
bool MakeMirroredPart(const cPath& baseCopy, const cPath& mirroredPart)
{
    const auto document = Own(NewDocument3D());
    if (!document)
        return false;
    document->Create(Visibility3D::Hidden, DocumentKind3D::Part);
    const cClosingScope3D closing(*document.Raw());

    const auto part = Own(document->GetPart(PartKind3D::New));
    if (part && part->MakeFromPartFile(baseCopy.GetFullPath().GetString(), /*linked=*/FALSE, /*mirrored=*/TRUE))
        document->SaveAs(mirroredPart.GetFullPath().GetString());
    return true;
}

} // namespace

bool cObject::InsertInto3D(const cPoint2D& point, double angle, bool mirrored, Document3D* assembly,
                           const CString& copyFolder, int copyIndex)
{
    if (!assembly)
        return false;
    if (mirrored)
        return InsertMirrored3D(point, angle, assembly, copyFolder);

    cPath file(GetModelPath());
    if (!copyFolder.IsEmpty()) {
        const cPath copy = DerivedFile(copyFolder, file, Format(L"_%i", copyIndex));
        CopyPartFile(file, copy, ExistingCopy::Replace);
        file = copy;
    }
    return InsertComponent3D(file, point, angle, *assembly, /*mirrored=*/false, nullptr);
}

bool cObject::InsertMirrored3D(const cPoint2D& point, double angle, Document3D* assembly, const CString& copyFolder)
{
    const CString modelPath = GetModelPath();
    if (!assembly || modelPath.IsEmpty())
        return false;

    const cPath model(modelPath);
    const CString folder = copyFolder.IsEmpty() ? kMirroredPartsFolder : copyFolder;
    const CString size = GetSizeText();
    const cPath mirroredPart = DerivedFile(folder, model, size + L"_sym");
    const bool mirroredPartExists = cFileSystem::Exists(mirroredPart);
    if (mirroredPartExists) {
        if (const auto* colour = GetModelColour3D(modelPath, ModelColourCache()))
            return InsertComponent3D(mirroredPart, point, angle, *assembly, /*mirrored=*/true, colour);
    }

    if (copyFolder.IsEmpty())
        cFileSystem::CreateFolderChain(cPath(folder));
    const cPath baseCopy = DerivedFile(folder, model, size + L"_bas");
    CopyPartFile(model, baseCopy, ExistingCopy::Keep);

    const auto resized = ResizeBaseCopy(*this, baseCopy, modelPath);
    if (!resized)
        return false;
    // A part made from a base copy that was not saved would keep the wrong size for good.
    if (!mirroredPartExists && resized->saved && !MakeMirroredPart(baseCopy, mirroredPart))
        return false;
    return InsertComponent3D(mirroredPart, point, angle, *assembly, /*mirrored=*/true,
                             resized->colour ? &*resized->colour : nullptr);
}

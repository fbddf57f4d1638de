#include "platform/vardel/automation/api5_documents.h"

#include "platform/vardel/automation/api5_members.h"

using namespace api5;

void Api5RasterParam::SetFormat(short format) const
{
    SetProperty(raster::kFormat, format);
}

void Api5RasterParam::SetColorDepth(short bits) const
{
    SetProperty(raster::kColorDepth, bits);
}

void Api5RasterParam::SetScale(double scale) const
{
    SetProperty(raster::kScale, scale);
}

void Api5RasterParam::SetColorSource(short source) const
{
    SetProperty(raster::kColorSource, source);
}

void Api5RasterParam::SetThinLines(bool thin) const
{
    SetProperty(raster::kThinLines, thin);
}

bool Api5Document2D::ExistObject(long object) const
{
    return Call(document2d::kExistObject, {object}).AsBool();
}

bool Api5Document2D::GetObjectParam(long object, const Api5UserParam& data) const
{
    return Call(document2d::kGetObjectParam, {object, data.Object()}).AsBool();
}

bool Api5Document2D::Open(std::wstring_view path, bool hidden) const
{
    return Call(document2d::kOpen, {path, HostFlag(hidden)}).AsBool();
}

bool Api5Document2D::Close() const
{
    return Call(document2d::kClose).AsBool();
}

void Api5Document2D::SetCurrentLayer(long number) const
{
    Call(document2d::kSetCurrentLayer, {number});
}

long Api5Document2D::GetLayer(long number) const
{
    return Call(document2d::kGetLayer, {number}).AsLong();
}

Api5RasterParam Api5Document2D::CreateRasterParam() const
{
    return Api5RasterParam(CallForObject(document2d::kCreateRasterParam).As<IDispatch>(raster::kIid));
}

bool Api5Document2D::ExportRaster(std::wstring_view path, const Api5RasterParam& parameters) const
{
    return Call(document2d::kExportRaster, {path, parameters.Object()}).AsBool();
}

void Api5Entity::Apply() const
{
    Call(entity::kApply);
}

Api5Entity Api5Part::GetEntity(long kind) const
{
    return Api5Entity(CallForObject(part::kGetEntity, {kind}).As<IDispatch>(entity::kIid));
}

long Api5Document3D::GetReference() const
{
    return GetProperty(document3d::kReference).AsLong();
}

Api5Part Api5Document3D::GetPart() const
{
    return Api5Part(CallForObject(document3d::kGetPart).As<IDispatch>(part::kIid));
}

#pragma once

#include "platform/vardel/automation/api5_params.h"

/// How a 2D document is turned into a picture.
class Api5RasterParam : public DispatchDriver {
public:
    using DispatchDriver::DispatchDriver;

    /// api5::raster::kPngFormat.
    void SetFormat(short format) const;
    void SetColorDepth(short bits) const;
    void SetScale(double scale) const;
    /// api5::raster::kObjectColors.
    void SetColorSource(short source) const;
    void SetThinLines(bool thin) const;
};

class Api5Document2D : public DispatchDriver {
public:
    using DispatchDriver::DispatchDriver;

    bool ExistObject(long object) const;
    /// Reads the data stored with a library object.
    bool GetObjectParam(long object, const Api5UserParam& data) const;

    /// Opens the file, and makes it the current document of the 2D API.
    bool Open(std::wstring_view path, bool hidden) const;
    bool Close() const;
    void SetCurrentLayer(long number) const;
    /// The layer's reference; 0 when the document has no layer of that number.
    long GetLayer(long number) const;
    Api5RasterParam CreateRasterParam() const;
    bool ExportRaster(std::wstring_view path, const Api5RasterParam& parameters) const;
};

class Api5Entity : public DispatchDriver {
public:
    using DispatchDriver::DispatchDriver;

    void Apply() const;
};

class Api5Part : public DispatchDriver {
public:
    using DispatchDriver::DispatchDriver;

    /// api5::part::kTurnEntity.
    Api5Entity GetEntity(long kind) const;
};

class Api5Document3D : public DispatchDriver {
public:
    using DispatchDriver::DispatchDriver;

    long GetReference() const;
    Api5Part GetPart() const;
};

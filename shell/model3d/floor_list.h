#pragma once

#include "objmodel/placed/object.h"

#include <memory>
#include <optional>
#include <vector>

/// One placed object that is to be built, with where its macro object stands in the sheet.
struct cFloorObject {
    /// Adds it to the assembly; see cObject::InsertInto3D.
    void InsertInto(Document3D& assembly, const CString& copyFolder, int copyIndex) const;

    cPoint2D point;
    double angle = 0.0;
    std::unique_ptr<cObject> object;
};

using cFloorList = std::vector<cFloorObject>;

/// The library's objects in the current document, in the host's order. Nothing when the host cannot walk it.
std::optional<cFloorList> ReadSheetObjects();
/// The same, up to the first object that the host does not report valid.
std::optional<cFloorList> ReadSheetObjectsWhileValid();

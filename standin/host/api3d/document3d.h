#pragma once

#include "standin/host/api3d/steering3d.h"
#include "standin/host/model/entity.h"

namespace standin {

/// An open 3D document.
struct ModelDocument : Entity {
    ModelDocument(Model3D model, bool isHidden);
    ~ModelDocument() override;

    const char* OpenAs() const override { return hidden ? "hidden 3D document" : nullptr; }

    /// Shared with the interfaces of its parts, which a library may hold longer than the document.
    std::shared_ptr<OpenModel> content;
    bool hidden;
};

} // namespace standin

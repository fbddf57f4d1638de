/// The entries of a document's bill of materials.
#pragma once

#include <string>

#include "standin/host/model/document.h"

namespace standin {

struct SpecObject : Entity {
    ObjectType Type() const override { return ObjectType::SpecObject; }

    Document* document = nullptr;
    /// Its `object` changes through Bind only.
    SpecEntry entry;
    /// The object whose list it is in. A temporary object also keeps those that were unbound from it, so that none of
    /// them outlives it.
    Object* holder = nullptr;
};

/// The document gets the entry's style when it lacks it. The entry starts unbound.
SpecObject& AddSpecObject(Document& document, const SpecEntry& entry);
/// Null drops the binding.
void Bind(SpecObject& specObject, Object* object);
void Erase(SpecObject& specObject);
/// Whether the entry is of that style; the library may be named with or without its folder.
bool HasStyle(const SpecEntry& entry, std::wstring_view library, int number);

} // namespace standin

#pragma once

#include "platform/framework/text.h"

#include <vector>

/// A node of a tree of names; it owns its children, in the order in which they were added.
struct cStringTree {
    explicit cStringTree(CString nodeName = {}) : name(std::move(nodeName)) {}

    /// The first child of exactly that name, or null.
    cStringTree* Find(std::wstring_view childName)
    {
        for (cStringTree& child : children)
            if (child.name == childName)
                return &child;
        return nullptr;
    }

    /// The new child stays where it is until another is added.
    cStringTree& Add(CString childName) { return children.emplace_back(std::move(childName)); }

    CString name;
    std::vector<cStringTree> children;
};

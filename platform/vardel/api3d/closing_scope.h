#pragma once

#include "platform/vardel/api3d/interfaces.h"

/// Closes a working document, without saving it, on every way out of a scope.
class cClosingScope3D {
public:
    explicit cClosingScope3D(Document3D& document) : m_document(document) {}
    cClosingScope3D(const cClosingScope3D&) = delete;
    cClosingScope3D& operator=(const cClosingScope3D&) = delete;
    ~cClosingScope3D() { m_document.Close(); }

private:
    Document3D& m_document;
};

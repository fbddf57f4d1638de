#pragma once

#include "platform/vardel/constants.h"

#include <memory>
#include <string_view>

/// A hidden document to draw objects in, current from its opening to its destruction; after that the document that was
/// current before it is current again.
///
/// Drawing an object begins by deleting everything in the current document. So whatever draws or clears asks IsCurrent
/// first, and fails when the answer is no.
class cScratchDocument {
public:
    enum class Updates { Kept, Suspended };

    /// Null when the host does not open it; the current document is then still the same.
    [[nodiscard]] static std::unique_ptr<cScratchDocument> Open(std::wstring_view name,
                                                                Updates updates = Updates::Kept);

    /// Whether the host's current document is an open scratch document.
    static bool IsCurrent();

    cScratchDocument(const cScratchDocument&) = delete;
    cScratchDocument& operator=(const cScratchDocument&) = delete;
    ~cScratchDocument();

private:
    cScratchDocument();

    HostRef m_previous;
    HostRef m_document = 0;
    bool m_updatesSuspended = false;
};

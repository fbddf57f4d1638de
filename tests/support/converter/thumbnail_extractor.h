#pragma once

#include <windows.h>

#include "platform/framework/com_scope.h"
#include "platform/framework/text.h"

#include <cstdint>

/// While it lives, the shell's thumbnail of a file with the given extension is a square of one colour. It is a real
/// shell extension: entered in the registry, and served by this process.
class ThumbnailExtractor {
public:
    static constexpr std::uint32_t kColour = 0x2080F0;

    explicit ThumbnailExtractor(const CString& extension);
    ThumbnailExtractor(const ThumbnailExtractor&) = delete;
    ThumbnailExtractor& operator=(const ThumbnailExtractor&) = delete;
    ~ThumbnailExtractor();

    /// "file widthxheight depth flags".
    CString LastRequest() const;

private:
    cComScope m_com;
    CString m_extension;
    DWORD m_registration = 0;
};

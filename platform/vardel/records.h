/// The records that cross the host's 2D API. Their layouts are the host's: no gaps, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/vardel/constants.h"

struct HINSTANCE__;

namespace host {

/// The text in a buffer that the host filled, which need not be terminated.
template <class Char, std::size_t size>
constexpr std::basic_string_view<Char> TextOf(const Char (&buffer)[size])
{
    const std::basic_string_view<Char> whole(buffer, size);
    return whole.substr(0, whole.find(Char()));
}

/// Puts a text into a record's buffer, cut to fit and terminated.
template <class Char, std::size_t size>
constexpr void SetText(Char (&buffer)[size], std::type_identity_t<std::basic_string_view<Char>> text)
{
    buffer[text.copy(buffer, size - 1)] = Char();
}

} // namespace host

#pragma pack(push, 1)

/// What OpenHostDocument is to open.
struct cDocumentRecord {
    cDocumentRecord() = default;
    /// A hidden document of that name.
    explicit cDocumentRecord(std::wstring_view documentName, DocumentKind documentKind = DocumentKind::Sheet)
        : hidden(1), kind(documentKind)
    {
        host::SetText(name, documentName);
    }

    std::uint8_t hidden = 0;
    DocumentKind kind = DocumentKind::Sheet;
    wchar_t name[260] = {};
    std::uint8_t reserved[1032] = {};
};
static_assert(sizeof(cDocumentRecord) == 1554 && offsetof(cDocumentRecord, name) == 2);

/// What the host shows at the cursor during a point request.
struct cPhantom {
    PhantomKind kind = {};
    HostRef rubberBand = 0;
    std::uint8_t reserved[20] = {};
    double scale = 0.0;
    HostRef group = 0;
};
static_assert(sizeof(cPhantom) == 38 && offsetof(cPhantom, rubberBand) == 2 && offsetof(cPhantom, scale) == 26 &&
              offsetof(cPhantom, group) == 34);

struct cCursorRequest;

/// Called for every cursor event of RequestPoint; `moving` is 0 for a click. The result 0 ends the request.
using PointCallback = int(__stdcall*)(int command, double* x, double* y, cCursorRequest* request, cPhantom* phantom,
                                      int moving);
/// The same for RequestPlacement; the angle is in degrees.
using PlacementCallback = int(__stdcall*)(int command, double* x, double* y, double* angle, cCursorRequest* request,
                                          cPhantom* phantom, int moving);

struct cCursorRequest {
    std::uint8_t reserved[16] = {};
    union {
        PointCallback pointCallback = nullptr;
        PlacementCallback placementCallback;
    };
    std::int32_t flag = 0;
    HINSTANCE__* module = nullptr;
};
static_assert(sizeof(cCursorRequest) == 28 && offsetof(cCursorRequest, pointCallback) == 16 &&
              offsetof(cCursorRequest, flag) == 20 && offsetof(cCursorRequest, module) == 24);

/// An item of an ArrayType::UserItems array.
struct cHostArrayItem {
    static constexpr std::int32_t kNumber = 7;
    static constexpr std::int32_t kText = 8;

    /// A text that is too long is cut.
    static cHostArrayItem FromText(std::string_view value)
    {
        cHostArrayItem item;
        item.kind = kText;
        host::SetText(item.text, value);
        return item;
    }

    std::int32_t kind = 0;
    std::uint8_t reserved[6] = {};
    union {
        /// In the ANSI code page.
        char text[255] = {};
        double number;
    };
};
static_assert(sizeof(cHostArrayItem) == 265 && offsetof(cHostArrayItem, text) == 10);

/// An item of the array of a fragment's variables.
struct cInsertionVariable {
    wchar_t name[255] = {};
    double value = 0.0;
    std::uint8_t reserved[510] = {};
};
static_assert(sizeof(cInsertionVariable) == 1028 && offsetof(cInsertionVariable, value) == 510);

/// Where a fragment is inserted.
struct cFragmentPlacement {
    double x = 0.0;
    double y = 0.0;
    double scale = 1.0;
    double angle = 0.0;
};
static_assert(sizeof(cFragmentPlacement) == 32);

/// A specification style of a document.
struct cSpecStyleRecord {
    wchar_t name[255] = {};
    std::int32_t number = 0;
    std::uint8_t reserved[510] = {};
};
static_assert(sizeof(cSpecStyleRecord) == 1024 && offsetof(cSpecStyleRecord, number) == 510);

struct cHostRect {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};
static_assert(sizeof(cHostRect) == 32);

/// The parameter block of an ObjectType::Point.
struct cPointParameters {
    double x = 0.0;
    double y = 0.0;
    std::uint16_t style = 0;
};
static_assert(sizeof(cPointParameters) == 18);

/// The parameter block of an ObjectType::Hatch.
struct cHatchParameters {
    std::uint16_t style = 0;
    double angle = 0.0;
    double step = 0.0;
    std::uint8_t reserved[28] = {};
};
static_assert(sizeof(cHatchParameters) == 46 && offsetof(cHatchParameters, step) == 10);

/// The parameter block of an ObjectType::View.
struct cViewParameters {
    std::uint16_t state = 0;
    double x = 0.0;
    double y = 0.0;
    double scale = 0.0;
    std::uint8_t reserved[140] = {};
};
static_assert(sizeof(cViewParameters) == 166 && offsetof(cViewParameters, scale) == 18);

/// The parameter block of an ObjectType::Layer.
struct cLayerParameters {
    std::uint16_t state = 0;
    std::uint32_t colour = 0;
    /// In the ANSI code page.
    char name[128] = {};
};
static_assert(sizeof(cLayerParameters) == 134 && offsetof(cLayerParameters, name) == 6);

/// The rectangle that DrawStyledFrame draws.
struct cFrameParameters {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    double angle = 0.0;
    std::int32_t style = 0;
};
static_assert(sizeof(cFrameParameters) == 44);

#pragma pack(pop)

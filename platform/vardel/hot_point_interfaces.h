/// The interfaces through which the host drags a library object by its hot points. The library implements them.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <unknwn.h>

#pragma pack(push, 1)

struct cHotPointInfo {
    /// In the macro object's own frame.
    double x = 0.0;
    double y = 0.0;
    std::uint32_t reserved = 0;
    /// A cursor resource of the module; 0 for none.
    std::int32_t cursor = 0;
    HINSTANCE module = nullptr;
};
static_assert(sizeof(cHotPointInfo) == 28 && offsetof(cHotPointInfo, cursor) == 20 &&
              offsetof(cHotPointInfo, module) == 24);

struct cHotPointHint {
    /// Freed by the host.
    BSTR text = nullptr;
    /// A bitmap resource of the module; 0 for none.
    std::int32_t bitmap = 0;
    std::uint32_t reserved[2] = {};
    HINSTANCE module = nullptr;
};
static_assert(sizeof(cHotPointHint) == 20 && offsetof(cHotPointHint, bitmap) == 4 &&
              offsetof(cHotPointHint, module) == 16);

#pragma pack(pop)

inline constexpr IID IID_ILibHPObject = {0x234EBFE0, 0x477B, 0x11D4, {0xA8, 0x40, 0x00, 0x50, 0x4E, 0x05, 0xBD, 0x01}};
inline constexpr IID IID_ILibHPObject1 = {0xC8632527, 0xF69F, 0x4E22, {0x94, 0x14, 0x5F, 0x64, 0x33, 0xC3, 0x3D, 0x07}};

/// Indices count the hot points that the library shows. Methods named after a slot have a meaning only to the host.
struct ILibHPObject : IUnknown {
    virtual BOOL STDMETHODCALLTYPE BeginHotPointDrag(int index) = 0;
    virtual BOOL STDMETHODCALLTYPE EndHotPointDrag(int index, BOOL accept) = 0;
    virtual BOOL STDMETHODCALLTYPE GetHotPointInfo(cHotPointInfo* info, int index) = 0;
    /// The point is in the frame of the macro object that the library drew last: its own, or its rubber band.
    virtual BOOL STDMETHODCALLTYPE MoveHotPoint(const double point[2], int index) = 0;
    virtual BOOL STDMETHODCALLTYPE ObjectSlot7(int, int) = 0;
    virtual int STDMETHODCALLTYPE ObjectSlot8() = 0;
    virtual BOOL STDMETHODCALLTYPE ObjectSlot9(int) = 0;
};

struct ILibHPObject1 : IUnknown {
    virtual BOOL STDMETHODCALLTYPE GetHotPointHint(cHotPointHint* hint, int index) = 0;
    /// The text to show at the cursor during a drag, freed by the host; null for none.
    virtual BSTR STDMETHODCALLTYPE GetDragText(int index) = 0;
    virtual int STDMETHODCALLTYPE HintSlot5(int) = 0;
    virtual int STDMETHODCALLTYPE HintSlot6(int) = 0;
    virtual BOOL STDMETHODCALLTYPE HintSlot7(int) = 0;
    virtual BOOL STDMETHODCALLTYPE HintSlot8(int) = 0;
};

namespace host {

/// The arguments `kind` and `what` with which the host asks LibObjInterfaceEntry for an ILibHPObject.
constexpr int kLibraryObjectInterface = 1;
constexpr int kHotPointInterface = 1;

} // namespace host

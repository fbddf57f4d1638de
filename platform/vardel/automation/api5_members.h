#pragma once

#include "platform/vardel/automation/interface_id.h"

#include <oaidl.h>

/// The numbers of the host's API 5: each object's identifier and the dispatch identifiers of its members.
namespace api5 {

/// What the root's CreateParam makes.
constexpr short kItemParam = 108;
constexpr short kUserParam = 112;

/// Types of dynamic array: the texts of a command's parameters, and items of any type.
constexpr long kTextArray = 4;
constexpr long kItemArray = 23;

/// The index at which AddItem appends.
constexpr long kAppend = -1;

namespace root {
constexpr IID kIid = MakeIid("E36BC97C-39D6-4402-9C25-C7008A217E02");
enum : DISPID {
    kGetActiveDocument3D = 3,
    kCreateDocument2D = 4,
    kGetActiveDocument2D = 5,
    kCreateIterator = 7,
    kCreateParam = 9,
    kCreateDynamicArray = 39,
    kGetAttributeApi = 43,
    kGetCommandParam = 102,
    kGetApplication7 = 103,
};
} // namespace root

namespace document2d {
constexpr IID kIid = MakeIid("AF4E160D-5C89-4F21-B0F2-D53397BDAF78");
enum : DISPID {
    kSetCurrentLayer = 20,
    kGetLayer = 22,
    kExistObject = 87,
    kGetObjectParam = 137,
    kOpen = 149,
    kClose = 151,
    kExportRaster = 190,
    kCreateRasterParam = 191,
};
} // namespace document2d

namespace raster {
constexpr IID kIid = MakeIid("1A91A8AB-AF8C-4EE3-86D4-0A9C00123195");
enum : DISPID { kFormat = 1, kColorDepth = 2, kScale = 5, kColorSource = 6, kThinLines = 7 };
constexpr short kPngFormat = 3;
constexpr short kObjectColors = 3;
} // namespace raster

namespace document3d {
constexpr IID kIid = MakeIid("111CEFE1-A0A7-11D6-95CE-00C0262D30E3");
enum : DISPID { kReference = 39, kGetPart = 42 };
} // namespace document3d

namespace part {
constexpr IID kIid = MakeIid("A174F872-C800-409E-9FB2-FF5B89D8B4B8");
enum : DISPID { kGetEntity = 7 };
/// The entity that turns a model into the position in which it is pictured.
constexpr long kTurnEntity = 7;
} // namespace part

namespace entity {
constexpr IID kIid = MakeIid("BF65B990-C2DC-4A12-9EB7-3E868608AF47");
enum : DISPID { kApply = 4 };
} // namespace entity

namespace item {
enum : DISPID { kText = 2, kInteger = 4, kReal = 7, kInit = 11 };
}

namespace user {
enum : DISPID { kGetUserArray = 4, kSetUserArray = 5, kInit = 6, kValue = 7 };
}

namespace array {
enum : DISPID { kClear = 3, kGetType = 4, kAddItem = 7, kGetItem = 8, kSetItem = 9 };
}

namespace iterator {
enum : DISPID { kCreate = 2, kMoveNext = 3, kCreateAttrIterator = 4, kMoveNextAttr = 5, kDelete = 9 };
}

namespace attributes {
enum : DISPID { kReadAttrRow = 10, kGetAttrType = 16 };
}

} // namespace api5

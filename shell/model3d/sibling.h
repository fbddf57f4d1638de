/// The libraries of steel structures, which add objects of their own to an assembly.
#pragma once

#include "platform/framework/text.h"
#include "platform/vardel/api3d/interfaces.h"
#include "platform/vardel/constants.h"

#include <vector>

inline constexpr wchar_t kFirstSibling[] = L"girder_km.vlx";
inline constexpr wchar_t kSecondSibling[] = L"girder.vlx";

/// A sibling library and the texts by which it names its objects in the sheet.
struct cSibling {
    /// Null unless the host has loaded it: we never do.
    HMODULE module = nullptr;
    std::vector<CString> texts;
};

cSibling AskSibling(const wchar_t* fileName);

/// Has the sibling build the objects whose texts are not empty. With a copy folder their part files go there.
void BuildSiblingObjects3D(const cSibling& sibling, HostRef sheet, Document3D& assembly, const CString& copyFolder);

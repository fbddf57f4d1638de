#pragma once

#include <string>

#include "platform/framework/ui/window_ref.h"

namespace standin {

/// The class of windows that have no behaviour but that of the CWnd which takes them over.
const wchar_t* PlainWindowClass();

/// The font of the host's own texts.
HFONT InterfaceFont();

/// A visible child in that font, of no size yet.
WindowRef AddControl(HWND parent, const wchar_t* className, DWORD style, const std::wstring& text = {}, int id = 0);

} // namespace standin

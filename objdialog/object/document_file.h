#pragma once

#include "platform/framework/text.h"

/// A base names the files of its descriptions and pictures, and bases come from anywhere. These tests keep a base from
/// starting a program that way.

/// Whether the shell would, or might, run the file of this name instead of showing it.
bool MayRunCode(std::wstring_view path);

/// Whether the file exists and may be handed to the shell.
bool IsHarmlessDocument(const CString& path);

/// The files around a conversion: what a test puts into its copy of the stage, and what the converter leaves in C:\BC.
#pragma once

#include "platform/framework/text.h"

#include <cstdint>
#include <vector>

using Lines = std::vector<CString>;

CString InStage(std::wstring_view path);
CString InWorkFolder(std::wstring_view name);

/// Leaves an empty work folder and no log.
void ResetRootFolder();
/// The lines of the one log file; none when there is no log.
Lines ReadLog();
/// The names in the work folder, sorted.
Lines ListWorkFolder();

std::string ReadBytes(const CString& path);
/// Makes the folders too.
void WriteBytes(const CString& path, std::string_view bytes);

/// Writes libs\<id>\<id>.edb and its fragment library into the stage, and enters the base into the catalog under
/// `owner`. `sections` follow the base's [ID]. Gives the library's path.
CString AddBase(const CString& id, std::wstring_view sections, std::string_view fragments,
                const wchar_t* owner = L"plotix.vlx");

/// A library with one fragment, "Box": a rectangle of 200 by 100.
inline constexpr char kBoxLibrary[] = "fragment \"Box\"\nrect 0, 0, 200, 100\n";

/// A PNG file's pixels, row by row, as 0xRRGGBB; no pixels when it does not load.
struct Picture {
    explicit Picture(const CString& path);

    std::uint32_t At(int x, int y) const { return pixels.at(y * width + x); }
    /// How many pixels are not white.
    int Ink() const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

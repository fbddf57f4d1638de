/*
 * Prepares the folders that a conversion reads and writes, and reads back what it left. Inputs go
 * under the stage through InStage, while results are looked up in the work folder. ResetRootFolder
 * has to run before a conversion, or ReadLog and ListWorkFolder may report an earlier one.
 */
#include "tests/support/converter/converter_files.h"

#include "converter/services/folders.h"
#include "converter/services/log.h"
#include "objmodel/text/text_utils.h"
#include "standin/host/steering.h"
#include "tests/support/temp_folder.h"

#include <gdiplus.h>

#include <fstream>

namespace fs = std::filesystem;

CString InStage(std::wstring_view path)
{
    return CString(standin::StageFolder()) + L'\\' + path;
}

CString InWorkFolder(std::wstring_view name)
{
    return CString(kWorkFolder) + name;
}

void ResetRootFolder()
{
    // The log goes first, because Windows may refuse to delete a file that is still open.
    CLog::DeleteInstance();
    fs::remove_all(kRootFolder);
    fs::create_directories(kWorkFolder);
}

Lines ReadLog()
{
    for (const auto& entry : fs::directory_iterator(kRootFolder)) {
        if (entry.path().extension() == L".log")
            return SplitString(ReadTextFile(entry.path().wstring()), L"\n");
    }
    return {};
}

Lines ListWorkFolder()
{
    Lines names;
    for (const auto& entry : fs::directory_iterator(kWorkFolder))
        names.push_back(entry.path().filename().wstring());
    std::ranges::sort(names);
    return names;
}

std::string ReadBytes(const CString& path)
{
    // A missing file gives an empty string, just as an empty file does.
    std::ifstream file(fs::path(path.GetString()), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const CString& path, std::string_view bytes)
{
    const fs::path file(path.GetString());
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed and complete when the function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

CString AddBase(const CString& id, std::wstring_view sections, std::string_view fragments, const wchar_t* owner)
{
    // For an id of X the stem is libs\X\X, and the description and the library differ only in
    // their extension.
    const CString stem = InStage(L"libs\\" + id + L'\\' + id);
    WriteTextFile(stem + L".edb",
                  L"[ID]\nBASE_ID=" + id + L"\nBASE_NAME=База " + id + L"\nBASE_TYPE=Проба\n[END]\n" + sections);
    WriteBytes(stem + L".vgl", fragments);
    WritePrivateProfileStringW(L"Catalogs", id.GetString(), owner, InStage(L"product\\PXObjects.ini").GetString());
    return stem + L".vgl";
}

Picture::Picture(const CString& path)
{
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    // The bitmap lives only inside this if, because GDI+ objects must be gone before
    // GdiplusShutdown.
    if (Gdiplus::Bitmap bitmap(path.GetString()); bitmap.GetLastStatus() == Gdiplus::Ok) {
        width = bitmap.GetWidth();
        height = bitmap.GetHeight();
        // Goes row by row, in the order At expects: with a width of 200, i = 450 is x = 50, y = 2.
        for (int i = 0; i < width * height; ++i) {
            Gdiplus::Color colour;
            bitmap.GetPixel(i % width, i / width, &colour);
            pixels.push_back(colour.GetValue() & 0xFFFFFF);
        }
    }
    Gdiplus::GdiplusShutdown(token);
}

int Picture::Ink() const
{
    // Alpha was masked off, so a transparent black pixel counts as ink.
    return std::ranges::count_if(pixels, [](std::uint32_t pixel) { return pixel != 0xFFFFFF; });
}

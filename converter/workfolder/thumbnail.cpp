/*
 * Asks the Windows shell for a file's picture: the desktop folder resolves the folder's path, that
 * folder resolves the file name, and the resulting item yields an image extractor. A failure at
 * one of these steps comes back as a null result instead of an exception, so the callers only test
 * for null.
 */
#include "converter/workfolder/thumbnail.h"

#include "converter/workfolder/png_image.h"
#include "platform/framework/com_scope.h"
#include "platform/vardel/automation/com_ptr.h"

#include <shlobj.h>

namespace {

using ItemId = std::unique_ptr<ITEMIDLIST, HandleDeleter<CoTaskMemFree>>;

ItemId ParseName(IShellFolder& parent, const CString& name)
{
    // ParseDisplayName takes a pointer to writable text, so it gets a copy.
    std::wstring writable(name);
    ITEMIDLIST* item = nullptr;
    const HRESULT result = parent.ParseDisplayName(nullptr, nullptr, writable.data(), nullptr, &item, nullptr);
    return ItemId(SUCCEEDED(result) ? item : nullptr);
}

ComPtr<IShellFolder> OpenShellFolder(const CString& path)
{
    ComPtr<IShellFolder> desktop;
    ComPtr<IShellFolder> folder;
    if (FAILED(::SHGetDesktopFolder(desktop.Put())))
        return nullptr;
    // The desktop is the root of the shell's namespace, so it can parse a full path.
    const ItemId id = ParseName(*desktop.Raw(), path);
    if (!id || FAILED(desktop->BindToObject(id.get(), nullptr, IID_IShellFolder, folder.PutVoid())))
        return nullptr;
    return folder;
}

ComPtr<IExtractImage> GetImageExtractor(const CString& folderPath, const CString& fileName)
{
    const ComPtr<IShellFolder> folder = OpenShellFolder(folderPath);
    const ItemId file = folder ? ParseName(*folder.Raw(), fileName) : nullptr;
    const ITEMIDLIST* files[] = {file.get()};
    ComPtr<IExtractImage> extractor;
    // A missing folder also leaves `file` null, so the test of `file` keeps a null folder from
    // being used.
    if (!file || FAILED(folder->GetUIObjectOf(nullptr, 1, files, IID_IExtractImage, nullptr, extractor.PutVoid())))
        return nullptr;
    return extractor;
}

} // namespace

CBitmap MakeShellThumbnail(const CString& folder, const CString& fileName, int size)
{
    constexpr DWORD kColourDepth = 16;

    // Declared before the extractor, so that it is destroyed after it.
    const cComScope com;
    const ComPtr<IExtractImage> extractor = GetImageExtractor(folder, fileName);
    if (!extractor)
        return nullptr;

    wchar_t location[MAX_PATH] = {};
    DWORD priority = 0;
    DWORD flags = IEIFLAG_ASPECT | IEIFLAG_QUALITY;
    const SIZE extent{size, size};
    // The shell requires this call before Extract, as it passes on the size and colour depth; the
    // location itself is not used.
    const HRESULT located = extractor->GetLocation(location, MAX_PATH, &priority, &extent, kColourDepth, &flags);
    HBITMAP bitmap = nullptr;
    // E_PENDING is a failure code too, but here it does not rule out a picture, so Extract is
    // still called.
    if ((FAILED(located) && located != E_PENDING) || FAILED(extractor->Extract(&bitmap)))
        return nullptr;
    // The returned object takes over the bitmap handle that Extract made.
    return CBitmap(bitmap);
}

bool MakeImageThumbnail(const CString& folder, const CString& fileName, const CString& pngName, int size)
{
    const CBitmap bitmap = MakeShellThumbnail(folder, fileName, size);
    return bitmap && SaveBitmapAsPng(bitmap.get(), folder + pngName);
}

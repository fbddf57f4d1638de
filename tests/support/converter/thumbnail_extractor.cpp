#include "tests/support/converter/thumbnail_extractor.h"

#include "platform/framework/format.h"
#include "platform/vardel/automation/com_ptr.h"

#include <shlobj.h>

namespace {

constexpr CLSID kClass = MakeIid("5B1F0C52-7E0D-4B6A-9A43-0D6E1C7A2F10");
const CString kClassText = L"{5B1F0C52-7E0D-4B6A-9A43-0D6E1C7A2F10}";
const CString kImageHandlerKey = L"\\ShellEx\\{BB2E617C-0920-11D1-9A0B-00C04FC2D6C1}";

/// The one instance is its own factory, and is never deleted.
class Extractor final : public IClassFactory, public IPersistFile, public IExtractImage {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_IClassFactory)
            *object = static_cast<IClassFactory*>(this);
        else if (iid == IID_IPersistFile)
            *object = static_cast<IPersistFile*>(this);
        else
            *object = iid == IID_IExtractImage ? static_cast<IExtractImage*>(this) : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override { return QueryInterface(iid, object); }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

    STDMETHODIMP Load(LPCOLESTR file, DWORD) override
    {
        request = file;
        return S_OK;
    }
    STDMETHODIMP GetClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP IsDirty() override { return S_FALSE; }
    STDMETHODIMP Save(LPCOLESTR, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP SaveCompleted(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetCurFile(LPOLESTR*) override { return E_NOTIMPL; }

    STDMETHODIMP GetLocation(LPWSTR, DWORD, DWORD*, const SIZE* size, DWORD depth, DWORD* flags) override
    {
        m_size = *size;
        request += Format(L" %dx%d %d %d", size->cx, size->cy, depth, *flags);
        return E_PENDING;
    }
    STDMETHODIMP Extract(HBITMAP* bitmap) override
    {
        BITMAPINFO format{};
        format.bmiHeader = {sizeof format.bmiHeader, m_size.cx, m_size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* pixels = nullptr;
        *bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
        std::fill_n(static_cast<std::uint32_t*>(pixels), m_size.cx * m_size.cy, ThumbnailExtractor::kColour);
        return S_OK;
    }

    CString request;

private:
    SIZE m_size{};
};

Extractor g_extractor;

void SetClassesKey(const CString& key, const CString& value)
{
    ThrowIfFailed(HRESULT_FROM_WIN32(RegSetValueW(HKEY_CLASSES_ROOT, key.GetString(), REG_SZ, value.GetString(), 0)));
}

} // namespace

ThumbnailExtractor::ThumbnailExtractor(const CString& extension) : m_extension(extension)
{
    ThrowIfFailed(CoRegisterClassObject(kClass, static_cast<IClassFactory*>(&g_extractor), CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &m_registration));
    // The shell wants the class to have a server's key, though COM then finds the factory in this process.
    SetClassesKey(L"CLSID\\" + kClassText + L"\\InprocServer32", L"none.dll");
    SetClassesKey(extension + kImageHandlerKey, kClassText);
}

ThumbnailExtractor::~ThumbnailExtractor()
{
    RegDeleteTreeW(HKEY_CLASSES_ROOT, m_extension.GetString());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, (L"CLSID\\" + kClassText).GetString());
    CoRevokeClassObject(m_registration);
}

CString ThumbnailExtractor::LastRequest() const
{
    return g_extractor.request;
}

#pragma once

#include "platform/vardel/automation/com_ptr.h"
#include "platform/vardel/automation/unused_slots.h"

/// The host's API 7: COM interfaces called through their tables, whose entries 0 to 6 are those of IDispatch.
namespace api7 {

struct IChecksum;
struct IPropertyManager;

struct IDocument : IDispatch {
    static constexpr IID kIid = MakeIid("096E62B3-7184-4998-9925-74BB710D8D8E");
};

/// A sheet or a fragment.
struct IDocument2D : IDispatch {
    static constexpr IID kIid = MakeIid("E19CE626-DF9C-48C4-A83D-3E3BC7F0DACA");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30)
    /// True while the document takes no library command.
    virtual HRESULT STDMETHODCALLTYPE IsLocked(VARIANT_BOOL* locked) = 0;
};

struct IApplication : IDispatch {
    static constexpr IID kIid = MakeIid("6A2EFAF7-8254-45A5-9DC8-2213F16AF5D7");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12, 13, 14)
    virtual HRESULT STDMETHODCALLTYPE GetPropertyManager(IPropertyManager** manager) = 0;
    VARDEL_UNUSED_SLOTS(16, 17, 18)
    /// Null when no document is open.
    virtual HRESULT STDMETHODCALLTYPE GetActiveDocument(IDispatch** document) = 0;
    VARDEL_UNUSED_SLOTS(20, 21, 22, 23, 24)
    /// 1 while a library reads a fragment, 0 afterwards.
    virtual HRESULT STDMETHODCALLTYPE SetQuiet(long quiet) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetChecksum(IChecksum** checksum) = 0;
};

/// The application object from the host's vapi7.dll; null when the library, its factory or the interface is missing.
ComPtr<IApplication> LoadApplication();

/// Whether the active document is a 2D document that takes no library command.
bool IsActiveDocumentLocked(const ComPtr<IApplication>& application);

/// Keeps the application quiet while a fragment is loaded or inserted. Does nothing without an application.
class QuietScope {
public:
    explicit QuietScope(IApplication* application);
    ~QuietScope();
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    ComPtr<IApplication> m_application;
};

} // namespace api7

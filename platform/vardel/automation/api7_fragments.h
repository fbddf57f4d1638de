#pragma once

#include "platform/vardel/automation/com_ptr.h"

namespace api7 {

/// A fragment of a fragment library, opened as a document of its own.
struct IFragmentDocument : IDispatch {
    static constexpr IID kIid = MakeIid("5C6E318D-BD6E-4AFA-8A13-977EAA0845EF");

    /// The document as the 2D API knows it.
    virtual HRESULT STDMETHODCALLTYPE GetReference(long* reference) = 0;
    /// With HostFlag(true), makes it the current document of the 2D API.
    virtual HRESULT STDMETHODCALLTYPE SetActive(long active) = 0;
    virtual HRESULT STDMETHODCALLTYPE SaveAs(BSTR path) = 0;
    virtual HRESULT STDMETHODCALLTYPE Close() = 0;
};

struct IFragment : IDispatch {
    static constexpr IID kIid = MakeIid("66907239-09BA-4456-AC9A-318804099628");

    /// Null when it cannot be opened.
    virtual HRESULT STDMETHODCALLTYPE Open(IFragmentDocument** document) = 0;
};

/// Answered by a 2D document.
struct IFragmentLookup : IDispatch {
    static constexpr IID kIid = MakeIid("B43FA13A-9488-422C-A9F3-D279FDA296BB");

    /// `path` is the library's path, "|" and the fragment's name in it; `embed` is a HostFlag. Null when there is no
    /// such fragment.
    virtual HRESULT STDMETHODCALLTYPE Find(BSTR path, long embed, BSTR localName, IFragment** fragment) = 0;
};

/// Digests the content of a document.
struct IChecksum : IDispatch {
    static constexpr IID kIid = MakeIid("2AA9F713-2328-4E8F-B996-9DFDABC67DC9");

    /// Adds a value to what the next Compute digests.
    virtual HRESULT STDMETHODCALLTYPE Add(VARIANT value) = 0;
    /// `withContent` is a HostFlag.
    virtual HRESULT STDMETHODCALLTYPE Compute(long object, long document, long withContent) = 0;
    /// The result of the last Compute.
    virtual HRESULT STDMETHODCALLTYPE GetText(BSTR* text) = 0;
};

} // namespace api7

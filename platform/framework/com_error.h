#pragma once

#include <windows.h>

#include <stdexcept>

/// A COM or automation call that answered with a failure.
class ComError : public std::runtime_error {
public:
    explicit ComError(HRESULT result, const IID& iid = GUID{});

    HRESULT Result() const { return m_result; }
    /// The interface that was called; all zeros when it is not known.
    const IID& Interface() const { return m_iid; }

private:
    HRESULT m_result;
    IID m_iid;
};

inline void ThrowIfFailed(HRESULT result, const IID& iid = GUID{})
{
    if (FAILED(result))
        throw ComError(result, iid);
}

#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

/// A flag as the host's automation takes it: the integer 1 or 0. A boolean's true would reach it as -1.
constexpr long HostFlag(bool on)
{
    return on ? 1 : 0;
}

/// Owns a BSTR. A null BSTR is the empty text.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text);
    Bstr(Bstr&& other) noexcept : m_text(other.Detach()) {}
    Bstr& operator=(Bstr&& other) noexcept
    {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~Bstr() { SysFreeString(m_text); }

    static std::wstring_view View(BSTR text) { return {text ? text : L"", SysStringLen(text)}; }
    std::wstring_view View() const { return View(m_text); }
    operator BSTR() const { return m_text; }

    /// Frees the text and gives the address that an out parameter fills.
    BSTR* Put();
    BSTR Detach() { return std::exchange(m_text, nullptr); }

private:
    BSTR m_text = nullptr;
};

/// Owns a VARIANT, and can be passed wherever one is read.
class ComVariant : public VARIANT {
public:
    ComVariant() : VARIANT{} {}
    ComVariant(bool value);
    ComVariant(short value);
    ComVariant(int value) : ComVariant(static_cast<long>(value)) {}
    ComVariant(long value);
    ComVariant(float value);
    ComVariant(double value);
    ComVariant(std::wstring_view text);
    ComVariant(const wchar_t* text) : ComVariant(std::wstring_view(text)) {}
    ComVariant(IDispatch* object);
    /// An out parameter.
    ComVariant(double* result);
    explicit ComVariant(const VARIANT& other);
    ComVariant(const ComVariant& other) : ComVariant(static_cast<const VARIANT&>(other)) {}
    ComVariant(ComVariant&& other) noexcept : VARIANT(other.Detach()) {}
    ComVariant& operator=(ComVariant other) noexcept;
    ~ComVariant() { VariantClear(this); }

    /// A one-dimensional array of bytes.
    static ComVariant FromBytes(std::span<const std::uint8_t> bytes);

    /// The value converted by the automation rules, with the period as decimal mark; a ComError when it cannot be.
    bool AsBool() const;
    long AsLong() const;
    double AsDouble() const;
    Bstr AsText() const;
    /// The object held, still owned by this value; null when it holds none.
    IDispatch* AsObject() const;
    /// The content of a one-dimensional array of bytes; nothing for any other value.
    std::optional<std::vector<std::uint8_t>> AsBytes() const;

    /// Clears the value and gives the address that an out parameter fills.
    VARIANT* Put();
    VARIANT Detach();

private:
    ComVariant ConvertedTo(VARTYPE type) const;
};

static_assert(sizeof(ComVariant) == sizeof(VARIANT), "an array of ComVariant is passed as an array of VARIANT");

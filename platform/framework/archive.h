#pragma once

#include "platform/framework/exception.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// A stream that ends too soon, or whose lengths or counts run past its end.
class CArchiveException : public CException {
public:
    CString GetText() const override { return L"Данные повреждены"; }
};

/// The framework's serialisation in memory: little-endian values without padding, and texts behind their length.
/// An archive either stores, into bytes of its own, or loads, from bytes that it borrows. Every byte it loads is taken
/// as hostile: it throws CArchiveException rather than read past the end or allocate more than the stream can fill.
class CArchive {
public:
    /// A storing archive.
    CArchive() = default;
    /// A loading archive.
    explicit CArchive(std::span<const std::uint8_t> bytes) : m_loading(true), m_rest(bytes) {}
    CArchive(const void* bytes, std::size_t size) : CArchive(std::span(static_cast<const std::uint8_t*>(bytes), size))
    {
    }

    bool IsStoring() const { return !m_loading; }
    bool IsLoading() const { return m_loading; }

    /// What has been stored so far.
    const std::vector<std::uint8_t>& GetBytes() const { return m_stored; }
    /// How much is still to be loaded.
    std::size_t GetBytesLeft() const { return m_rest.size(); }

    CArchive& operator<<(bool value) { return WriteValue<std::uint8_t>(value); }
    CArchive& operator<<(std::uint8_t value) { return WriteValue(value); }
    CArchive& operator<<(std::uint16_t value) { return WriteValue(value); }
    CArchive& operator<<(std::int32_t value) { return WriteValue(value); }
    CArchive& operator<<(std::uint32_t value) { return WriteValue(value); }
    CArchive& operator<<(double value) { return WriteValue(value); }
    CArchive& operator<<(const CString& text);
    /// A literal would otherwise be stored as a bool.
    CArchive& operator<<(const wchar_t* text) { return *this << CString(text); }

    CArchive& operator>>(bool& value) { return Assign(value, ReadValue<std::uint8_t>() != 0); }
    CArchive& operator>>(std::int32_t& value) { return Assign(value, ReadValue<std::int32_t>()); }
    CArchive& operator>>(std::uint32_t& value) { return Assign(value, ReadValue<std::uint32_t>()); }
    CArchive& operator>>(double& value) { return Assign(value, ReadValue<double>()); }
    /// Also takes the older form of a text, in the ANSI code page.
    CArchive& operator>>(CString& text);

    /// Loads one value of any type that has an operator>>.
    template <class T>
    T Read()
    {
        T value{};
        *this >> value;
        return value;
    }

    /// The 32-bit count before a list.
    void WriteCount(std::size_t count) { WriteValue(static_cast<std::uint32_t>(count)); }
    /// Loads a count, and makes sure that the stream has room for that many items of at least minItemSize bytes.
    std::size_t ReadCount(std::size_t minItemSize);

private:
    void WriteLength(std::size_t length);
    std::span<const std::uint8_t> Take(std::uint64_t size);

    template <class T>
    CArchive& WriteValue(T value)
    {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        Write({bytes, sizeof value});
        return *this;
    }
    void Write(std::span<const std::uint8_t> bytes);

    template <class T>
    T ReadValue()
    {
        T value;
        std::ranges::copy(Take(sizeof value), reinterpret_cast<std::uint8_t*>(&value));
        return value;
    }

    template <class T>
    CArchive& Assign(T& target, T value)
    {
        target = value;
        return *this;
    }

    bool m_loading = false;
    std::span<const std::uint8_t> m_rest;
    std::vector<std::uint8_t> m_stored;
};

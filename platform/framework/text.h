#pragma once

#include <algorithm>
#include <compare>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <utility>

/// The framework's text: an immutable, counted buffer behind one pointer, so that a copy costs nothing and a text can
/// pass between libraries. The buffer comes from the C heap that all modules share and the empty text has none, so a
/// text outlives the library that made it. The count is not atomic: everything runs on the host's one thread.
///
/// Positions are ints; a search that finds nothing gives -1, and a range is cut to what the text has.
template <class Char>
class CStringT {
public:
    using View = std::basic_string_view<Char>;

    CStringT() = default;
    CStringT(const Char* text) : CStringT(text ? View(text) : View()) {}
    CStringT(const std::basic_string<Char>& text) : CStringT(View(text)) {}
    CStringT(View text) : CStringT(text, View()) {}
    CStringT(const CStringT& other) noexcept : m_chars(other.m_chars)
    {
        if (m_chars)
            ++GetHeader()->references;
    }
    CStringT(CStringT&& other) noexcept : m_chars(std::exchange(other.m_chars, nullptr)) {}
    ~CStringT() { Empty(); }

    CStringT& operator=(CStringT other) noexcept
    {
        std::swap(m_chars, other.m_chars);
        return *this;
    }

    int GetLength() const { return m_chars ? GetHeader()->length : 0; }
    bool IsEmpty() const { return !m_chars; }
    /// Terminated, and never null.
    const Char* GetString() const
    {
        static constexpr Char kEmpty[1] = {};
        return m_chars ? m_chars : kEmpty;
    }
    View GetView() const { return View(GetString(), GetLength()); }
    operator View() const { return GetView(); }

    /// 0 outside the text.
    Char operator[](int index) const { return index >= 0 && index < GetLength() ? m_chars[index] : Char(); }
    const Char* begin() const { return GetString(); }
    const Char* end() const { return GetString() + GetLength(); }

    int Find(Char wanted, int start = 0) const { return ToIndex(GetView().find(wanted, Clamp(start))); }
    int Find(View wanted, int start = 0) const { return ToIndex(GetView().find(wanted, Clamp(start))); }
    int ReverseFind(Char wanted) const { return ToIndex(GetView().rfind(wanted)); }
    bool StartsWith(View start) const { return GetView().starts_with(start); }
    bool EndsWith(View end) const { return GetView().ends_with(end); }

    CStringT Left(int count) const { return GetView().substr(0, Clamp(count)); }
    CStringT Right(int count) const { return GetView().substr(GetLength() - Clamp(count)); }
    CStringT Mid(int start) const { return GetView().substr(Clamp(start)); }
    CStringT Mid(int start, int count) const { return GetView().substr(Clamp(start), Clamp(count)); }

    void Empty() noexcept
    {
        if (m_chars && --GetHeader()->references == 0)
            Free(GetHeader());
        m_chars = nullptr;
    }

    /// Replaces every occurrence, without looking again at what it put in, and says how many there were.
    int Replace(View from, View to)
    {
        if (from.empty())
            return 0;
        std::basic_string<Char> result;
        View rest = GetView();
        int count = 0;
        for (std::size_t at; (at = rest.find(from)) != View::npos; ++count) {
            result.append(rest.substr(0, at)).append(to);
            rest.remove_prefix(at + from.size());
        }
        if (count > 0)
            *this = CStringT(result, rest);
        return count;
    }
    int Replace(Char from, Char to) { return Replace(View(&from, 1), View(&to, 1)); }
    int Remove(Char unwanted) { return Replace(View(&unwanted, 1), View()); }

    CStringT& operator+=(View more) { return *this = CStringT(GetView(), more); }
    CStringT& operator+=(Char more) { return *this += View(&more, 1); }

    friend CStringT operator+(const CStringT& left, const CStringT& right) { return CStringT(left, right); }
    friend CStringT operator+(const CStringT& left, Char right) { return CStringT(left, View(&right, 1)); }

    /// Texts compare by code units.
    friend bool operator==(const CStringT& left, View right) { return left.GetView() == right; }
    friend auto operator<=>(const CStringT& left, View right) { return left.GetView() <=> right; }
    bool operator==(const CStringT& other) const { return GetView() == other.GetView(); }
    auto operator<=>(const CStringT& other) const { return GetView() <=> other.GetView(); }
    bool operator==(const Char* other) const { return GetView() == View(other); }
    auto operator<=>(const Char* other) const { return GetView() <=> View(other); }
    bool operator==(const std::basic_string<Char>& other) const { return GetView() == View(other); }

private:
    /// Stands right before the characters.
    struct Header {
        int references;
        int length;
    };

    CStringT(View first, View second)
    {
        const std::size_t length = first.size() + second.size();
        if (length == 0)
            return;
        constexpr std::size_t kMaxLength = 0x3FFFFFF0;
        void* block = length <= kMaxLength ? std::malloc(sizeof(Header) + (length + 1) * sizeof(Char)) : nullptr;
        if (!block)
            throw std::bad_alloc();
        m_chars = reinterpret_cast<Char*>(new (block) Header{1, static_cast<int>(length)} + 1);
        *std::copy(second.begin(), second.end(), std::copy(first.begin(), first.end(), m_chars)) = Char();
    }

    // Out of line, since the compiler cannot follow the count and would warn of a use after it.
    [[gnu::noinline]] static void Free(Header* header) noexcept { std::free(header); }

    Header* GetHeader() const { return reinterpret_cast<Header*>(m_chars) - 1; }
    std::size_t Clamp(int position) const { return std::clamp(position, 0, GetLength()); }
    static int ToIndex(std::size_t position) { return position == View::npos ? -1 : static_cast<int>(position); }

    Char* m_chars = nullptr;
};

/// UTF-16 code units, one to a wchar_t.
using CString = CStringT<wchar_t>;
/// Bytes of the system's ANSI code page.
using CStringA = CStringT<char>;

static_assert(sizeof(CString) == sizeof(void*) && sizeof(CStringA) == sizeof(void*));

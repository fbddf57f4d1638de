/*
 * Reads and operates a property list through keys and its window text, which describes just the
 * selected row. Select goes to the first row and moves down until the caption fits; reading a
 * value, typing, toggling and pressing the button all start from there. The end of the list shows
 * itself by a key that leaves the text unchanged.
 */
#include "standin/driver/property_list.h"

#include "standin/driver/play.h"

#include <algorithm>

namespace driver {
namespace {

/// The list announces its selected row as "name<Tab>value<Tab>position/count".
struct Announcement {
    explicit Announcement(const Window& list) : text(list.Text()) {}

    // For "Width<Tab>5<Tab>2/7" the name ends at index 5 and the value is the one character from
    // index 6 up to the last tab at 7.
    std::wstring Name() const { return text.substr(0, text.find(L'\t')); }
    std::wstring Value() const
    {
        const size_t start = text.find(L'\t') + 1;
        return text.substr(start, text.rfind(L'\t') - start);
    }

    std::wstring text;
};

/// False when the selection stayed where it was.
bool Move(const Window& list, UINT key)
{
    // The position in the text tells even neighbours with equal names and values apart, so an
    // equal text means that no row was left.
    const std::wstring before = list.Text();
    ::SendMessageW(list.Handle(), WM_KEYDOWN, key, 1);
    return list.Text() != before;
}

} // namespace

PropertyList::PropertyList(const Window& dialog) : m_list(dialog.ItemOfClass(L"PlotixPropList")) {}

Texts PropertyList::Rows() const
{
    Texts rows;
    Move(m_list, VK_HOME);
    for (bool more = !m_list.Text().empty(); more; more = Move(m_list, VK_DOWN))
        rows.push_back(Announcement(m_list).Name());
    return rows;
}

std::wstring PropertyList::Value(const std::wstring& row) const
{
    Select(row);
    return Announcement(m_list).Value();
}

void PropertyList::Select(const std::wstring& row, int occurrence) const
{
    Move(m_list, VK_HOME);
    // `occurrence` is counted down on matching rows only: with 1, the first match is passed over
    // and the second ends the loop.
    while (Announcement(m_list).Name() != row || occurrence-- > 0) {
        if (!Move(m_list, VK_DOWN))
            throw Failure(L"no row \"" + row + L"\" in the property list");
    }
    Settle();
}

void PropertyList::Enter(const std::wstring& row, const std::wstring& text) const
{
    Select(row);
    m_list.PressKey(VK_F2);
    m_list.ItemOfClass(L"Edit").ReplaceText(text);
    m_list.PressKey(VK_RETURN);
}

void PropertyList::Toggle(const std::wstring& row, int occurrence) const
{
    Select(row, occurrence);
    m_list.Type(L" ");
}

void PropertyList::PickOption(const std::wstring& row, const std::wstring& option) const
{
    PressButton(row);
    const Window options = m_list.ItemOfClass(L"ComboBox");
    const Texts items = options.Items();
    const auto found = std::ranges::find(items, option);
    // CB_SETCURSEL does not notify the parent, so the Enter that follows has to confirm the
    // choice.
    if (found == items.end())
        throw Failure(L"no option \"" + option + L"\" for \"" + row + L'"');
    ::SendMessageW(options.Handle(), CB_SETCURSEL, found - items.begin(), 0);
    options.PressKey(VK_RETURN);
}

void PropertyList::PressButton(const std::wstring& row) const
{
    Select(row);
    // The key is posted so that whatever it opens runs in the program's message loop. Sent from
    // the script, a modal window would hold the script's own fiber.
    m_list.Focus();
    ::PostMessageW(m_list.Handle(), WM_KEYDOWN, VK_F4, 1);
    Settle();
}

} // namespace driver

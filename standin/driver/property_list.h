#pragma once

#include "standin/driver/window.h"

namespace driver {

/// The property list of a dialog, handled with the keyboard. Rows are named by their captions.
class PropertyList {
public:
    explicit PropertyList(const Window& dialog);

    const Window& List() const { return m_list; }

    /// The captions of all rows that are not folded away, groups included.
    Texts Rows() const;
    /// The value as it is shown; "1" or "0" for a check box.
    std::wstring Value(const std::wstring& row) const;

    /// `occurrence` tells rows with equal captions apart.
    void Select(const std::wstring& row, int occurrence = 0) const;
    /// Types a value and presses Enter.
    void Enter(const std::wstring& row, const std::wstring& text) const;
    void Toggle(const std::wstring& row, int occurrence = 0) const;
    void PickOption(const std::wstring& row, const std::wstring& option) const;
    /// Presses the button beside the value; PickMenuItem goes on from there.
    void PressButton(const std::wstring& row) const;

private:
    Window m_list;
};

} // namespace driver

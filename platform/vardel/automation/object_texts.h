#pragma once

#include "platform/framework/text.h"
#include "platform/vardel/automation/api7_texts.h"
#include "platform/vardel/constants.h"

#include <functional>
#include <vector>

/// Rewriting the texts of drawing objects. A call of the host that fails raises a ComError.
namespace host {

using TextContainer = ComPtr<api7::IText>;

class TextItem {
public:
    explicit TextItem(ComPtr<api7::ITextItem> item) : m_item(std::move(item)) {}

    CString GetText() const;
    /// Sets the text and applies the item.
    void Replace(std::wstring_view text) const;

private:
    ComPtr<api7::ITextItem> m_item;
};

/// The items of all lines, first to last; none for a null container.
std::vector<TextItem> TextItems(const TextContainer& container);

/// Which of an object's containers are edited.
enum class TextScope { All, UntilFirstChange };

/// Hands the text containers of a Text, a Leader or a PositionLeader to `edit`, which says whether it changed
/// anything, and updates the object when it did. Objects of other types have no texts.
bool EditObjectTexts(HostRef object, ObjectType type, TextScope scope,
                     const std::function<bool(const TextContainer&)>& edit);

} // namespace host

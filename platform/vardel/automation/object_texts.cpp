/*
 * Finds the text containers of a drawing object and lets a callback rewrite them. The object's
 * type selects which interfaces are queried, and the containers then go to the callback in order.
 * The callback can walk a container with TextItems and call Replace on the items. The object is
 * updated once, after the callbacks, and only if one of them reported a change.
 */
#include "platform/vardel/automation/object_texts.h"

#include "platform/vardel/api2d.h"

using namespace api7;

namespace host {
namespace {

/// The most lines of a text, and items of a line, that are looked at.
constexpr long kMaxParts = 1000;

struct TextOwner {
    ComPtr<IDrawingObject> object;
    std::vector<TextContainer> containers;
};

template <class Interface>
ComPtr<Interface> InterfaceOf(HostRef object)
{
    // The reference from GetObjectInterface is adopted, so it is released here once the wanted
    // interface has been queried.
    return ComPtr<IUnknown>::Adopt(GetObjectInterface(object)).As<Interface>();
}

TextOwner OpenText(HostRef object)
{
    const auto text = InterfaceOf<IDrawingText>(object);
    // If the object is null or lacks an interface, the container is null and EditObjectTexts skips
    // it.
    return {text, {text.As<IText>()}};
}

TextOwner OpenLeader(HostRef object)
{
    const auto leader = InterfaceOf<ILeader>(object);
    const auto texts = leader.As<ILeaderTexts>();
    if (!texts)
        return {};
    // Listed first to fifth, unlike the order in the interface's table, because UntilFirstChange
    // stops by this order.
    return {leader,
            {texts.Get(&ILeaderTexts::GetFirstText), texts.Get(&ILeaderTexts::GetSecondText),
             texts.Get(&ILeaderTexts::GetThirdText), texts.Get(&ILeaderTexts::GetFourthText),
             texts.Get(&ILeaderTexts::GetFifthText)}};
}

TextOwner OpenPositionLeader(HostRef object)
{
    const auto leader = InterfaceOf<ILeader>(object);
    const auto label = leader.As<ILeaderLabel>();
    if (!label)
        return {};
    return {leader, {label.Get(&ILeaderLabel::GetLabel)}};
}

TextOwner OpenTextOwner(HostRef object, ObjectType type)
{
    switch (type) {
    case ObjectType::Text:
        return OpenText(object);
    case ObjectType::Leader:
        return OpenLeader(object);
    case ObjectType::PositionLeader:
        return OpenPositionLeader(object);
    default:
        return {};
    }
}

} // namespace

CString TextItem::GetText() const
{
    return m_item.Get(&ITextItem::GetText).View();
}

void TextItem::Replace(std::wstring_view text) const
{
    m_item.Call(&ITextItem::SetText, Bstr(text));
    m_item.Get(&ITextItem::Apply);
}

std::vector<TextItem> TextItems(const TextContainer& container)
{
    std::vector<TextItem> items;
    // A missing line or item ends its loop; the cap ends it if the host never answers null.
    for (long lineIndex = 0; container && lineIndex < kMaxParts; ++lineIndex) {
        const auto line = container.Get(&IText::GetLine, lineIndex);
        if (!line)
            break;
        for (long itemIndex = 0; itemIndex < kMaxParts; ++itemIndex) {
            auto item = line.Get(&ITextLine::GetItem, itemIndex);
            if (!item)
                break;
            items.emplace_back(std::move(item));
        }
    }
    return items;
}

bool EditObjectTexts(HostRef object, ObjectType type, TextScope scope,
                     const std::function<bool(const TextContainer&)>& edit)
{
    const TextOwner owner = OpenTextOwner(object, type);
    bool changed = false;
    for (const TextContainer& container : owner.containers) {
        // The |= evaluates its right side even after a change, so under All the later containers
        // that are not null still reach edit.
        changed |= container && edit(container);
        if (changed && scope == TextScope::UntilFirstChange)
            break;
    }
    if (changed)
        owner.object.Get(&IDrawingObject::Update);
    return changed;
}

} // namespace host

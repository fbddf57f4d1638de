#include "standin/host/automation/object_interface.h"

#include "platform/vardel/automation/api7_texts.h"
#include "standin/host/automation/com_object.h"
#include "standin/host/model/object.h"

using namespace api7;

namespace standin {
namespace {

/// A part of the copy of an object's texts. It keeps the whole copy alive.
template <class Part>
using Draft = std::shared_ptr<Part>;

/// An interface on an element of a draft; null past its end.
template <class Wrapper, class Element>
ComPtr<Wrapper> WrapElement(const Draft<std::vector<Element>>& whole, long index)
{
    if (index < 0 || index >= std::ssize(*whole))
        return nullptr;
    return Make<Wrapper>(Draft<Element>(whole, &(*whole)[index]));
}

class ItemObject : public ComObject<ITextItem> {
public:
    explicit ItemObject(Draft<std::wstring> item) : m_item(std::move(item)), m_text(*m_item) {}

    HRESULT STDMETHODCALLTYPE GetText(BSTR* text) override
    {
        return ComCall("ITextItem::GetText", text, [&] { return m_text; });
    }

    HRESULT STDMETHODCALLTYPE SetText(BSTR text) override
    {
        return ComCall("ITextItem::SetText", [&] { m_text = TextOf(text); });
    }

    HRESULT STDMETHODCALLTYPE Apply(VARIANT_BOOL* applied) override
    {
        return ComCall("ITextItem::Apply", applied, [&] {
            *m_item = m_text;
            return true;
        });
    }

private:
    Draft<std::wstring> m_item;
    std::wstring m_text;
};

class LineObject : public ComObject<ITextLine> {
public:
    explicit LineObject(Draft<TextLine> line) : m_line(std::move(line)) {}

    HRESULT STDMETHODCALLTYPE GetItem(long index, ITextItem** item) override
    {
        return ComCall("ITextLine::GetItem", item, [&] { return WrapElement<ItemObject>(m_line, index); });
    }

private:
    Draft<TextLine> m_line;
};

class TextObject : public ComObject<IText> {
public:
    explicit TextObject(Draft<Text> text) : m_text(std::move(text)) {}

    HRESULT STDMETHODCALLTYPE GetLine(long index, ITextLine** line) override
    {
        return ComCall("IText::GetLine", line, [&] { return WrapElement<LineObject>(m_text, index); });
    }

private:
    Draft<Text> m_text;
};

template <class... Interfaces>
class DrawingObject : public ComObject<Interfaces...> {
public:
    explicit DrawingObject(const Object& object)
        : m_object(object.ref), m_texts(std::make_shared<std::vector<Text>>(object.shape.texts))
    {
    }

    HRESULT STDMETHODCALLTYPE Update(VARIANT_BOOL* updated) override
    {
        return ComCall("IDrawingObject::Update", updated, [&] {
            Get<Object>(m_object).shape.texts = *m_texts;
            return true;
        });
    }

protected:
    IID AlsoKnownAs() const override { return IDrawingObject::kIid; }

    Draft<Text> DraftOf(std::size_t index) const { return {m_texts, &m_texts->at(index)}; }

    HRESULT GiveText(const char* call, std::size_t index, IText** text) const
    {
        return ComCall(call, text, [&] { return Make<TextObject>(DraftOf(index)); });
    }

private:
    HostRef m_object;
    Draft<std::vector<Text>> m_texts;
};

class DrawingText : public DrawingObject<IDrawingText, IText> {
public:
    using DrawingObject::DrawingObject;

    HRESULT STDMETHODCALLTYPE GetLine(long index, ITextLine** line) override
    {
        return ComCall("IText::GetLine", line, [&] { return WrapElement<LineObject>(DraftOf(0), index); });
    }
};

class Leader : public DrawingObject<ILeader, ILeaderTexts> {
public:
    using DrawingObject::DrawingObject;

    HRESULT STDMETHODCALLTYPE GetFirstText(IText** text) override { return GiveText(kCall, 0, text); }
    HRESULT STDMETHODCALLTYPE GetSecondText(IText** text) override { return GiveText(kCall, 1, text); }
    HRESULT STDMETHODCALLTYPE GetThirdText(IText** text) override { return GiveText(kCall, 2, text); }
    HRESULT STDMETHODCALLTYPE GetFourthText(IText** text) override { return GiveText(kCall, 3, text); }
    HRESULT STDMETHODCALLTYPE GetFifthText(IText** text) override { return GiveText(kCall, 4, text); }

private:
    static constexpr char kCall[] = "ILeaderTexts::GetText";
};

class PositionLeader : public DrawingObject<ILeader, ILeaderLabel> {
public:
    using DrawingObject::DrawingObject;

    HRESULT STDMETHODCALLTYPE GetLabel(IText** text) override { return GiveText("ILeaderLabel::GetLabel", 0, text); }
};

template <class Kind>
IUnknown* Hand(const Object& object)
{
    return Make<Kind>(object).Detach()->Dispatch();
}

} // namespace

IUnknown* automation::CreateObjectInterface(HostRef reference)
{
    const Object& object = Get<Object>(reference);
    switch (object.Type()) {
    case ObjectType::Text:
        return Hand<DrawingText>(object);
    case ObjectType::Leader:
        return Hand<Leader>(object);
    case ObjectType::PositionLeader:
        return Hand<PositionLeader>(object);
    default:
        return Hand<DrawingObject<IDrawingObject>>(object);
    }
}

} // namespace standin

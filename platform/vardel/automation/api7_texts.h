#pragma once

#include "platform/vardel/automation/com_ptr.h"
#include "platform/vardel/automation/unused_slots.h"

namespace api7 {

/// A run of characters of one style.
struct ITextItem : IDispatch {
    static constexpr IID kIid = MakeIid("1DE74AFB-5026-4B85-861F-F0CFDBD443E6");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12)
    virtual HRESULT STDMETHODCALLTYPE GetText(BSTR* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetText(BSTR text) = 0;
    VARDEL_UNUSED_SLOTS(15, 16, 17, 18, 19, 20, 21, 22, 23)
    /// Hands the text that was set to the item's line. The drawing shows it once its object is updated.
    virtual HRESULT STDMETHODCALLTYPE Apply(VARIANT_BOOL* applied) = 0;
};

struct ITextLine : IDispatch {
    static constexpr IID kIid = MakeIid("AAB72FE2-DEA3-4FB6-B0DD-B926249EF67C");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12, 13, 14)
    /// Null past the last item.
    virtual HRESULT STDMETHODCALLTYPE GetItem(long index, ITextItem** item) = 0;
};

/// A text container: lines of items.
struct IText : IDispatch {
    static constexpr IID kIid = MakeIid("99B840FC-0150-4DAD-BC0E-AD481BAAB8C2");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12, 13, 14)
    /// Null past the last line.
    virtual HRESULT STDMETHODCALLTYPE GetLine(long index, ITextLine** line) = 0;
};

/// Any object of a 2D document.
struct IDrawingObject : IDispatch {
    static constexpr IID kIid = MakeIid("07EF021F-11C1-4015-8D87-4DC94A2A71B0");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12, 13, 14, 15)
    /// Puts the changes made through the object's interfaces into the drawing.
    virtual HRESULT STDMETHODCALLTYPE Update(VARIANT_BOOL* updated) = 0;
};

/// A text in the drawing (object type 4). It answers IText too.
struct IDrawingText : IDrawingObject {
    static constexpr IID kIid = MakeIid("E32E5703-0141-41CF-9917-9565648FE331");
};

/// A leader of either kind (object types 20 and 21).
struct ILeader : IDrawingObject {
    static constexpr IID kIid = MakeIid("1AF590A9-C339-477A-9F22-799C04D20BB4");
};

/// The five texts of an object of type 20.
struct ILeaderTexts : IDispatch {
    static constexpr IID kIid = MakeIid("A7419920-06B8-4F34-AC1E-9D48E0ED9DCB");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12)
    virtual HRESULT STDMETHODCALLTYPE GetThirdText(IText** text) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFifthText(IText** text) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSecondText(IText** text) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFourthText(IText** text) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFirstText(IText** text) = 0;
};

/// The one text of an object of type 21.
struct ILeaderLabel : IDispatch {
    static constexpr IID kIid = MakeIid("A8227628-4B9C-42C8-AE58-B3716A7EC1AF");

    VARDEL_UNUSED_SLOTS(7, 8, 9, 10, 11, 12, 13, 14, 15)
    virtual HRESULT STDMETHODCALLTYPE GetLabel(IText** text) = 0;
};

} // namespace api7

// Specification styles and objects.
#include "standin/host/model/specification.h"

#include "standin/host/api2d/support.h"
#include "standin/host/model/host.h"

using namespace standin;

namespace {

// Looks the object up by its reference on every call, so one that has been deleted in the meantime
// is refused and no stale pointer is used.
SpecObject& OpenSpecObject()
{
    SpecObject* open = Find<SpecObject>(TheHost().openSpecObject);
    Require(open != nullptr, "no specification object is open");
    return *open;
}

// Creating and editing share one slot, so EndSpecObject has to come between any two of them.
void RequireNoneOpen()
{
    Require(TheHost().openSpecObject == 0, "another specification object is open");
}

} // namespace

int __stdcall GetSpecStyle(HostRef document, int index, cSpecStyleRecord* style, int* attached)
{
    return HostCall(__func__, [&] {
        const std::vector<SpecStyle>& styles = DocumentOrActive(document).specStyles;
        // An index outside the list gives 0 and no refusal, so a caller can count up from 0 until
        // the styles run out.
        if (index < 0 || index >= std::ssize(styles))
            return 0;
        // Resets the whole record, so it has to come before the name is filled in.
        Required(style) = {.number = styles[index].number};
        host::SetText(style->name, styles[index].library);
        PutIfWanted(attached, styles[index].attached);
        return 1;
    });
}

int __stdcall AttachSpecStyle(HostRef document, int index, int, int attach)
{
    return HostCall(__func__, [&] {
        std::vector<SpecStyle>& styles = DocumentOrActive(document).specStyles;
        // Here a wrong index is refused, unlike in GetSpecStyle.
        Require(index >= 0 && index < std::ssize(styles), "no such style");
        styles[index].attached = attach != 0;
    });
}

HostRef __stdcall FindSpecObject(const cSpecStyleRecord* style, int styleNumber, HostRef object, int, int, int, double)
{
    return HostCall(__func__, [&]() -> HostRef {
        const std::wstring_view library = host::TextOf(Required(style).name);
        // Also compares the entry's object, so a listed specification object whose entry names
        // another one is passed over. The first match wins.
        for (const SpecObject* specObject : Get<Object>(object).specObjects)
            if (specObject->entry.object == object && HasStyle(specObject->entry, library, styleNumber))
                return specObject->ref;
        return 0;
    });
}

int __stdcall CreateSpecObject(const wchar_t* styleLibrary, int styleNumber, unsigned short firstPart,
                               unsigned short secondPart, double, int)
{
    return HostCall(__func__, [&] {
        // Comes before AddSpecObject, so a refused call adds nothing to the document.
        RequireNoneOpen();
        const SpecEntry entry{RequiredText(styleLibrary), styleNumber, firstPart, secondPart};
        Require(!entry.library.empty(), "no style library");
        // The new object stays open, and LinkSpecObject and the calls that set columns and values
        // act on it until EndSpecObject.
        TheHost().openSpecObject = AddSpecObject(ActiveDocument(), entry).ref;
    });
}

int __stdcall EditSpecObject(HostRef specObject)
{
    return HostCall(__func__, [&] {
        RequireNoneOpen();
        TheHost().openSpecObject = Get<SpecObject>(specObject).ref;
    });
}

int __stdcall LinkSpecObject(HostRef object, int)
{
    // A reference of 0 is allowed and hands Bind no object.
    return HostCall(__func__, [&] { Bind(OpenSpecObject(), object == 0 ? nullptr : &Get<Object>(object)); });
}

int __stdcall SetSpecColumnText(int column, int, const wchar_t* text, int)
{
    // The right side is evaluated first, so a refused text touches no column.
    return HostCall(__func__, [&] { OpenSpecObject().entry.columns[column] = RequiredText(text); });
}

int __stdcall SetSpecObjectValue(int number, const wchar_t* text)
{
    return HostCall(__func__, [&] { OpenSpecObject().entry.values[number] = RequiredText(text); });
}

HostRef __stdcall EndSpecObject()
{
    return EndingCall(__func__, [] {
        // Taken before the slot is cleared, as the reference is the answer of the call.
        const HostRef ended = OpenSpecObject().ref;
        TheHost().openSpecObject = 0;
        return ended;
    });
}

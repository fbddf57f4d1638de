// Iterators and attributes.
#include <charconv>

#include "standin/host/api2d/support.h"
#include "standin/host/model/iterator.h"
#include "standin/host/model/text.h"

using namespace standin;

namespace {

/// Copies as much of a value as fits.
template <class T>
void CopyWithin(const T* value, std::size_t count, void* buffer, int room)
{
    // Both count and room are in units of T. A negative room has to be refused before min, where
    // it would turn into a huge unsigned number.
    Require(buffer != nullptr && room > 0, "no buffer");
    // Text is passed with its terminator, which is lost when the text is cut: abcd needs 5 places,
    // and with room for 3 the buffer gets abc alone.
    std::copy_n(value, std::min<std::size_t>(count, room), static_cast<T*>(buffer));
}

std::wstring AsText(const AttributeValue& value)
{
    // With records ruled out and text handled next, only a number is left for the last line.
    Require(!std::holds_alternative<Bytes>(value), "a record has no text");
    if (const auto* text = std::get_if<std::wstring>(&value))
        return *text;
    // to_chars writes the shortest digits that give the same number back, whatever the locale: 2.5
    // becomes 2.5 and 3.0 becomes 3. That takes at most 24 characters for a double.
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), std::get<double>(value)).ptr};
}

} // namespace

HostRef __stdcall OpenObjectIterator(ObjectType type, HostRef container)
{
    return HostCall(__func__, [&] { return IterateObjects(type, container).ref; });
}

HostRef __stdcall StepObjectIterator(HostRef iterator, IteratorStep step)
{
    return HostCall(__func__, [&] { return Get<Iterator>(iterator).Step(step); });
}

int __stdcall CloseIterator(HostRef iterator)
{
    // Object and attribute iterators are the same type, so this closes both.
    return ClosingCall(__func__, iterator, [&] { Destroy(Get<Iterator>(iterator).ref); });
}

HostRef __stdcall OpenAttributeIterator(HostRef object, int, int, int, int, double type)
{
    return HostCall(__func__, [&] { return IterateAttributes(object, type).ref; });
}

HostRef __stdcall StepAttributeIterator(HostRef iterator, IteratorStep step, HostRef* owner)
{
    return HostCall(__func__, [&] {
        const HostRef attribute = Get<Iterator>(iterator).Step(step);
        // When no attribute is left, Step gives 0, which must not be looked up, so the owner
        // becomes 0 as well.
        PutIfWanted(owner, attribute == 0 ? 0 : Get<Attribute>(attribute).owner);
        return attribute;
    });
}

int __stdcall GetAttributeType(HostRef attribute, int* key1, int* key2, int* key3, int* key4, double* type)
{
    return HostCall(__func__, [&] {
        // The attribute is looked up first, so a bad reference fails before any output is written.
        // The four keys are answered with 0.
        PutIfWanted(type, Get<Attribute>(attribute).type);
        for (int* key : {key1, key2, key3, key4})
            PutIfWanted(key, 0);
    });
}

int __stdcall ReadAttributeValue(HostRef attribute, int row, int column, void* buffer, int size)
{
    return HostCall(__func__, [&] {
        const AttributeValue& value = Get<Attribute>(attribute).value;
        Require(row == 0 && column == 0, "an attribute has one value");
        // The form of the answer follows the kind of value: a number is copied as the bytes of a
        // double, a record as it is stored, and text in the ANSI code page. In all three cases
        // size counts bytes.
        if (const auto* number = std::get_if<double>(&value)) {
            // Seen as char, the number is counted in bytes; as a double, size would be taken for a
            // count of doubles.
            CopyWithin(reinterpret_cast<const char*>(number), sizeof *number, buffer, size);
        } else if (const auto* record = std::get_if<Bytes>(&value)) {
            CopyWithin(record->data(), record->size(), buffer, size);
        } else {
            const std::string text = ToAnsi(std::get<std::wstring>(value));
            // One more than the length takes the terminator along, so even an empty text writes
            // something.
            CopyWithin(text.c_str(), text.size() + 1, buffer, size);
        }
    });
}

int __stdcall ReadAttributeText(HostRef attribute, int row, int column, int, wchar_t* buffer, int size)
{
    return HostCall(__func__, [&] {
        Require(row == 0 && column == 0, "an attribute has one value");
        const std::wstring text = AsText(Get<Attribute>(attribute).value);
        // Here size counts wide characters, not bytes. Numbers arrive as digits, and AsText
        // refuses records.
        CopyWithin(text.c_str(), text.size() + 1, buffer, size);
    });
}

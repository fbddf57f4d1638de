#include <charconv>
#include <filesystem>
#include <fstream>

#include "standin/host/fragments/files.h"
#include "standin/host/model/specification.h"
#include "standin/host/model/text.h"

namespace standin {

namespace {

/// An argument that is written without quotes.
struct Name {
    std::wstring_view text;
};

std::wstring Escaped(std::wstring_view text, std::wstring_view special)
{
    std::wstring escaped;
    for (const wchar_t character : text) {
        if (character == L'\n' || special.find(character) != special.npos)
            escaped += L'\\';
        escaped += character == L'\n' ? L'n' : character;
    }
    return escaped;
}

class Writer {
public:
    std::string Write(const Document& document)
    {
        for (const Variable& variable : document.variables)
            Statement("var", Name{variable.name}, variable.value);
        for (const auto& [number, layer] : document.layers)
            Statement("layerinfo", number, static_cast<int>(layer->state), static_cast<int>(layer->colour),
                      layer->name);
        for (const View* view : document.views) {
            Statement("view", view->scale);
            for (const auto& [order, object] : view->objects)
                WriteObject(DataOf(*object));
        }
        for (const HostRef reference : document.specObjects)
            if (const SpecObject& specObject = Get<SpecObject>(reference); !specObject.holder)
                WriteEntry(specObject.entry);
        return std::move(m_text);
    }

private:
    void WriteObject(const ObjectData& object)
    {
        if (object.layer != m_layer)
            Statement("layer", m_layer = object.layer);

        const Shape& shape = object.shape;
        const int type = static_cast<int>(shape.type);
        if (shape.type == ObjectType::Macro || shape.type == ObjectType::FragmentInsertion) {
            const Placement& placement = object.placement;
            Statement("macro", type, placement.origin, placement.angle, placement.mirrored, placement.scale);
            for (const ObjectData& child : object.children)
                WriteObject(child);
            Statement("end");
        } else {
            Statement("shape", type, shape.style, shape.angle, shape.span, shape.texts, shape.points);
        }

        if (!object.modelFile.empty())
            Statement("model", object.modelFile);
        if (object.library)
            WriteLibraryData(*object.library);
        for (const AttributeData& attribute : object.attributes) {
            const char* keyword = std::holds_alternative<Bytes>(attribute.value) ? "bytes" : "attr";
            std::visit([&](const auto& value) { Statement(keyword, attribute.type, value); }, attribute.value);
        }
        for (const SpecEntry& entry : object.specEntries)
            WriteEntry(entry);
    }

    void WriteLibraryData(const LibraryData& data)
    {
        static const std::wstring kItemKinds[] = {L"int", L"real", L"text"};
        Statement("owner", data.file, data.name, data.kind, data.bytes);
        for (const TypedItem& item : data.items)
            std::visit([&](const auto& value) { Statement("item", kItemKinds[item.index()], value); }, item);
    }

    void WriteEntry(const SpecEntry& entry)
    {
        Statement("spec", entry.object != 0, entry.library, entry.style, entry.firstPart, entry.secondPart);
        for (const auto& [number, text] : entry.columns)
            Statement("column", number, text);
        for (const auto& [number, text] : entry.values)
            Statement("value", number, text);
    }

    template <class... Values>
    void Statement(const char* keyword, const Values&... values)
    {
        m_text += keyword;
        m_separator = " ";
        (Put(values), ...);
        m_text += '\n';
    }

    void PutRaw(std::string_view argument)
    {
        m_text.append(m_separator).append(argument);
        m_separator = ", ";
    }

    /// In the shortest form that reads back exactly.
    void Put(double number)
    {
        char digits[32];
        PutRaw({digits, std::to_chars(digits, std::end(digits), number + 0.0).ptr});
    }

    void Put(Point point)
    {
        Put(point.x);
        Put(point.y);
    }

    void Put(Name name) { PutRaw(ToUtf8(name.text)); }
    void Put(const std::wstring& text) { PutRaw('"' + ToUtf8(Escaped(text, L"\\\"")) + '"'); }

    void Put(const Text& text)
    {
        std::wstring joined;
        for (const TextLine& line : text) {
            if (&line != &text.front())
                joined += L"\\n";
            for (const std::wstring& item : line)
                joined.append(&item == &line.front() ? L"" : L"|").append(Escaped(item, L"\\\"|"));
        }
        PutRaw('"' + ToUtf8(joined) + '"');
    }

    void Put(const Bytes& bytes)
    {
        constexpr char kDigits[] = "0123456789ABCDEF";
        std::string hex = "\"";
        for (const std::uint8_t byte : bytes)
            hex.append({kDigits[byte >> 4], kDigits[byte & 0xF]});
        PutRaw(hex + '"');
    }

    template <class T>
    void Put(const std::vector<T>& values)
    {
        for (const T& value : values)
            Put(value);
    }

    std::string m_text;
    const char* m_separator = "";
    int m_layer = 0;
};

void WriteFile(const std::wstring& path, const std::string& bytes, std::ios::openmode mode)
{
    std::ofstream file(std::filesystem::path(path), std::ios::binary | mode);
    file << bytes;
    file.close();
    if (!file)
        throw Refusal("cannot write " + ToUtf8(path));
}

} // namespace

std::string DocumentText(const Document& document)
{
    return Writer().Write(document);
}

void SaveDocument(const Document& document, const std::wstring& path)
{
    WriteFile(path, DocumentText(document), std::ios::trunc);
}

void SaveModelFile(ModelFile& model)
{
    WriteFile(model.path, model.unsavedLines, std::ios::app);
    model.unsavedLines.clear();
}

} // namespace standin

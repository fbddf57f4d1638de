#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "standin/host/fragments/arguments.h"
#include "standin/host/fragments/files.h"
#include "standin/host/fragments/script.h"
#include "standin/host/model/specification.h"
#include "standin/host/model/text.h"

namespace standin {

namespace {

struct NamedScript {
    std::wstring name;
    std::shared_ptr<Script> script = std::make_shared<Script>();
};

std::string ReadWhole(const std::wstring& path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file)
        throw Refusal("cannot read " + ToUtf8(path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

/// The first has no name: it holds what stands before the first fragment.
std::vector<NamedScript> SplitFragments(const std::string& bytes)
{
    const Values none;
    std::vector<NamedScript> fragments(1);
    for (Statement& statement : SplitStatements(FromUtf8(bytes))) {
        if (statement.keyword == L"fragment")
            fragments.push_back({Arguments(statement.arguments, none).String()});
        else
            fragments.back().script->push_back(std::move(statement));
    }
    return fragments;
}

std::shared_ptr<const Script> FindScript(const std::wstring& path)
{
    // Fragments come from one library many times in a row. The content tells whether it is still the same one.
    static std::string lastBytes;
    static std::vector<NamedScript> lastFragments(1);

    const std::size_t bar = path.find(L'|');
    if (std::string bytes = ReadWhole(path.substr(0, bar)); bytes != lastBytes) {
        lastFragments = SplitFragments(bytes);
        lastBytes = std::move(bytes);
    }

    if (bar == path.npos && lastFragments.size() <= 2)
        return lastFragments.back().script;
    const std::wstring name = bar == path.npos ? L"" : path.substr(bar + 1);
    for (const NamedScript& fragment : lastFragments)
        if (!name.empty() && EqualIgnoringCase(fragment.name, name))
            return fragment.script;
    throw Refusal("no fragment " + ToUtf8(path));
}

} // namespace

Fragment LoadFragment(const std::wstring& path)
{
    const std::shared_ptr<const Script> script = FindScript(path);
    return {Run(*script, {}).variables,
            [script](const std::vector<Variable>& given) { return std::move(Run(*script, given).views[0].objects); }};
}

Document& LoadDocument(const std::wstring& path, DocumentKind kind, bool hidden)
{
    const Drawing drawing = Run(*FindScript(path), {});

    Document& document = OpenDocument(kind, path, hidden);
    document.variables = drawing.variables;
    for (const Drawing::LayerData& data : drawing.layers) {
        Layer& layer = EnsureLayer(document, data.number);
        layer.state = data.state;
        layer.colour = data.colour;
        layer.name = data.name;
    }
    for (const Drawing::ViewData& data : drawing.views) {
        View& view = &data == &drawing.views.front() ? *document.currentView : AddView(document, data.scale);
        view.scale = data.scale;
        for (const ObjectData& object : data.objects)
            AddObject(view, object);
    }
    for (const SpecEntry& entry : drawing.unboundEntries)
        AddSpecObject(document, entry);
    return document;
}

} // namespace standin

#include "standin/host/model/document.h"

#include "standin/host/model/group.h"
#include "standin/host/model/host.h"
#include "standin/host/model/specification.h"

namespace standin {

Document& OpenDocument(DocumentKind kind, const std::wstring& path, bool hidden)
{
    // The host's first sheet must be older than this one.
    TheHost();

    Document& document = Create<Document>();
    document.kind = kind;
    document.path = path;
    document.hidden = hidden;
    document.currentView = &AddView(document, 1.0);
    EnsureLayer(document, 0);
    Activate(document);
    return document;
}

void CloseDocument(Document& document)
{
    // The document closes all the same, but a library should have ended these first.
    for (const HostRef collector : document.collectors)
        NoteLeftBehind(Find<Object>(collector) ? "open macro object at a close" : "open group at a close");
    if (const auto* open = Find<SpecObject>(TheHost().openSpecObject); open && open->document == &document)
        NoteLeftBehind("open specification object at a close");

    document.selection.clear();
    while (!document.groups.empty())
        Dissolve(Get<Group>(*document.groups.begin()));
    for (Object* object : ObjectsOf(document.ref))
        Erase(*object);
    while (!document.specObjects.empty())
        Erase(Get<SpecObject>(*document.specObjects.begin()));

    for (const HostRef belonging : document.belongings)
        Destroy(belonging);
    for (const auto& [number, layer] : document.layers)
        Destroy(layer->ref);
    for (const View* view : document.views)
        Destroy(view->ref);
    std::erase(TheHost().documents, document.ref);
    Destroy(document.ref);
}

void Activate(Document& document)
{
    std::vector<HostRef>& documents = TheHost().documents;
    std::erase(documents, document.ref);
    documents.push_back(document.ref);
}

Document* FindActiveDocument()
{
    const std::vector<HostRef>& documents = TheHost().documents;
    return documents.empty() ? nullptr : Find<Document>(documents.back());
}

Document& ActiveDocument()
{
    Document* document = FindActiveDocument();
    Require(document != nullptr, "no document is open");
    return *document;
}

Document& DocumentOrActive(HostRef reference)
{
    return reference == 0 ? ActiveDocument() : Get<Document>(reference);
}

ModelFile* FindActiveModelFile()
{
    ModelFile* latest = nullptr;
    for (const auto& [reference, entity] : Entities())
        if (auto* file = dynamic_cast<ModelFile*>(entity.get()); file && (!latest || reference > latest->ref))
            latest = file;
    return latest;
}

View& AddView(Document& document, double scale)
{
    View& view = Create<View>();
    view.document = &document;
    view.number = static_cast<int>(document.views.size());
    view.scale = scale;
    document.views.push_back(&view);
    return view;
}

View& ViewByNumber(const Document& document, int number)
{
    Require(number >= 0 && number < std::ssize(document.views), "no such view");
    return *document.views[number];
}

Layer* FindLayer(const Document& document, int number)
{
    const auto found = document.layers.find(number);
    return found == document.layers.end() ? nullptr : found->second;
}

Layer& EnsureLayer(Document& document, int number)
{
    Layer*& layer = document.layers[number];
    if (!layer) {
        layer = &Create<Layer>();
        layer->number = number;
    }
    return *layer;
}

} // namespace standin

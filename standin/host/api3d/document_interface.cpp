/*
 * Implements the 3D document interface over one of two sources: an open document, looked up by its
 * reference on each call, or a model read from a view's file and held by the interface itself.
 * Content picks the source and refuses when there is none. An interface that starts unbound has to
 * be bound once, by Create or Open, before its model can be used. Several methods do no more than
 * record the call in the model's list of calls.
 */
#include "standin/host/api3d/document_interface.h"

#include "standin/host/api3d/counted.h"
#include "standin/host/api3d/document3d.h"
#include "standin/host/api3d/part_interfaces.h"
#include "standin/host/model/object.h"

namespace standin::api3d {
namespace {

using SharedModel = std::shared_ptr<OpenModel>;

/// Hands out copies: the components of an assembly are only read.
class PartsInterface : public Counted3D<PartCollection3D> {
public:
    // Shares ownership of the model, so the collection still works after the document is closed.
    explicit PartsInterface(SharedModel content) : m_content(std::move(content)) {}

    Part3D* __stdcall First() override
    {
        // Rewinds, so the components can be walked more than once.
        return HostCall("PartCollection3D.First", [&] { return At(m_position = 0); });
    }
    Part3D* __stdcall Next() override
    {
        // Steps before it reads, so First has to be called first or component 0 is skipped. With
        // two components, First gives 0, Next gives 1, and the following Next gives null.
        return HostCall("PartCollection3D.Next", [&] { return At(++m_position); });
    }

private:
    Part3D* At(std::size_t index) const
    {
        const auto& components = m_content->model.components;
        // Changes to the returned part do not reach the assembly, as it holds its own copy.
        return index < components.size() ? MakePartInterface(std::make_shared<ModelPart>(components[index])) : nullptr;
    }

    SharedModel m_content;
    std::size_t m_position = 0;
};

class DocumentInterface : public Counted3D<Document3D> {
public:
    // A reference of 0 means unbound.
    explicit DocumentInterface(HostRef document = 0) : m_document(document) {}
    /// The model behind a view, which is not among the open documents.
    explicit DocumentInterface(SharedModel viewed) : m_viewed(std::move(viewed)) {}

    // Refuses the model behind a view, which has no reference, so such an interface cannot be
    // closed through Close either.
    HostRef Reference() const { return Get<ModelDocument>(m_document).ref; }

    const wchar_t* __stdcall GetFileName() override
    {
        // The lambda returns a reference, so the pointer goes to the text kept in the model and
        // not to a temporary. It holds only until the name changes or the model goes.
        return TextCall(
            "Document3D.GetFileName", [&]() -> auto& { return Content()->file; });
    }
    BOOL __stdcall SetFileName(const wchar_t* file) override
    {
        // Changes only the name in the model; no file is written until Save.
        return HostCall("Document3D.SetFileName", [&] { Content()->file = RequiredText(file); });
    }
    BOOL __stdcall UpdateDocument() override
    {
        return HostCall("Document3D.UpdateDocument", [&] { Log("Document3D.UpdateDocument"); });
    }
    Part3D* __stdcall GetPart(PartKind3D kind) override
    {
        return HostCall("Document3D.GetPart", [&] {
            const SharedModel content = Content();
            // A document that is not an assembly gives its own part whatever kind is asked for.
            // The pointer to the part shares ownership of the whole model, so it outlives the
            // document.
            if (kind == PartKind3D::Own || !content->model.assembly)
                return MakePartInterface(SharedPart(content, &content->model.part), m_document, PartRole::Own);
            // The new component is a separate part, not yet in the list of components, and starts
            // with the document's colour.
            auto component = std::make_shared<ModelPart>();
            component->colour = PartColour();
            return MakePartInterface(std::move(component), m_document, PartRole::NewComponent);
        });
    }
    BOOL __stdcall Create(Visibility3D visibility, DocumentKind3D kind) override
    {
        return HostCall("Document3D.Create", [&] {
            Model3D model;
            model.assembly = kind == DocumentKind3D::Assembly;
            Bind(std::move(model), visibility);
        });
    }
    BOOL __stdcall Open(const wchar_t* file, Visibility3D visibility) override
    {
        return HostCall("Document3D.Open", [&] {
            // Read before Bind, so a file that is no model leaves the interface unbound and Open
            // can be tried again.
            const auto model = ReadModelFile(RequiredText(file));
            Require(model.has_value(), "not a model file");
            Bind(*model, visibility);
            // Has to follow Bind, because Content refuses until there is a document.
            Content()->file = file;
        });
    }
    BOOL __stdcall Save() override
    {
        return HostCall("Document3D.Save", [&] {
            Write(Content()->file);
            Log("Document3D.Save");
        });
    }
    BOOL __stdcall SaveAs(const wchar_t* file) override
    {
        return HostCall("Document3D.SaveAs", [&] {
            Write(RequiredText(file));
            Log("Document3D.SaveAs");
        });
    }
    BOOL __stdcall Close() override
    {
        const BOOL closed = HostCall("Document3D.Close", [&] { Destroy(Reference()); });
        // A document that can still be found was not closed. After a successful close m_document
        // keeps the old reference, so later calls are refused and the interface cannot be bound
        // anew.
        if (auto* stillOpen = Find<ModelDocument>(m_document))
            stillOpen->closeFailed = true;
        return closed;
    }
    PartCollection3D* __stdcall GetParts(BOOL) override
    {
        return HostCall("Document3D.GetParts", [&] { return new PartsInterface(Content()); });
    }
    BOOL __stdcall SetDocumentOption(int option) override
    {
        // The option is only recorded, with its value, and changes nothing else in the model.
        return HostCall("Document3D.SetDocumentOption",
                        [&] { Log(WithArgument("Document3D.SetDocumentOption", option)); });
    }
    BOOL __stdcall RebuildDocument() override
    {
        return HostCall("Document3D.RebuildDocument", [&] {
            Content()->rebuilt = true;
            Log("Document3D.RebuildDocument");
        });
    }
    BOOL __stdcall SetPartFromFile(const wchar_t* file, Part3D* component, BOOL, BOOL) override
    {
        // Acts on the component alone and does not go through Content, so it does not ask whether
        // this document is bound.
        return HostCall("Document3D.SetPartFromFile", [&] { BindComponent(Required(component), RequiredText(file)); });
    }

private:
    /// Refuses a document that is unbound or closed.
    SharedModel Content() const { return m_viewed ? m_viewed : Get<ModelDocument>(m_document).content; }

    void Bind(Model3D model, Visibility3D visibility)
    {
        // An interface is bound at most once, and one that shows a view's model not at all.
        Require(m_document == 0 && !m_viewed, "the document is bound already");
        // The qualified name is needed, as the method Create would hide the function otherwise.
        m_document = standin::Create<ModelDocument>(std::move(model), visibility == Visibility3D::Hidden).ref;
    }

    /// Refuses a document that is unbound or closed, as Content does.
    void Log(std::string call) const { Content()->calls.push_back(std::move(call)); }

    void Write(const std::wstring& file) const
    {
        OpenModel& content = *Content();
        // Name and flag change only after the file is written, so a failed write leaves both as
        // they were.
        Require(WriteModelFile(file, content.model), "the file cannot be written");
        // From Save, file is this very string, and assigning a string to itself changes nothing.
        content.file = file;
        content.saved = true;
    }

    HostRef m_document = 0;
    SharedModel m_viewed;
};

} // namespace

Document3D* UnboundDocument(const char* call)
{
    return HostCall(call, [] { return new DocumentInterface; });
}

Document3D* DocumentOf(const char* call, HostRef reference)
{
    // An unknown or closed document gives null, and so does the 0 that ActiveDocument3D returns
    // when no document is shown.
    return HostCall(call, [&] { return Find<ModelDocument>(reference) ? new DocumentInterface(reference) : nullptr; });
}

Document3D* DocumentOfView(const char* call, HostRef view)
{
    return HostCall(call, [&] {
        const std::wstring& file = Get<Object>(view).modelFile;
        // The file is read anew on each call, so two interfaces for the same view do not see each
        // other's changes. A file that cannot be read as a model gives null.
        const auto model = ReadModelFile(file);
        return model ? new DocumentInterface(std::make_shared<OpenModel>(OpenModel{.file = file, .model = *model}))
                     : nullptr;
    });
}

HostRef ReferenceOf(const char* call, Document3D* document)
{
    // The cast is unchecked, so the caller must pass an interface that was made here.
    return HostCall(call, [&] { return static_cast<DocumentInterface&>(Required(document)).Reference(); });
}

} // namespace standin::api3d

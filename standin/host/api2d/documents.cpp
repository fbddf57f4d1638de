// Documents, views and layers.
#include <filesystem>

#include "platform/vardel/automation/com_values.h"
#include "standin/host/api2d/support.h"
#include "standin/host/automation/received_arguments.h"
#include "standin/host/fragments/files.h"
#include "standin/host/model/text.h"

using namespace standin;

HostRef __stdcall GetActiveDocument2D(int kind)
{
    return HostCall(__func__, [&]() -> HostRef {
        Require(kind == host::kSheetOrFragment, "unknown kind of document");
        const Document* document = FindActiveDocument();
        // Having no active document is a normal answer here, given as 0, and not a failure.
        return document ? document->ref : 0;
    });
}

HostRef __stdcall OpenHostDocument(const cDocumentRecord* record)
{
    return HostCall(__func__, [&] {
        const DocumentKind kind = Required(record).kind;
        Require(kind == DocumentKind::Sheet || kind == DocumentKind::Fragment, "unknown kind of document");
        // TextOf reads the name from the record's field, and the string made from it does not
        // depend on the caller's record.
        return OpenDocument(kind, std::wstring(host::TextOf(record->name)), record->hidden != 0).ref;
    });
}

// The extension decides, in upper or lower case: .vfg is loaded as a fragment and .vsh as a sheet.
// Any other file becomes a ModelFile that just remembers its path, and hidden has no effect on it.
HostRef __stdcall OpenFragmentFile(const wchar_t* path, int hidden)
{
    return HostCall(__func__, [&] {
        const std::filesystem::path file = RequiredText(path);
        const std::wstring extension = file.extension();
        if (EqualIgnoringCase(extension, L".vfg"))
            return LoadDocument(path, DocumentKind::Fragment, hidden != 0).ref;
        if (EqualIgnoringCase(extension, L".vsh"))
            return LoadDocument(path, DocumentKind::Sheet, hidden != 0).ref;

        // Nothing is read from the file here, so this check is what reports a missing one.
        Require(std::filesystem::is_regular_file(file), "no such file");
        ModelFile& model = Create<ModelFile>();
        model.path = path;
        return model.ref;
    });
}

int __stdcall ReleaseHostDocument(HostRef document, const wchar_t* path)
{
    return HostCall(__func__, [&] {
        // A model file is saved as it stands, and path plays no part. A document goes to the given
        // path or, if that is null, to its own.
        if (ModelFile* model = Find<ModelFile>(document))
            return SaveModelFile(*model);
        const Document& saved = Get<Document>(document);
        SaveDocument(saved, path ? path : saved.path);
    });
}

int __stdcall CloseHostDocument(HostRef document)
{
    return ClosingCall(__func__, document, [&] {
        // Both kinds of reference that OpenFragmentFile hands out end here, so the kind has to be
        // found out before closing.
        if (Find<ModelFile>(document))
            Destroy(document);
        else
            CloseDocument(Get<Document>(document));
    });
}

int __stdcall SetDocumentUpdates(int on)
{
    // Done outside HostCall, so the argument is passed on even if the lookup of the document then
    // fails.
    ReceiveArgument(__func__, ComVariant(on));
    return HostCall(__func__, [] { ActiveDocument(); });
}

int __stdcall GetObjectViewNumber(HostRef object)
{
    return HostCall(__func__, host::kNoView, [&] {
        if (object == host::kCurrent)
            return ActiveDocument().currentView->number;
        const View* view = Find<View>(object);
        // The reference may name a view itself or an object, which answers with the view it lies
        // in.
        return (view ? view : Get<Object>(object).view)->number;
    });
}

HostRef __stdcall GetViewByNumber(int number)
{
    return HostCall(__func__, [&] { return ViewByNumber(ActiveDocument(), number).ref; });
}

int __stdcall SetCurrentView(int number)
{
    // If the lookup throws, nothing is assigned and the old view stays current.
    return HostCall(__func__, [&] { ActiveDocument().currentView = &ViewByNumber(ActiveDocument(), number); });
}

HostRef __stdcall SetCurrentLayer(int number)
{
    return HostCall(__func__, [&] {
        Require(number >= 0, "no such layer");
        // Any number from 0 up is accepted; EnsureLayer then supplies the layer whose reference is
        // returned.
        ActiveDocument().currentLayer = number;
        return EnsureLayer(ActiveDocument(), number).ref;
    });
}

int __stdcall GetObjectLayer(HostRef object)
{
    // 0 is a valid layer, so it could not stand for a failure; -1 is no layer's number.
    return HostCall(__func__, -1, [&] { return Get<Object>(object).layer; });
}

int __stdcall SetObjectLayer(HostRef object, int layer)
{
    return HostCall(__func__, [&] {
        // Checked once before the loop, so a bad number leaves all the targets as they were.
        Require(layer >= 0, "no such layer");
        for (Object* target : Targets(object))
            SetLayer(*target, layer);
    });
}

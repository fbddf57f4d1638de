/*
 * Provides the automation objects that a library reaches from the application object.
 * CreateApplication returns the root; its active document looks up a fragment by path, the
 * fragment opens as a hidden document, and that document can be activated, saved and closed. The
 * bodies run inside ComCall, which turns a refusal by the gate or an exception into a failed
 * HRESULT. The lock and quiet flags are file-wide, so they are shared by the application and
 * document objects and outlast them.
 */
#include "platform/vardel/automation/api7_application.h"
#include "standin/host/automation/checksum.h"
#include "standin/host/automation/com_object.h"
#include "standin/host/automation/property_manager.h"
#include "standin/host/automation/received_arguments.h"
#include "standin/host/automation_factories.h"
#include "standin/host/fragments/files.h"
#include "standin/host/steering_automation.h"

using namespace api7;

namespace standin {
namespace {

bool documentsLocked = false;
bool applicationQuiet = false;

// Keeps a reference and not a pointer, and looks the document up on each call, since it may have
// been closed by other means. There is no destructor that closes the document; that takes Close.
class FragmentDocument : public ComObject<IFragmentDocument> {
public:
    explicit FragmentDocument(HostRef document) : m_document(document) {}

    HRESULT STDMETHODCALLTYPE GetReference(long* reference) override
    {
        return ComCall("IFragmentDocument::GetReference", reference, [&] { return Opened().ref; });
    }

    HRESULT STDMETHODCALLTYPE SetActive(long active) override
    {
        ReceiveArgument("IFragmentDocument::SetActive", ComVariant(active));
        // Zero succeeds without doing anything; it does not deactivate the document.
        return ComCall("IFragmentDocument::SetActive", [&] {
            if (active)
                Activate(Opened());
        });
    }

    HRESULT STDMETHODCALLTYPE SaveAs(BSTR path) override
    {
        return ComCall("IFragmentDocument::SaveAs", [&] { SaveDocument(Opened(), TextOf(path)); });
    }

    HRESULT STDMETHODCALLTYPE Close() override
    {
        const HRESULT result = ComCall("IFragmentDocument::Close", [&] { CloseDocument(Opened()); });
        // Done outside the ComCall because its body does not run when the gate refuses. A document
        // that is still found was not closed, whichever way the call failed.
        if (Entity* stillOpen = Find(m_document))
            stillOpen->closeFailed = true;
        return result;
    }

private:
    Document& Opened() const { return Get<Document>(m_document); }

    HostRef m_document;
};

class FoundFragment : public ComObject<IFragment> {
public:
    explicit FoundFragment(std::wstring path) : m_path(std::move(path)) {}

    HRESULT STDMETHODCALLTYPE Open(IFragmentDocument** document) override
    {
        return ComCall("IFragment::Open", document, [&] {
            return Make<FragmentDocument>(LoadDocument(m_path, DocumentKind::Fragment, /*hidden=*/true).ref);
        });
    }

private:
    std::wstring m_path;
};

class ActiveDocument2D : public ComObject<IDocument, IDocument2D, IFragmentLookup> {
public:
    HRESULT STDMETHODCALLTYPE IsLocked(VARIANT_BOOL* locked) override
    {
        return ComCall("IDocument2D::IsLocked", locked, [] { return documentsLocked; });
    }

    HRESULT STDMETHODCALLTYPE Find(BSTR path, long embed, BSTR localName, IFragment** fragment) override
    {
        constexpr char kName[] = "IFragmentLookup::Find";
        ReceiveArgument(kName, ComVariant(embed));
        ReceiveArgument(kName, ComVariant(Bstr::View(localName)));
        return ComCall(kName, fragment, [&] {
            return standin::Guarded(kName, ComPtr<FoundFragment>(), [&] {
                // If loading throws, no fragment object is made. The result itself is not kept:
                // Open loads the document again from the path.
                LoadFragment(TextOf(path));
                return Make<FoundFragment>(TextOf(path));
            });
        });
    }
};

class Application : public ComObject<IApplication> {
public:
    /// The one query that can be made to fail, since a library's start-up raises an error when it does.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        // The empty body only asks the gate. The query itself stays outside ComCall so that
        // E_NOINTERFACE reaches the caller unchanged.
        const HRESULT gate = ComCall("IApplication::QueryInterface", [] {});
        if (SUCCEEDED(gate))
            return ComObject::QueryInterface(iid, object);
        *object = nullptr;
        return gate;
    }

    HRESULT STDMETHODCALLTYPE GetPropertyManager(IPropertyManager** manager) override
    {
        return ComCall("IApplication::GetPropertyManager", manager, MakePropertyManager);
    }

    HRESULT STDMETHODCALLTYPE GetActiveDocument(IDispatch** document) override
    {
        // Having no active document is a success with a null pointer, not an error.
        return ComCall("IApplication::GetActiveDocument", document,
                       [] { return ComPtr<IDocument>(FindActiveDocument() ? Make<ActiveDocument2D>() : nullptr); });
    }

    HRESULT STDMETHODCALLTYPE SetQuiet(long quiet) override
    {
        return ComCall("IApplication::SetQuiet", [&] { applicationQuiet = quiet != 0; });
    }

    HRESULT STDMETHODCALLTYPE GetChecksum(IChecksum** checksum) override
    {
        return ComCall("IApplication::GetChecksum", checksum, MakeChecksum);
    }
};

} // namespace

IDispatch* CreateApplication()
{
    // Detach gives the caller the one reference that Make created, so the caller has to release
    // it.
    return HostCall("CreateVardelApplication", [] { return Make<Application>().Detach()->Dispatch(); });
}

void SetDocumentsLocked(bool locked)
{
    documentsLocked = locked;
}

bool IsApplicationQuiet()
{
    return applicationQuiet;
}

} // namespace standin

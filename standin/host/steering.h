/// How tests and the host's window steer the stand-in host. Link the target standin_host; the program must run in the
/// stage. The host starts with one empty sheet, whose only view has the number 0 and the scale 1.
///
/// Nothing here counts as a host call or can be made to fail. A stale reference gives false, 0 or an empty result.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/vardel/constants.h"
#include "standin/host/steering_automation.h"
#include "standin/host/types/cursor_event.h"
#include "standin/host/types/export.h"
#include "standin/host/types/geometry.h"
#include "standin/host/types/stored_data.h"

struct ILibHPObject;

namespace standin {

// Libraries

/// The folder of the running program, without a closing backslash. "data" and "product" lie in it.
STANDIN_API std::wstring StageFolder();

/// An application library, loaded for as long as the object lives.
class STANDIN_API Library {
public:
    /// A relative path is taken from the stage, such as L"libs\\plotix\\plotix_old.vlx". Null when it does not load.
    static std::unique_ptr<Library> Load(const std::wstring& path);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    HMODULE Module() const;
    std::wstring Name() const;
    /// The name when the library has no display name.
    std::wstring DisplayName() const;

    /// Null when there is no such export.
    template <class Function>
    Function* Export(const char* name) const
    {
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(Module(), name)));
    }

    /// Runs a menu command, and then ends it as EndCommand does.
    void Run(unsigned command) const;
    /// Runs the command that edits an object, with the object's view current. The first macro object that the library
    /// places replaces the edited one, whose specification entries go with it; any later one is a new object. Returns
    /// the object that now stands for it, which is `object` itself when nothing was placed.
    HostRef Edit(HostRef object, unsigned command = 1) const;

private:
    explicit Library(HMODULE module);

    HMODULE m_module;
};

/// What the host does when a command ends, for a test that calls a library's code itself: the temporary objects go,
/// and a temporary group that was never ended counts as left open.
STANDIN_API void EndCommand();

/// What GetActiveLibraryObject answers, for a test that calls an entry point itself. It follows a replacement, which
/// happens once: later objects that stay are new ones, until the object to edit is set again.
STANDIN_API void SetObjectToEdit(HostRef object);
STANDIN_API HostRef ObjectToEdit();
/// Every object that took the place of an edited one since the last call, in order. The record starts anew, so that
/// a long run does not keep them all.
STANDIN_API std::vector<Replacement> TakeReplacements();

// Point requests
//
// A request takes the queued events, then those of the event source; with neither it is cancelled. A click ends it and
// keeps the object that the library stored during that click. A rubber-band request without a panel (two points) goes
// on after clicks, keeping each stored object, until it is cancelled. Whatever was not kept is dropped, with its
// specification entries.

STANDIN_API void QueueEvents(const std::vector<CursorEvent>& events);
/// Drops the events that no request took, and returns their number.
STANDIN_API int DiscardEvents();
STANDIN_API void SetEventSource(EventSource source);
/// The request that runs now, with what the library put into its records.
STANDIN_API std::optional<RequestInfo> RunningRequest();
/// The temporary group shown at the cursor during a request or a drag: the object, or a rubber band. 0 for none.
STANDIN_API HostRef Phantom();

// Hot points

struct HotPoint {
    /// In the sheet, and in the macro object's own frame.
    Point point;
    Point local;
    /// Resources of `module`; 0 for none.
    int cursor = 0;
    int bitmap = 0;
    HMODULE module = nullptr;
    /// None when the library gives no hint for the point.
    std::optional<std::wstring> hint;
};

/// A library object held for dragging, through the library's LibObjInterfaceEntry. It must not outlive the library.
class HotPointSession {
public:
    /// Null when the library hands out no interface for the object.
    STANDIN_API static std::unique_ptr<HotPointSession> Open(const Library& library, HostRef object);
    virtual ~HotPointSession() = default;

    /// A stretch replaces the macro object by a new one.
    virtual HostRef Object() const = 0;
    virtual const std::vector<HotPoint>& Points() const = 0;
    /// Borrowed, and asked for anew after every drag; null when that failed.
    virtual ILibHPObject* Interface() const = 0;

    virtual bool Begin(int index) = 0;
    /// To a point of the sheet.
    virtual bool Move(Point point) = 0;
    /// Empty for none.
    virtual std::wstring DragText() const = 0;
    /// The library's answer. A drag that is not accepted, or that the library refuses, changes nothing.
    virtual bool End(bool accept) = 0;

    bool Drag(int index, Point to) { return Begin(index) && End(Move(to)); }
};

// Reading the drawing

/// A drawn object that holds no others, in the sheet's coordinates.
struct Figure {
    ObjectType type = ObjectType::None;
    int layer = 0;
    int style = 0;
    /// A line, a leader or a dimension: its two ends. A circle: its centre. An arc: its centre, start and end. A text
    /// or a point: its place. Others: their corners.
    std::vector<Point> points;
    /// Of a circle or an arc, along its own first axis.
    double radius = 0.0;
    /// One for each text container: its items run together, its lines parted by '\n'.
    std::vector<std::wstring> texts;
    Rect bounds;

    friend bool operator==(const Figure&, const Figure&) = default;
};

/// The objects that stay in a document (0: the current one), view by view in drawing order. Temporary objects and
/// those inside macro objects are not among them.
STANDIN_API std::vector<HostRef> SheetObjects(ObjectType type = ObjectType::All, HostRef document = 0);
STANDIN_API bool Exists(HostRef reference);
STANDIN_API ObjectType TypeOf(HostRef reference);
/// The number of an object's view; -1 for none.
STANDIN_API int ViewOf(HostRef object);
/// The members of a group, or what a macro object holds.
STANDIN_API std::vector<HostRef> Members(HostRef container);
/// The figures of an object, a group or a document (0: the current one), macro objects taken apart.
STANDIN_API std::vector<Figure> Figures(HostRef reference = 0);
STANDIN_API Rect Bounds(HostRef reference = 0);
STANDIN_API std::optional<Placement> PlacementOf(HostRef macro);
/// The owner and the record of a library object.
STANDIN_API std::optional<LibraryData> DataOf(HostRef macro);
STANDIN_API std::vector<AttributeData> AttributesOf(HostRef object);
/// All of a document (0: the current one) in the order of their creation, bound or not.
STANDIN_API std::vector<SpecEntry> SpecEntries(HostRef document = 0);
STANDIN_API std::vector<SpecEntry> SpecEntriesOf(HostRef object);
/// The topmost object of the current document with a line within `tolerance` of the point, or else the smallest whose
/// extent holds it; 0 for none.
STANDIN_API HostRef ObjectAt(Point point, double tolerance);

// Changing the drawing as a user, or another library, would. New objects go into the current view.

STANDIN_API HostRef AddLine(Point from, Point to);
/// A macro object that holds one line, (0, 0) to (100, 0) in its own frame; with data it is a library object, which may
/// be a foreign one or one of an earlier version.
STANDIN_API HostRef AddMacro(const std::optional<LibraryData>& data = {}, const Placement& placement = {});
/// An ObjectType::ModelView of a 3D model's file.
STANDIN_API HostRef AddModelView(const std::wstring& modelFile);
STANDIN_API HostRef AddGroup(const std::vector<HostRef>& members);
STANDIN_API bool AddAttribute(HostRef object, double type, const AttributeValue& value);
/// Binds it to entry.object, unless that is 0.
STANDIN_API HostRef AddSpecEntry(const SpecEntry& entry);
STANDIN_API bool SetData(HostRef macro, const LibraryData& data);
/// A copy with the same data, attributes and specification entries.
STANDIN_API HostRef Copy(HostRef object, Point shift);
/// With its specification entries.
STANDIN_API bool Delete(HostRef object);
/// About the line through two points. A macro object only gets the host's mirror flag; its library learns of it later.
STANDIN_API bool Mirror(HostRef object, Point from, Point to);
/// The object stays in the drawing and in every walk over it, but IsObjectValid and ExistObject answer 0 for it from
/// now on, as a host may answer for one that it is about to drop.
STANDIN_API bool MakeInvalid(HostRef object);
/// Replaces the selection of the current document.
STANDIN_API void Select(const std::vector<HostRef>& objects);
STANDIN_API std::vector<HostRef> Selection();

// Documents and views. A view's scale is only reported to the libraries: all views share the sheet's coordinates.

/// Makes it current.
STANDIN_API HostRef NewSheet();
STANDIN_API HostRef CurrentDocument();
/// The open sheets and fragments, hidden ones included, oldest first.
STANDIN_API std::vector<HostRef> Documents();
STANDIN_API bool MakeCurrent(HostRef document);
/// When the current document closes, the one that was current before it is again.
STANDIN_API bool CloseSheet(HostRef document);
STANDIN_API bool SaveSheet(const std::wstring& path, HostRef document = 0);
/// Makes it current; 0 when the file does not read.
STANDIN_API HostRef OpenSheet(const std::wstring& path);
/// Adds a view to the current document, makes it current and returns its number.
STANDIN_API int AddView(double scale = 1.0);
STANDIN_API int CurrentView();
STANDIN_API bool MakeViewCurrent(int number);
STANDIN_API void SetViewScale(double scale);

// Showing it

/// What GetHostMainWindow answers. Without one the host makes a hidden window.
STANDIN_API void SetMainWindow(HWND window);
/// Called whenever a library asks for a redraw, and when the phantom changes.
STANDIN_API void SetRedrawHandler(std::function<void()> handler);
/// Paints the current document, skipping hidden ones, with the selection and the phantom in colours of their own.
/// The background is the caller's.
STANDIN_API void PaintSheet(HDC context, const Transform& toPixels);
/// The map that fits an extent, centred and with y upwards, into an area of that size.
STANDIN_API Transform FitInto(const Rect& extent, int width, int height);
/// The texts of ShowHostMessage so far; the handler also gets each as it comes.
STANDIN_API std::vector<std::wstring> Messages();
STANDIN_API void SetMessageHandler(std::function<void(const std::wstring&)> handler);

// Host calls, of any of its APIs. A call of the 2D API has the name of its function.

/// Since the last ResetCalls: all calls, or those of one name, such as "EndLibraryOperation".
STANDIN_API int CallCount();
STANDIN_API int CallCount(const std::string& name);
/// From now on the host lists the names of its calls, until TakeCallLog.
STANDIN_API void StartCallLog();
STANDIN_API std::vector<std::string> TakeCallLog();
/// Every call of that name fails from now on.
STANDIN_API void FailCalls(const std::string& name);
/// Only the n-th call from now on fails, counted from 1: among those of that name, or among all.
STANDIN_API void FailCall(const std::string& name, int nth);
STANDIN_API void FailCall(int nth);
/// The name of the last call that was made to fail; empty when there has been none.
STANDIN_API std::string LastFailedCall();
STANDIN_API void StopFailing();
/// Stops failing, and forgets the counts, the last failed call and the refusals.
STANDIN_API void ResetCalls();
/// The calls that the host refused by itself, each with its reason: a stale reference, a fragment that is missing...
STANDIN_API std::vector<std::string> Refusals();

/// What libraries opened and did not close, such as "iterator" or "hidden document"; empty when all is tidy. It also
/// remembers, for as long as the process runs, what was still open when what held it went: "open group at a close"
/// (or "open macro object" or "open specification object") for a document that closed, "open group deleted" (and so
/// on) for one that a library deleted, and "temporary group never ended" for a command, a request or an event of it
/// that ended. What a library did try to close, in a call that was
/// made to fail, is not held against it. Dynamic arrays and interfaces may be kept on purpose, and are counted apart.
STANDIN_API std::vector<std::string> LeftOpen();
STANDIN_API int LiveArrays();
STANDIN_API int LiveInterfaces();
/// Everything that has a reference.
STANDIN_API int LiveEntities();

} // namespace standin

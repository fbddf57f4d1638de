/// The host's 2D API, VAPI2D5. It is imported by ordinal; the ordinals stand in VAPI2D5.def.
///
/// Unless said otherwise an int result is non-zero for success, a reference is 0 for failure, lengths are in
/// millimetres, angles in degrees and the sizes of text buffers in characters. Parameters without a name have a
/// meaning only to the host; their defaults are the values that we always pass.
#pragma once

#include "platform/vardel/constants.h"
#include "platform/vardel/records.h"

struct HWND__;
struct IUnknown;

extern "C" {

// The host itself

HWND__* __stdcall GetHostMainWindow();
int __stdcall GetHostFilePath(const wchar_t* key, wchar_t* buffer, int size, HostPathKind kind);
int __stdcall QueryProductFolder(const char* productKey, wchar_t* buffer, int size, int = 1);
/// Loads a string from a library's resources; the result is its length.
int __stdcall LoadLibraryString(HINSTANCE__* module, unsigned id, wchar_t* buffer, int size);
int __stdcall ShowHostMessage(const wchar_t* text);
/// Sets the option that governs the host's questions on closing a document, and returns its previous value.
int __stdcall SwapHostOption(int value);
/// Ends a command, a hot-point drag or an export's work.
void __stdcall EndLibraryOperation();

// Documents, views and layers

HostRef __stdcall GetActiveDocument2D(int kind = host::kSheetOrFragment);
/// Opens a new, empty document and makes it current.
HostRef __stdcall OpenHostDocument(const cDocumentRecord* record);
/// Opens the document of a file.
HostRef __stdcall OpenFragmentFile(const wchar_t* path, int hidden = 1);
/// Writes a document to its file, or to the one named.
int __stdcall ReleaseHostDocument(HostRef document, const wchar_t* path = nullptr);
int __stdcall CloseHostDocument(HostRef document);
int __stdcall SetDocumentUpdates(int on);
/// The number of an object's view, of a view, or for host::kCurrent of the current view; host::kNoView on failure.
int __stdcall GetObjectViewNumber(HostRef object);
HostRef __stdcall GetViewByNumber(int number);
int __stdcall SetCurrentView(int number);
/// Makes a layer current, creating it when it is missing.
HostRef __stdcall SetCurrentLayer(int number);
/// -1 on failure.
int __stdcall GetObjectLayer(HostRef object);
int __stdcall SetObjectLayer(HostRef object, int layer);

// Objects. What takes an object also takes a group, and then acts on its members.

int __stdcall IsObjectValid(HostRef object);
/// The object's type, and with a block its parameters of that kind; ObjectType::None on failure.
ObjectType __stdcall GetObjectParameters(HostRef object, void* block, int size, ParameterKind kind);
/// With a document, no block and ParameterKind::State: makes the document current.
int __stdcall SetObjectParameters(HostRef object, const void* block, int size, ParameterKind kind);
int __stdcall GetObjectBoundingRect(HostRef object, cHostRect* rect);
/// The API-7 interface of a drawing object, with a reference for the caller; null on failure.
IUnknown* __stdcall GetObjectInterface(HostRef object, HostRef document = host::kCurrent);
int __stdcall DeleteDocObject(HostRef object);
int __stdcall RedrawObject(HostRef object);
int __stdcall RotateObject(HostRef object, double x, double y, double angle);
/// Mirrors about the line through two points.
int __stdcall MirrorObject(HostRef object, double x1, double y1, double x2, double y2, int copy = 0);
/// Sets the transformation that TransformObject applies, until EndTransformation.
int __stdcall BeginTransformation(double x, double y, double angle, double scaleX, double scaleY);
int __stdcall TransformObject(HostRef object);
int __stdcall EndTransformation();
HostRef __stdcall DrawLineSegment(double x1, double y1, double x2, double y2, LineStyle style);
int __stdcall LoadLibraryStyle(int styleType, const wchar_t* library, int number, int = 1);
/// The document's number of a style that LoadLibraryStyle loaded; 0 on failure.
int __stdcall GetLibraryStyle(int styleType, const wchar_t* library, int number, int = 1);
HostRef __stdcall DrawStyledFrame(const cFrameParameters* frame);

// Iterators; see iterators.h for ranges over them

/// The container is a group, a macro object or host::kCurrent.
HostRef __stdcall OpenObjectIterator(ObjectType type, HostRef container);
/// 0 at the end.
HostRef __stdcall StepObjectIterator(HostRef iterator, IteratorStep step);
/// Closes an iterator of either kind.
int __stdcall CloseIterator(HostRef iterator);

// Attributes

/// Over the attributes of an object, or of all objects of a document (host::kCurrent: the current one).
HostRef __stdcall OpenAttributeIterator(HostRef object, int key1, int key2, int key3, int key4, double type);
/// 0 at the end. `owner` receives the object that carries the attribute.
HostRef __stdcall StepAttributeIterator(HostRef iterator, IteratorStep step, HostRef* owner = nullptr);
int __stdcall GetAttributeType(HostRef attribute, int* key1, int* key2, int* key3, int* key4, double* type);
/// Copies at most `size` bytes of the value: a double, an ANSI text or a record. A text that fills the buffer is not
/// terminated.
int __stdcall ReadAttributeValue(HostRef attribute, int row, int column, void* buffer, int size);
/// The value as a wide text, likewise not terminated when it fills the buffer.
int __stdcall ReadAttributeText(HostRef attribute, int row, int column, int field, wchar_t* buffer, int size);

// Groups and the group buffer

/// The group collects the objects that are made until EndGroup.
HostRef __stdcall BeginGroup(GroupKind kind);
int __stdcall EndGroup();
/// Empties a group.
int __stdcall ResetGroup(HostRef group, GroupReset reset);
int __stdcall AddObjectToGroup(HostRef group, HostRef object);
int __stdcall ExcludeObjectFromGroup(HostRef group, HostRef object);
/// Ends a group and leaves its members.
int __stdcall DetachGroup(HostRef group);
/// Replaces the group's fragment insertions by their objects.
int __stdcall ExplodeGroup(HostRef group);
/// `other` counts for DrawOrder::Behind only.
int __stdcall SetDrawOrder(HostRef group, HostRef other, DrawOrder order);
int __stdcall PutGroupToBuffer(HostRef group, int copy = 1);
/// Takes what waits in the buffer into the current document as a temporary group; 0 when nothing waits.
HostRef __stdcall GetGroupFromBuffer();
/// Paints a group into a window's client area, fitted and centred.
int __stdcall DrawGroupInWindow(HWND__* window, HostRef group);

// Macro objects

/// The macro object collects the objects that are made until EndMacroObject, which returns it.
int __stdcall BeginMacroObject(int = 0);
HostRef __stdcall EndMacroObject();
int __stdcall AddObjectToMacro(HostRef macro, HostRef object);
int __stdcall GetMacroPlacement(HostRef macro, double* x, double* y, double* angle);
int __stdcall SetMacroPlacement(HostRef macro, double x, double y, double angle, PlacementKind kind);
/// With the host's own mirroring of the macro object, which is about its vertical axis.
int __stdcall GetMacroPlacementEx(HostRef macro, double* x, double* y, double* angle, int sheetFrame, int* mirrored);
int __stdcall SetMacroPlacementEx(HostRef macro, double x, double y, double angle, int sheetFrame, int mirrored);
/// While it is on, the objects inside a macro object are changed in that object's own frame.
int __stdcall SetEditMode(int on);

// Library objects

/// The object that the running command is to edit; 0 for none.
HostRef __stdcall GetActiveLibraryObject();
/// The file and name of the library that stored data with the object, and the storage kind. Each output may be null.
int __stdcall GetLibraryObjectOwner(HostRef object, wchar_t* file, int fileSize, wchar_t* name, int nameSize,
                                    int* kind);
int __stdcall GetLibraryObjectDataSize(HostRef object);
int __stdcall ReadLibraryObjectData(HostRef object, void* buffer, int size);
int __stdcall WriteLibraryObjectData(HostRef object, const void* data, int size, const wchar_t* file,
                                     const wchar_t* name, int kind = 1, int = 2);
int __stdcall CommitLibraryObject(HostRef object, int = 1);

// Fragments. A fragment's path is its library's path, "|" and its name.

HostRef __stdcall LoadFragmentDefinition(const wchar_t* path, const wchar_t* localName, int = 0);
HostRef __stdcall InsertFragment(HostRef definition, int currentLayer, const cFragmentPlacement* placement, int = 1);
/// Inserts a fragment's objects one by one and returns their group.
HostRef __stdcall InsertFragmentGroup(const wchar_t* path, int currentLayer, const cFragmentPlacement* placement,
                                      int = 1);
/// A new array of cInsertionVariable for an insertion or a fragment document; 0 when there are no variables.
HostRef __stdcall GetInsertionVariables(HostRef insertion);
int __stdcall SetInsertionVariables(HostRef insertion, HostRef array, int = 0);

// Dynamic arrays

HostRef __stdcall CreateDynamicArray(ArrayType type, int = 0);
int __stdcall DeleteDynamicArray(HostRef array);
/// 0 on failure.
int __stdcall GetArrayCount(HostRef array);
int __stdcall AddArrayItem(HostRef array, int index, const void* item, int size);
int __stdcall GetArrayItem(HostRef array, int index, void* item, int size);
int __stdcall SetArrayItem(HostRef array, int index, const void* item, int size);

// Point requests. The result is non-zero when a click ended the request.

int __stdcall PrepareInteractiveInput();
/// `panel` is the property manager to show meanwhile, or null.
int __stdcall RequestPoint(cCursorRequest* request, double* x, double* y, cPhantom* phantom, IUnknown* panel);
int __stdcall RequestPlacement(cCursorRequest* request, double* x, double* y, double* angle, cPhantom* phantom,
                               IUnknown* panel);

// Specification objects. CreateSpecObject and EditSpecObject open one; the setters act on it until EndSpecObject.

/// 0 past the document's last style.
int __stdcall GetSpecStyle(HostRef document, int index, cSpecStyleRecord* style, int* attached);
int __stdcall AttachSpecStyle(HostRef document, int index, int = 0, int attach = 1);
/// The first specification object of that style that is bound to the object.
HostRef __stdcall FindSpecObject(const cSpecStyleRecord* style, int styleNumber, HostRef object, int = 0, int = 1,
                                 int = 0, double = 0.0);
int __stdcall CreateSpecObject(const wchar_t* styleLibrary, int styleNumber, unsigned short firstPart,
                               unsigned short secondPart, double = 0.0, int = 0);
int __stdcall EditSpecObject(HostRef specObject);
/// Binds the open specification object to a drawing object; 0 drops the binding.
int __stdcall LinkSpecObject(HostRef object, int = 0);
int __stdcall SetSpecColumnText(int column, int block, const wchar_t* text, int = 8);
int __stdcall SetSpecObjectValue(int number, const wchar_t* text);
HostRef __stdcall EndSpecObject();

} // extern "C"

/// What plotix_old.vlx exports to other application libraries of the same host. docs/exports.md has an example.
///
/// Every function is extern "C" __stdcall under its plain name; find it with PLOTIX_FUNCTION and call it on the host's
/// user-interface thread. None lets an exception out: any failure, a required pointer that is null included, gives
/// false, 0 or an empty text. Narrow texts are in the ANSI code page. Lengths are millimetres, elevations metres and
/// angles degrees. An int result is 1 for success. Parameters named `reserved` are not read.
///
/// "Ends the operation" means that the function calls the host's EndLibraryOperation.
#pragma once

#include "platform/vardel/records.h"
#include "sdk/create_records.h"
#include "sdk/query_records.h"
#include "sdk/replies.h"

/// The export of that name in the loaded library, with its type; null when there is none.
#define PLOTIX_FUNCTION(library, name)                                                                                 \
    reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(library, #name)))

namespace px {

/// What spdsGetMark fills.
struct cMarkRecord {
    /// The caller's own.
    std::int32_t reserved = 0;
    CString mark;
    CString name;
    CString markParameter;
};
static_assert(sizeof(cMarkRecord) == 16 && offsetof(cMarkRecord, mark) == 4);

/// What pxGetObjectType knows.
constexpr int kColumnObject = 503;
constexpr int kStairsObject = 506;

} // namespace px

extern "C" {

// Bases

/// The identifier of the base beside a fragment library; the base file's name when it declares none.
CString __stdcall pxGetBaseID(const CString& libraryPath);
/// The fragment library that is registered for an identifier.
CString __stdcall pxGetBasePath(const CString& baseId);
/// Registers the base beside a fragment library. True also when the library has none.
bool __stdcall pxUpdateBasePath(const CString& libraryPath);
/// The folder of the bases.
CString __stdcall pxGetBaseDir();

/// The rows of a base that meet a condition; request and reply are a px::cEDBInfo. A failure gives a reply too, with
/// its error set. Free the reply with pxDeletePtr.
bool __stdcall pxGetEDBInfo(const void* request, unsigned requestSize, void** reply, unsigned* replySize);
/// Frees a reply of pxGetEDBInfo or of a pxCreate function.
void __stdcall pxDeletePtr(void* block);

/// The same query with a flat reply, to be freed with plotix_Delete: an int32 count of rows; for each row its table's
/// number and its count of values; for each value a byte 1 and an int32, a byte 2 and a double, or a byte 3, an int32
/// count and that many UTF-16 code units, the last of them 0 (the records of px::cFlatRows). `outError`, a
/// px::QueryError, may be null.
bool __stdcall plotix_GetArrayParams2(void** outData, unsigned* outSize, int* outError, const wchar_t* basePath,
                                      const wchar_t* condition, int tableId);
void __stdcall plotix_Delete(void* block);

/// The rows of the table at a position in its base, as an archive: for each row the index of its folder, its index in
/// the folder, and the chosen values as texts. *ioCount chooses that many ascending `columns`, or without them the
/// first values, or with 0 all; it comes back as the number of items written. Only `outBuffer` is required.
/// The reply stays ours, valid until the next call of this function or of plotix_GetParams_2010.
/// Ends the operation when the table was found.
bool __stdcall pxReadData_2010(const wchar_t* libraryPath, unsigned tableIndex, void** outBuffer, unsigned* outSize,
                               const unsigned* columns, unsigned* ioCount);

// Choosing an object
//
// `iniFile` and `section` are where the dialog keeps its settings: a name without a drive lies in the library's folder,
// and an empty one means the dialog's own. The bits of `disableFlags` switch off: 0x01 the sizes, 0x02 the position,
// 0x04 and 0x08 the relative and absolute elevation, 0x10 the specification box, 0x20 the placement mode, 0x40 the
// buttons of the list of bases, 0x80 the hot points in the preview.

/// The object command: the dialog, and then placing with the mouse. Ends the operation.
bool __stdcall pxDoModalDlg(const CString& iniFile, const CString& section, const CString& title, int disableFlags);

/// The dialog on the request's bases; request and reply are a px::cCreate. Free the reply with pxDeletePtr.
bool __stdcall pxCreate(const void* request, unsigned requestSize, void** reply, unsigned* replySize);
/// The same with a px::cCreate3. This and the next two end the operation when they reply.
bool __stdcall pxCreate2(const void* request, unsigned requestSize, void** reply, unsigned* replySize);
/// As pxCreate2, but the dialog stays hidden and takes the request's selection.
bool __stdcall pxCreate3old(const void* request, unsigned requestSize, void** reply, unsigned* replySize);
/// Without any window: finds the row whose path is exactly "base|folders|value of the control column|".
bool __stdcall pxCreate3(const void* request, unsigned requestSize, void** reply, unsigned* replySize);

/// The dialog, for the tree path, the 3D model's file, the length and the height of the object chosen. `ioSelected`
/// also names the item to start on. Every output may be null. Ends the operation.
bool __stdcall pxSelectModelW(const CString& iniFile, const CString& section, const CString& title, CString* ioSelected,
                              CString* outModelPath, double* outSize1, double* outSize3);
/// The same in narrow texts, both of them required, and with no item to start on.
bool __stdcall pxSelectModel(const CStringA& iniFile, const CStringA& section, const CStringA& title,
                             CStringA* outSelected, CStringA* outModelPath, double* outSize1, double* outSize3);

/// The dialog, for the object's parameters as a new host array of cHostArrayItem texts (the caller's to delete), its
/// elevation and its "library|fragment". Every output may be null. All three end the operation.
int __stdcall plotix_Create(HostRef* outArray, double* outLevel, CStringA* outPath);
int __stdcall plotix_Create2(HostRef* outArray, double* outLevel, CStringA* outPath, const CStringA& iniFile,
                             const CStringA& section, const CStringA& title, int disableFlags);
/// As plotix_Create2, but the dialog stays hidden and takes the selection that its settings remember.
int __stdcall plotix_Create3(HostRef* outArray, double* outLevel, CStringA* outPath, const CStringA& iniFile,
                             const CStringA& section, const CStringA& title, int disableFlags);

// New objects

/// Draws the object that a px::cUpdateGroup describes, and gives the drawing as a group at the origin.
HostRef __stdcall pxUpdateGroup(const void* request, unsigned requestSize);

/// Places the row that three positions in a base name. Gives the macro object, redrawn, or with a non-zero `flag` its
/// group. Ends the operation once the object has been drawn.
HostRef __stdcall pxInsertMacroPX_2010(const wchar_t* libraryPath, unsigned tableIndex, unsigned folderIndex,
                                       unsigned recordIndex, double x, double y, double level, double angle, int flag);

/// Makes a macro object that the caller drew, or each one in a group, an object of ours. Ends the operation unless the
/// arguments are refused.
///   typeLetters   one for each item of valuesArray: F real, I integer, S text
///   fragmentPath  "library|fragment"; without a drive it goes after our folder, less a leading ".."
///   valuesArray   the parameters, as cHostArrayItem texts
///   pointsArray   x and y of each hot point, as cHostArrayItem numbers; 0 for none
///   comment1, comment2, editRefs  the table's COMMENT_FIELD1= and COMMENT_FIELD2= lines; its EDIT_ lines joined by '|'
int __stdcall plotix_SetVardelObject(int reserved1, int reserved2, HostRef object, CStringA typeLetters,
                                     CStringA fragmentPath, HostRef valuesArray, HostRef pointsArray, double size5,
                                     double size6, double size7, double level, CStringA comment1, CStringA comment2,
                                     CStringA editRefs, int tableNumber, bool inSpecification);

// Placed objects
//
// A change goes into the object's record and its specification entries; the drawing stays until it is next rebuilt.
// All of these end the operation, but for plotix_GetLevel_2010 and pxGetObjectType.

/// The text is read as the type that the parameter has. An index out of range changes nothing, and still gives 1.
int __stdcall plotix_SetParamValue(int reserved1, int reserved2, HostRef object, int index, CStringA value);
/// Length, width and height; the elevation; or both.
int __stdcall plotix_SetSize2(int reserved1, int reserved2, HostRef object, double size5, double size6, double size7);
int __stdcall plotix_SetRelative2(int reserved1, int reserved2, HostRef object, double level);
int __stdcall plotix_SetPlacement(int reserved1, int reserved2, HostRef object, double size5, double size6,
                                  double size7, double level);

/// The parameters as plotix_Create gives them, the elevation and the fragment library. Every output may be null.
int __stdcall plotix_GetParams(int reserved1, int reserved2, HostRef object, HostRef* outArray, double* outLevel,
                               CStringA* outLibraryPath);
/// An archive of the chosen parameters as texts, and then the elevation as a double. They are chosen, and the reply is
/// kept, as with pxReadData_2010. 0 when no parameter was chosen.
int __stdcall plotix_GetParams_2010(HostRef object, void** outData, unsigned* outSize, const unsigned* indices,
                                    unsigned* ioCount);
double __stdcall plotix_GetLevel_2010(HostRef object);
/// The number of the object's table; -1 on failure.
int __stdcall plotix_GetNData(int reserved1, int reserved2, HostRef object);
/// The fragment library and the base file; either may be null. For a base that is not registered it gives 0 and does
/// not end the operation.
int __stdcall plotix_GetPath2(int reserved1, int reserved2, HostRef object, CStringA* outLibraryPath,
                              CStringA* outEdbPath);
/// px::kStairsObject, px::kColumnObject or 0, by the object's type text.
int __stdcall pxGetObjectType(HostRef object);

// Specification entries and marks
//
// A `key` names a row: "base identifier|folders|value of the control column".

/// Gives an object of the caller's the specification entries that the row would make.
bool __stdcall pxCreateSpcObject(HostRef owner, const CString& key);
/// The same with the row's mark replaced.
bool __stdcall pxCreateSpcObjectEx(HostRef owner, const CString& key, const CString& mark);
/// The row's two mark templates, expanded, and its mark parameter. Every output may be null.
bool __stdcall pxGetMark(const CString& key, CString* mark, CString* name, CString* markParameter);

/// A placed object's two expanded templates, or else its mark parameter and an empty name. Ends the operation.
int __stdcall spdsGetObjStrings(HostRef object, CStringA* mark, CStringA* name, bool useMarkParameter);
/// All three texts, also of an object of the earlier version. `version` must be below 1. For an object that is not
/// ours it leaves the texts alone, and still gives 1. Ends the operation.
int __stdcall spdsGetMark(HostRef object, px::cMarkRecord* out, int version);
/// Sets the mark parameter. Ends the operation when the object is ours.
int __stdcall spdsSetMark(HostRef object, CString mark, int reserved);

// 3D, floor by floor. None of these ends the operation.

/// Forgets the floors collected so far. Call it first: CreateFloor3d and BuildModel do not start the library up, and
/// without that no object finds its model file.
void __stdcall CreateModel3d();
/// Collects the objects of the current sheet as a floor, raised by `level` millimetres.
void __stdcall CreateFloor3d(double level);
/// Builds the collected floors into the active 3D document, and forgets them.
void __stdcall BuildModel();
/// Builds the collected floors and the current sheet into a 3D document, with copies of the models in `copyFolder`.
void __stdcall BuildFloor3d(HostRef document, int reserved1, int reserved2, int reserved3, int reserved4,
                            const char* copyFolder);
/// The colours that columns and stairs get from now on; a transparency runs from 0 to 1.
void __stdcall SetColorPropertiesPX(int columnColour, double columnTransparency, int stairsColour,
                                    double stairsTransparency);
}

/// The host's 3D interfaces. The order of their operations is ours: it has to be checked against the real host.
///
/// An interface that an operation returns carries one reference for the caller, who hands it to Own; null means none.
/// A text that an operation returns is valid until the next call on that interface.
#pragma once

#include "platform/vardel/automation/com_ptr.h"

struct Interface3D {
    virtual ULONG __stdcall AddRef() = 0;
    virtual ULONG __stdcall Release() = 0;

protected:
    ~Interface3D() = default;
};

template <std::derived_from<Interface3D> Interface>
ComPtr<Interface> Own(Interface* returned)
{
    return ComPtr<Interface>::Adopt(returned);
}

struct Variable3D : Interface3D {
    virtual const wchar_t* __stdcall GetName() = 0;
    virtual double __stdcall GetValue() = 0;
    virtual BOOL __stdcall SetValue(double value) = 0;
};

struct VariableCollection3D : Interface3D {
    virtual Variable3D* __stdcall First() = 0;
    virtual Variable3D* __stdcall Next() = 0;
    virtual Variable3D* __stdcall Find(const wchar_t* name, BOOL wholeName, BOOL ignoreCase) = 0;
};

struct Feature3D : Interface3D {
    virtual VariableCollection3D* __stdcall GetVariables() = 0;
    virtual VariableCollection3D* __stdcall GetVariablesEx(BOOL all) = 0;
};

struct ColourParams3D : Interface3D {
    virtual int __stdcall GetColour() = 0;
    virtual BOOL __stdcall SetColour(int colour) = 0;
    virtual double __stdcall GetOpacity() = 0;
    virtual BOOL __stdcall SetOpacity(double opacity) = 0;
};

enum class Axis3D : int { First = 0, Second = 1 };

/// In millimetres.
struct Placement3D : Interface3D {
    virtual BOOL __stdcall SetOrigin(double x, double y, double z) = 0;
    /// A point that the axis runs through.
    virtual BOOL __stdcall SetAxisPoint(double x, double y, double z, Axis3D axis) = 0;
};

/// The colour mode of a part that shows its own colour parameters.
inline constexpr int kOwnColour3D = 0;

/// A document's own part, or one component of an assembly.
struct Part3D : Interface3D {
    virtual const wchar_t* __stdcall GetName() = 0;
    virtual BOOL __stdcall SetName(const wchar_t* name) = 0;
    virtual const wchar_t* __stdcall GetFileName() = 0;
    virtual ColourParams3D* __stdcall GetColourParams() = 0;
    virtual int __stdcall GetColourMode() = 0;
    virtual BOOL __stdcall SetColourMode(int mode) = 0;
    virtual BOOL __stdcall Update() = 0;
    virtual Placement3D* __stdcall GetPlacement() = 0;
    virtual BOOL __stdcall SetPlacement(Placement3D* placement) = 0;
    virtual BOOL __stdcall ApplyPlacement() = 0;
    virtual VariableCollection3D* __stdcall GetVariables() = 0;
    virtual Feature3D* __stdcall GetFeature() = 0;
    virtual int __stdcall GetComponentFlag() = 0;
    virtual BOOL __stdcall SetComponentFlag(int flag) = 0;
    virtual BOOL __stdcall SetComponentOption(int option) = 0;
    virtual BOOL __stdcall FinishComponent() = 0;
    virtual BOOL __stdcall CommitComponent(BOOL redraw) = 0;
    /// Fills a new part with the body of another part file.
    virtual BOOL __stdcall MakeFromPartFile(const wchar_t* file, BOOL linked, BOOL mirrored) = 0;
};

struct PartCollection3D : Interface3D {
    virtual Part3D* __stdcall First() = 0;
    virtual Part3D* __stdcall Next() = 0;
};

enum class PartKind3D : int { Own = -1, New = -3 };
enum class Visibility3D : int { Shown = 0, Hidden = 1 };
enum class DocumentKind3D : int { Assembly = 0, Part = 1 };

/// The option that a finished assembly is given.
inline constexpr int kFinishedAssemblyOption3D = 2;

struct Document3D : Interface3D {
    virtual const wchar_t* __stdcall GetFileName() = 0;
    virtual BOOL __stdcall SetFileName(const wchar_t* file) = 0;
    virtual BOOL __stdcall UpdateDocument() = 0;
    virtual Part3D* __stdcall GetPart(PartKind3D kind) = 0;
    virtual BOOL __stdcall Create(Visibility3D visibility, DocumentKind3D kind) = 0;
    virtual BOOL __stdcall Open(const wchar_t* file, Visibility3D visibility) = 0;
    virtual BOOL __stdcall Save() = 0;
    virtual BOOL __stdcall SaveAs(const wchar_t* file) = 0;
    virtual BOOL __stdcall Close() = 0;
    virtual PartCollection3D* __stdcall GetParts(BOOL refresh) = 0;
    virtual BOOL __stdcall SetDocumentOption(int option) = 0;
    virtual BOOL __stdcall RebuildDocument() = 0;
    /// Binds a new component to its part file.
    virtual BOOL __stdcall SetPartFromFile(const wchar_t* file, Part3D* component, BOOL embed, BOOL redraw) = 0;
};

/// Calls `visit` with each element of a collection of variables or parts.
template <class Collection, class Visit>
void ForEach3D(Collection& collection, Visit visit)
{
    for (auto element = Own(collection.First()); element; element = Own(collection.Next()))
        visit(*element.Raw());
}

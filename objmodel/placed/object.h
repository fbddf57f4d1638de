#pragma once

#include "objmodel/bases/columns.h"
#include "objmodel/record/object_blob.h"
#include "platform/vardel/automation/reference_count.h"
#include "platform/vardel/constants.h"
#include "platform/vardel/hot_point_interfaces.h"

#include <optional>

template <class T>
class ComPtr;
class cPath;
struct cModelColour3D;
struct Document3D;
struct Part3D;
struct Placement3D;
struct VariableCollection3D;

namespace api7 {
struct IText;
}

namespace db {
struct cAliasSet;
struct cRecord;
} // namespace db

/// Where a two-point placement or stretch stands.
enum class DragState { Idle = -1, Started = 0, SecondPointMoving = 1 };

/// One placed object: the link between a row of an object base and the macro object that shows it in a drawing.
///
/// Its life: filled from a row (InitFromRecord) or from the drawing (LoadFromHost); drawn in a scratch document into
/// the host's group buffer (DrawFragment); taken from there into the sheet (GetGroup); placed (PlaceAt); stored
/// (Rebuild). Destroying it leaves the host's objects alone.
///
/// Only an object that was handed to the host, for its hot points, is owned by its reference count.
class cObject : public ILibHPObject, public ILibHPObject1 {
public:
    cObject() = default;
    cObject(const cObject&) = delete;
    cObject& operator=(const cObject&) = delete;
    virtual ~cObject() = default;

    // The model (object.cpp)

    /// Forgets the base row and the host's objects. Keeps the base type, hot points, elevation and mirrored flag.
    void Reset();
    /// Copies what the record holds, except the mirrored flag.
    void Assign(const cObject& other);

    const ObjectBlob& GetData() const { return m_data; }
    /// Takes a record that was read or put together elsewhere, for a drawing that exists already.
    void SetData(ObjectBlob data);

    const CString& GetBaseId() const { return m_data.baseId; }
    bool HasBaseId() const { return !m_data.baseId.IsEmpty(); }
    int GetTableNumber() const { return m_data.tableNumber; }
    bool IsMirrored() const { return m_data.mirrored; }

    /// The fragment is chosen by the next InitFromRecord.
    void SetProjection(int type, const CString& name);
    int GetProjectionType() const { return m_data.projectionType; }
    const CString& GetProjectionName() const { return m_data.projectionName; }

    /// The elevation, in metres.
    void SetLevel(double level) { m_data.level = level; }
    double GetLevel() const { return m_data.level; }

    const ParamList& GetParams() const { return m_data.params; }
    const ParamNameMap& GetColumnNames() const { return m_data.columnNames; }
    /// The integer 0 for an index out of range.
    variant GetParam(int index) const;
    bool SetParam(int index, const variant& value);
    bool GetParamByName(variant& out, const CString& name) const;
    bool SetParamByName(const CString& name, const variant& value);

    /// Length, width and height, in millimetres.
    void SetSizes(double length, double width, double height);
    cPoint3D GetSizes() const;

    const std::vector<LayerSwitch>& GetLayerSwitches() const { return m_data.layerSwitches; }
    bool IsLayerOn(int layer) const;
    /// False when no parameter switches that layer.
    bool SetLayerOn(int layer, bool on);

    // The base row (object_base_row.cpp)

    /// Fills the object from a row, with `values` in place of the row's own when they are given.
    bool InitFromRecord(const db::cRecord* row, const ParamList* values = nullptr);
    /// The row that the parameters denote. An object that goes by a row's former designation gets the present one.
    const db::cRecord* FindBaseRecord();
    bool EvaluateAlias(variant& out, const CString& key, const db::cAliasSet* aliases) const;
    /// The file of the 3D model; empty when the object names none or its base is not registered.
    CString GetModelPath() const;

    // Texts (object_texts.cpp)

    /// The suffix that tells the copies of a 3D model apart, such as "_1200x600x12i5".
    CString GetSizeText() const;
    /// Expands the first or the second mark template; an empty one leaves `out` as it is.
    void ExpandMarkTemplate(CString& out, bool first) const;
    /// A null output is skipped.
    void GetMarkTexts(CString* mark, CString* name, bool useMarkParameter) const;

    // The data record (object_record.cpp)

    /// A record that is of a later version (false) or damaged (CArchiveException) leaves the object as it was.
    bool Serialize(CArchive& archive);
    /// False, with the object as it was, unless `object` carries a sound record of this library.
    bool LoadFromHost(HostRef object);
    bool StoreToHost();

    /// The macro object that holds the drawing and the record; 0 for none.
    HostRef GetMacroObject() const { return m_macro; }
    void SetMacroObject(HostRef macro) { m_macro = macro; }
    /// The group that carries the macro object or the preview. Unlike GetGroup, it asks nothing of the host.
    HostRef GetGroupRef() const { return m_group; }

    // Drawing (object_drawing.cpp, object_fill.cpp). All but DrawPreview fail unless a cScratchDocument is current.

    /// "library|fragment"; empty when the base is not registered.
    CString GetFragmentPath() const;
    /// Draws the object, unmirrored, and leaves the drawing in the host's group buffer. With `measure` an object
    /// without column names takes its sizes from the drawing instead of being scaled to them.
    bool DrawFragment(bool measure, bool makeMacro);
    /// Whether the last DrawFragment succeeded and its drawing is still to be taken.
    bool HasDrawingInBuffer() const { return m_drawingInBuffer; }
    /// Inserts the fragment as it stands in its library, for a preview. It becomes the object's group.
    bool InsertFromLibrary(bool measure);
    bool DrawPreview(HWND window) const;
    /// Works over a freshly inserted fragment: hot points, switched layers, formula texts, sizes.
    bool FillDrawing(HostRef group, bool measure, bool noScale);
    /// Replaces the formulas in a text by their values; true when it wrote anything.
    static bool FillTableCells(const ComPtr<api7::IText>& container, const cObject& object);

    // Placing (object_placement.cpp). Angles are in degrees.

    /// Takes the drawing that DrawFragment left in the buffer as a new group with one macro object.
    bool MakeGroupFromBuffer();
    /// The same for a drawing that is a macro object already.
    bool TakeBufferGroup();
    /// The object's group: a new one, at the origin, when a drawing waited in the buffer.
    HostRef GetGroup();
    HostRef GetBufferGroup();

    /// Puts the base point at (x, y) and turns the object about it. What the host refused to place must not be stored.
    bool PlaceAt(double x, double y, double angle);
    bool PlaceAtPoint(const cPoint2D& point, double angle) { return PlaceAt(point.x, point.y, angle); }
    void MoveTo(double x, double y) { PlaceAt(x, y, GetAngle()); }
    /// In the macro object's own frame.
    bool MoveBy(double dx, double dy);
    void SetAngle(double angle) { PlaceAtPoint(GetPoint(), angle); }
    /// Where the base point is, and the angle. A null output is skipped.
    bool GetPlacement(double* x, double* y, double* angle) const;
    cPoint2D GetPoint() const;
    double GetAngle() const;

    /// Storing also mirrors the new drawing of a mirrored object.
    bool Rebuild(bool store, bool redraw, bool updateSpecification);

    /// Turns a mirroring that the host applied into the object's own.
    void CheckMirroring();
    /// The host refused that. Drawn anew, the object would lose the mirroring and its place.
    bool IsMirroredByHost() const { return m_mirroredByHost; }
    /// False, with nothing changed, when the drawing is to be mirrored too and cannot be.
    bool MirrorHotPoints(bool mirrorDrawing);

    // Two points (object_two_points.cpp)

    DragState GetDragState() const { return m_dragState; }
    void SetDragState(DragState state) { m_dragState = state; }
    bool SetFirstPoint(double x, double y);
    bool SetDragPoint(double x, double y);
    /// Draws the line between the two points. It becomes the object's group and macro object.
    HostRef DrawRubberBand();
    /// Sets the length and the angle from the two points, then draws, places and stores the object anew. When any
    /// of that fails: false, with the object as it was and nothing stored.
    bool SetSecondPoint(double x, double y);

    // Hot points (object_hot_points.cpp)

    const std::vector<cHotPoint>& GetHotPoints() const { return m_data.hotPoints; }
    bool GetHotPoint(cHotPoint& out, int index) const;
    int GetBaseHotPoint() const { return m_data.baseHotPoint; }
    /// An index that is not valid means none.
    void SetBaseHotPoint(int index);
    cPoint2D GetBasePoint() const;
    /// The first other hot point of that type with the same pair key; -1 when there is none.
    int FindPartnerHotPoint(int index, HotPointType type) const;
    /// The host sees, and numbers, all hot points but a PairBase without its PairEnd.
    bool IsHotPointVisible(int index) const;
    int GetVisibleHotPointCount() const;
    int VisibleToHotPointIndex(int visibleIndex) const;
    bool RotateByHandle(int index, double x, double y);

    // What the host calls (object_interfaces.cpp)

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    BOOL STDMETHODCALLTYPE BeginHotPointDrag(int visibleIndex) override;
    BOOL STDMETHODCALLTYPE EndHotPointDrag(int visibleIndex, BOOL accept) override;
    BOOL STDMETHODCALLTYPE GetHotPointInfo(cHotPointInfo* info, int visibleIndex) override;
    BOOL STDMETHODCALLTYPE MoveHotPoint(const double point[2], int visibleIndex) override;
    BOOL STDMETHODCALLTYPE ObjectSlot7(int, int) override { return TRUE; }
    int STDMETHODCALLTYPE ObjectSlot8() override { return 0; }
    BOOL STDMETHODCALLTYPE ObjectSlot9(int) override { return TRUE; }

    BOOL STDMETHODCALLTYPE GetHotPointHint(cHotPointHint* hint, int visibleIndex) override;
    BSTR STDMETHODCALLTYPE GetDragText(int visibleIndex) override;
    int STDMETHODCALLTYPE HintSlot5(int) override { return 0; }
    int STDMETHODCALLTYPE HintSlot6(int) override { return 0; }
    BOOL STDMETHODCALLTYPE HintSlot7(int) override { return TRUE; }
    BOOL STDMETHODCALLTYPE HintSlot8(int) override { return TRUE; }

    // The specification (object_specification.cpp)

    bool GetInSpecification() const;
    void SetInSpecification(bool on);
    /// Creates, refreshes or deletes the specification objects that are bound to the macro object.
    bool UpdateSpecification();
    /// Stores the record and, when the host took it, updates the specification. The drawing stays as it is.
    bool StoreWithSpecification();

    // 3D (object_3d_files.cpp, object_3d_component.cpp). Points are in millimetres, angles in degrees.

    /// Adds the object to an assembly as one component. With a copy folder the component uses a copy of the model
    /// there, numbered by `copyIndex`.
    bool InsertInto3D(const cPoint2D& point, double angle, bool mirrored, Document3D* assembly,
                      const CString& copyFolder, int copyIndex);
    /// The mirrored part is made once for a model and a size, and then found on disk.
    bool InsertMirrored3D(const cPoint2D& point, double angle, Document3D* assembly, const CString& copyFolder);
    /// A part file that does not exist still gives a component.
    bool InsertComponent3D(const cPath& partFile, const cPoint2D& point, double angle, Document3D& assembly,
                           bool mirrored, const cModelColour3D* colour);
    /// Sets the origin and the two axes. Mirroring swaps the object's projections "#2" and "#3" for good.
    bool GetPlacementMatrix3D(const cPoint2D& point, double angle, Placement3D* placement, bool mirrored);
    /// Gives each variable the number that the object has in the column of its name.
    bool SetVariables3D(VariableCollection3D* variables) const;
    /// The application's colours for stairs and columns come before `colour`.
    bool SetColours3D(Part3D* part, const cModelColour3D* colour) const;

private:
    /// All that a two-point drag changes, kept so that one that fails or is cancelled can be taken back.
    struct Snapshot {
        ObjectBlob data;
        HostRef macro;
        HostRef group;
        bool drawingMirrored;
    };

    const LayerSwitch* FindLayerSwitch(int layer) const;
    void DropDesignationSuffix();

    /// A parameter divided by this is the length that is drawn for it.
    double GetParamDivisor() const;
    bool WriteInsertionVariables(HostRef insertion) const;
    bool CollectHotPoints();
    bool FitToSizes(HostRef group, bool measure, bool noScale);

    HostRef TakeDrawingFromBuffer();
    /// A point of the drawing as it will lie once the object is stored.
    cPoint2D AsStored(cPoint2D point) const;
    bool MirrorDrawing();
    /// Toggles the object's own mirroring. False, with the object as it was, when the host refuses a step.
    bool FlipAndStore();

    Snapshot TakeSnapshot() const;
    void Restore(Snapshot snapshot);
    void Lengthen(const CString& columnName, double change);
    bool DrawInScratchDocument();

    const cHotPoint* FindVisibleHotPoint(int visibleIndex) const;
    bool BeginStretch(int base, int end);
    bool MoveStretch(const cPoint2D& point);
    bool FinishStretch();
    void AbandonStretch();
    CString GetHintText() const;

    ObjectBlob m_data;
    HostRef m_macro = 0;
    HostRef m_group = 0;
    /// Whether the hot points, and the drawing that they describe, are mirrored. A new drawing is not, so this differs
    /// from the mirrored flag until that drawing is first stored.
    bool m_drawingMirrored = false;
    bool m_mirroredByHost = false;
    /// The host's buffer is everybody's: what waits there is ours only after our DrawFragment.
    bool m_drawingInBuffer = false;
    cReferenceCount m_references;

    DragState m_dragState = DragState::Idle;
    /// The two points, in the document's coordinates.
    cPoint2D m_dragStart;
    cPoint2D m_dragPoint;
    /// There while the host drags an end of a pair.
    std::optional<Snapshot> m_beforeStretch;
};

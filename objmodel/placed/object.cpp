#include "objmodel/placed/object.h"

#include "objmodel/values/literals.h"

#include <algorithm>

void cObject::Reset()
{
    ObjectBlob empty;
    empty.hotPoints = std::move(m_data.hotPoints);
    empty.level = m_data.level;
    empty.baseType = m_data.baseType;
    empty.mirrored = m_data.mirrored;
    m_data = std::move(empty);

    m_macro = 0;
    m_group = 0;
    m_drawingInBuffer = false;
    m_dragState = DragState::Idle;
}

void cObject::Assign(const cObject& other)
{
    const bool mirrored = m_data.mirrored;
    m_data = other.m_data;
    m_data.mirrored = mirrored;
    m_drawingMirrored = other.m_drawingMirrored;
}

void cObject::SetData(ObjectBlob data)
{
    m_data = std::move(data);
    m_drawingMirrored = m_data.mirrored;
}

void cObject::SetProjection(int type, const CString& name)
{
    m_data.projectionType = type;
    m_data.projectionName = name;
}

variant cObject::GetParam(int index) const
{
    return IsIndexInRange(index, m_data.params) ? m_data.params[index] : variant();
}

bool cObject::SetParam(int index, const variant& value)
{
    if (!IsIndexInRange(index, m_data.params))
        return false;
    m_data.params[index] = value;
    return true;
}

bool cObject::GetParamByName(variant& out, const CString& name) const
{
    const auto column = m_data.columnNames.find(name);
    if (column == m_data.columnNames.end() || !IsIndexInRange(column->second, m_data.params))
        return false;
    out = m_data.params[column->second];
    return true;
}

bool cObject::SetParamByName(const CString& name, const variant& value)
{
    const auto column = m_data.columnNames.find(name);
    return column != m_data.columnNames.end() && SetParam(column->second, value);
}

void cObject::SetSizes(double length, double width, double height)
{
    SetParam(db::column::kLength, length);
    SetParam(db::column::kWidth, width);
    SetParam(db::column::kHeight, height);
}

cPoint3D cObject::GetSizes() const
{
    return cPoint3D(GetParam(db::column::kLength).AsDouble(), GetParam(db::column::kWidth).AsDouble(),
                    GetParam(db::column::kHeight).AsDouble());
}

const LayerSwitch* cObject::FindLayerSwitch(int layer) const
{
    const auto found = std::ranges::find(m_data.layerSwitches, static_cast<std::uint32_t>(layer), &LayerSwitch::layer);
    return found != m_data.layerSwitches.end() ? &*found : nullptr;
}

bool cObject::IsLayerOn(int layer) const
{
    const LayerSwitch* layerSwitch = FindLayerSwitch(layer);
    return !layerSwitch || GetParam(layerSwitch->paramIndex).AsInt() != 0;
}

bool cObject::SetLayerOn(int layer, bool on)
{
    const LayerSwitch* layerSwitch = FindLayerSwitch(layer);
    if (!layerSwitch)
        return false;
    // The parameter keeps its type.
    const int index = layerSwitch->paramIndex;
    return SetParam(index, TextToVariant(on ? L"1" : L"0", GetParam(index).GetType()));
}

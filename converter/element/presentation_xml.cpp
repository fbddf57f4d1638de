/*
 * Builds an XML tree through MSXML: a properties root, groups below it, and in them the edit,
 * combo and check elements. Create has to run first, because it makes the document and the root
 * that everything else hangs on. AddDimensionsGroup leaves its group in m_openGroup, and
 * AddProperties goes on from there, replacing it whenever a new group gets its first field. Save
 * then writes the finished tree.
 */
#include "converter/element/presentation_xml.h"

#include "converter/element/attribute_description.h"
#include "converter/element/columns.h"
#include "converter/workfolder/dimension_layer.h"

using conv::db::cProperty;

// The compiler's MSXML header does not tie the identifiers to the interfaces.
template <>
const IID& IidOf<IXMLDOMDocument>()
{
    static constexpr IID kIid = MakeIid("2933BF81-7B36-11D2-B20E-00C04F983E60");
    return kIid;
}

template <>
const IID& IidOf<IXMLDOMElement>()
{
    static constexpr IID kIid = MakeIid("2933BF86-7B36-11D2-B20E-00C04F983E60");
    return kIid;
}

namespace {

constexpr CLSID kDocumentClass = MakeIid("2933BF90-7B36-11D2-B20E-00C04F983E60");

void SetAttribute(const cPresentationXml::Element& element, std::wstring_view name, const ComVariant& value)
{
    element.Call(&IXMLDOMElement::setAttribute, Bstr(name), value);
}

} // namespace

void cPresentationXml::Create()
{
    ThrowIfFailed(
        ::CoCreateInstance(kDocumentClass, nullptr, CLSCTX_ALL, IidOf<IXMLDOMDocument>(), m_document.PutVoid()));
    const auto declaration = m_document.Get(&IXMLDOMDocument::createProcessingInstruction, Bstr(L"xml"),
                                            Bstr(L"version='1.0' encoding='utf-8'"));
    // The declaration is appended before the root because XML allows nothing ahead of it. MSXML
    // also takes the encoding of the saved file from it.
    m_document.Get(&IXMLDOMDocument::appendChild, declaration.Raw());
    m_root = m_document.Get(&IXMLDOMDocument::createElement, Bstr(L"properties"));
    m_document.Call(&IXMLDOMDocument::putref_documentElement, m_root.Raw());
}

void cPresentationXml::AddDimensionsGroup(const conv::db::cFolder& folder)
{
    // In the order of the table's sizes: the loop below pairs the two lists by index.
    constexpr std::pair<const wchar_t*, const wchar_t*> kSizes[] = {
        {L"Длина, мм.", L"Length"}, {L"Ширина, мм.", L"Width"}, {L"Высота, мм.", L"Height"}};

    const bool hasReferences = TableHasReferences(folder);
    m_openGroup = AddGroup(L"Габариты");
    for (std::size_t i = 0; i < std::size(kSizes); ++i) {
        const auto& size = folder.owner->sizes[i];
        // Once anything in the table is bound, a size without a reference of its own is read-only.
        // If only the length is bound, a visible width is locked; if nothing is bound, each
        // visible size can be edited. A single bound property is enough to lock the unbound sizes.
        const bool editable = size.visible && (!hasReferences || !size.reference.IsEmpty());
        AddEdit(m_openGroup, kSizes[i].first, kSizes[i].second, 0, !editable);
    }
}

void cPresentationXml::AddProperties(const conv::db::cTable& table, bool withDimensions)
{
    // A group's caption waits here until a field follows it, so a group without shown fields
    // leaves no empty element. Of two captions in a row only the second is written.
    std::optional<CString> pendingGroup;
    for (const cProperty& property : table.properties) {
        // This comes before the test for a group, so a hidden heading opens no group and the
        // fields after it join the one already open.
        if (IsExcludedColumn(property.index) || !property.shown)
            continue;
        if (property.kind == cProperty::kGroup) {
            pendingGroup = property.caption;
            continue;
        }
        // Taking the caption out empties pendingGroup, which keeps the next field from opening the
        // same group again.
        if (const auto name = std::exchange(pendingGroup, std::nullopt))
            m_openGroup = AddGroup(*name);

        const CString param = GetPropertyParamName(table, property.index);
        if (property.kind == cProperty::kEdit) {
            AddEdit(m_openGroup, property.caption, param, property.menu, !property.enabled);
        } else if (property.kind == cProperty::kCombo) {
            AddCombo(m_openGroup, property.caption, property.valueList, param);
        } else {
            // The dimension switch goes just before the table's first check box. Clearing the flag
            // here adds it once and also keeps the fallback after the loop from adding a second.
            if (std::exchange(withDimensions, false))
                AddCheck(m_openGroup, cDimensionLayer::kCaption, cDimensionLayer::kAttribute);
            AddCheck(m_openGroup, property.caption, param);
        }
    }
    // Reached with the flag still set only when the table showed no check box, so the switch gets
    // a group of its own.
    if (withDimensions)
        AddCheck(AddGroup(L"Управление отображением"), cDimensionLayer::kCaption, cDimensionLayer::kAttribute);
}

void cPresentationXml::Save(const CString& path) const
{
    m_document.Call(&IXMLDOMDocument::save, ComVariant(path.GetView()));
}

// The returned pointer refers to the node already in the tree, so attributes set on it after the
// append are saved too.
cPresentationXml::Element cPresentationXml::AppendElement(const Element& parent, std::wstring_view tag) const
{
    Element element = m_document.Get(&IXMLDOMDocument::createElement, Bstr(tag));
    parent.Get(&IXMLDOMElement::appendChild, element.Raw());
    return element;
}

cPresentationXml::Element cPresentationXml::AddGroup(const CString& name) const
{
    Element group = AppendElement(m_root, L"group");
    SetAttribute(group, L"name", name.GetView());
    return group;
}

cPresentationXml::Element cPresentationXml::AddEdit(const Element& group, const CString& title, const CString& param,
                                                    int menu, bool readOnly) const
{
    Element edit = AppendElement(group, L"edit");
    SetAttribute(edit, L"title", title.GetView());
    SetAttribute(edit, L"param", param.GetView());
    // A menu of 0, which the sizes pass, leaves the attribute out altogether.
    if (menu > 0)
        SetAttribute(edit, L"menu", menu);
    if (readOnly)
        SetAttribute(edit, L"readonly", true);
    return edit;
}

cPresentationXml::Element cPresentationXml::AddCombo(const Element& group, const CString& title, const CString& values,
                                                     const CString& param) const
{
    Element combo = AppendElement(group, L"combo");
    SetAttribute(combo, L"title", title.GetView());
    SetAttribute(combo, L"values", values.GetView());
    SetAttribute(combo, L"param", param.GetView());
    return combo;
}

cPresentationXml::Element cPresentationXml::AddCheck(const Element& group, const CString& title,
                                                     const CString& param) const
{
    Element check = AppendElement(group, L"check");
    SetAttribute(check, L"title", title.GetView());
    SetAttribute(check, L"param", param.GetView());
    return check;
}

bool TableHasReferences(const conv::db::cFolder& folder)
{
    const conv::db::cTable& table = *folder.owner;
    return std::ranges::any_of(table.sizes, [](const auto& size) { return !size.reference.IsEmpty(); }) ||
           std::ranges::any_of(table.properties, conv::db::IsBoundField);
}

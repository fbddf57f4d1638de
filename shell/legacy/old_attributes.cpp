#include "shell/legacy/old_attributes.h"

#include "objmodel/bases/projection.h"
#include "objmodel/placed/host_document.h"
#include "objmodel/text/key_line.h"
#include "objmodel/text/text_utils.h"

namespace {

/// The host tells nothing of how many items it has stored, so a count is only held to what no real object comes near.
constexpr int kMaxCount = 10'000;

/// The types of the items that every list starts with: Real, Integer or Text. After them come the x and y of each hot
/// point, then each parameter as a text.
constexpr std::string_view kFixedItemTypes = "RRRIITITRRRRITT";
enum FixedItem {
    kTableNumber = 3,
    kViewNumber = 4,
    kParamTypeLetters = 5,
    kLevel = 9,
    kBaseHotPoint = 12,
    kColumnNames = 14,
};

/// Values pass between us and the host through one array, which is attached to user data, one item at a time.
class Transfer {
public:
    explicit Transfer(const Api5Root& api)
        : m_data(api.CreateUserParam()), m_array(api.CreateDynamicArray(api5::kItemArray)),
          m_item(api.CreateItemParam())
    {
        m_data.SetUserArray(m_array);
    }

    /// Lays out items of those types, has `fill` make the host fill the user data, and gives the items' values.
    template <class Fill>
    std::optional<ParamList> Read(std::string_view types, Fill fill) const
    {
        m_array.Clear();
        for (const char type : types) {
            Blank(type);
            if (!m_array.AddItem(api5::kAppend, m_item))
                return std::nullopt;
        }
        if (!fill(m_data))
            return std::nullopt;

        ParamList values;
        for (const char type : types) {
            if (!m_array.GetItem(std::ssize(values), m_item))
                return std::nullopt;
            values.push_back(Value(type));
        }
        return values;
    }

private:
    void Blank(char type) const
    {
        if (type == 'R')
            m_item.SetReal(0.0);
        else if (type == 'I')
            m_item.SetInteger(0);
        else
            m_item.SetText(L"");
    }

    variant Value(char type) const
    {
        if (type == 'R')
            return m_item.GetReal();
        if (type == 'I')
            return static_cast<int>(m_item.GetInteger());
        return m_item.GetText();
    }

    Api5UserParam m_data;
    Api5DynamicArray m_array;
    Api5ItemParam m_item;
};

struct Heading {
    CString libraryPath;
    int paramCount = -1;
    int hotPointCount = -1;

    bool IsSound() const
    {
        return !libraryPath.IsEmpty() && paramCount >= 1 && paramCount <= kMaxCount && hotPointCount >= 0 &&
               hotPointCount <= kMaxCount;
    }
};

Heading ReadHeading(const Api5Root& api, const Transfer& transfer, HostRef object)
{
    const Api5AttributeApi attributes = api.GetAttributeApi();
    Api5Iterator iterator = api.CreateIterator();
    Heading heading;
    if (!iterator.CreateAttrIterator(object))
        return heading;

    for (HostRef attribute = iterator.MoveNextAttr(Api5Iterator::Step::First); attribute != 0;
         attribute = iterator.MoveNextAttr(Api5Iterator::Step::Next)) {
        const std::optional<double> type = attributes.GetAttrType(attribute);
        const bool isPath = type == host::attribute::kOldLibraryPath;
        if (!isPath && type != host::attribute::kOldParamCount && type != host::attribute::kOldHotPointCount)
            continue;
        const auto row = transfer.Read(
            isPath ? "T" : "R", [&](const Api5UserParam& data) { return attributes.ReadAttrRow(attribute, data); });
        if (!row)
            continue;
        if (isPath)
            heading.libraryPath = row->front().AsText();
        else
            (type == host::attribute::kOldParamCount ? heading.paramCount : heading.hotPointCount) =
                row->front().AsInt();
    }
    return heading;
}

/// The name of the fragment library, without its folder and extension.
CString BaseIdOf(const CString& libraryPath)
{
    const int extension = ToLowerAscii(libraryPath).Find(L".vgl");
    if (extension < 0)
        return {};
    const CString path = libraryPath.Left(extension);
    return path.Mid(path.ReverseFind(L'\\') + 1);
}

/// From a text such as "Length=5|Width=6".
ParamNameMap ParseColumnNames(const CString& text)
{
    ParamNameMap names;
    for (const CString& part : SplitString(text, L"|")) {
        const cKeyLine line(part);
        if (line.IsKey() && !line.name.empty() && IsIntegerText(line.value))
            names[line.name] = TextToInt(line.value);
    }
    return names;
}

variant ParseParam(const CString& text, wchar_t typeLetter)
{
    const int type = typeLetter == L'F' ? variant::kDouble : typeLetter == L'I' ? variant::kInt : variant::kText;
    return TextToVariant(text, type);
}

ObjectBlob MakeBlob(const Heading& heading, const ParamList& items)
{
    ObjectBlob blob;
    blob.baseId = BaseIdOf(heading.libraryPath);
    blob.tableNumber = items[kTableNumber].AsInt();
    blob.level = items[kLevel].AsDouble();
    blob.baseHotPoint = items[kBaseHotPoint].AsInt();
    if (const auto projection = db::cProjection::FromViewNumber(items[kViewNumber].AsInt())) {
        blob.projectionType = projection->type;
        blob.projectionName = projection->name;
    }
    if (blob.projectionType != db::cProjection::kGost)
        blob.columnNames = ParseColumnNames(items[kColumnNames].AsText());

    auto item = items.begin() + kFixedItemTypes.size();
    for (int i = 0; i < heading.hotPointCount; ++i, item += 2)
        blob.hotPoints.emplace_back().point = {item[0].AsDouble(), item[1].AsDouble()};

    // The three sizes at the head of the list only repeat what the parameters say.
    const CString typeLetters = items[kParamTypeLetters].AsText();
    for (int i = 0; i < heading.paramCount; ++i)
        blob.params.push_back(ParseParam(item[i].AsText(), typeLetters[i]));
    return blob;
}

} // namespace

std::optional<ObjectBlob> ReadOldAttributes(const Api5Root& api, HostRef object)
{
    const Transfer transfer(api);
    const Heading heading = ReadHeading(api, transfer, object);
    if (!heading.IsSound())
        return std::nullopt;

    const auto types =
        std::string(kFixedItemTypes).append(2 * heading.hotPointCount, 'R').append(heading.paramCount, 'T');
    const auto items = transfer.Read(
        types, [&](const Api5UserParam& data) { return api.GetActiveDocument2D().GetObjectParam(object, data); });
    if (!items)
        return std::nullopt;

    ObjectBlob blob = MakeBlob(heading, *items);
    blob.markTemplate1 = GetObjectAttributeText(object, host::attribute::kOldMarkTemplate1);
    blob.markTemplate2 = GetObjectAttributeText(object, host::attribute::kOldMarkTemplate2);
    return blob;
}

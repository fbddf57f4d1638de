#include "tests/system/exports/caller.h"

#include "objmodel/files/path.h"
#include "platform/vardel/parameters.h"
#include "platform/vardel/scopes.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr wchar_t kBase[] = LR"(VERSION=3
[ID]
BASE_ID=tiny
BASE_NAME=T
[END]
[DATA_2]
EDIT_1=P[L]
COMMENT_FIELD1={"М-"+A0}
COMMENT_FIELD2=A8
FOLDER=P|F
PROJECTION=0|#1|bar
a 1 m.vpm 3 4 1000 2.5 7 имя 9 {м1} Лестница 0 1
b 1 m.vpm 3 4 2000 2.5 7 имя 9 м2 колонна 1 0
[END]
[PROPERTIES_2]
CHECK "Ось" A13 L5
[END]
[DATA_5]
FOLDER=G
c 1 2 3 4 5 6 7 8 9 10 11 12
[END]
[SPECIFICATION_1]
LIB_NAME=s.lyt
FIRST_PART=10
COLUMN_3=A10[2]
COLUMN_4=A99[2]
COLUMN_5=A5[2]
[END]
[ALIAS]
Half=A5/2[2]
Broken=A99[2]
[END])";

} // namespace

void Caller::SetUp()
{
    m_folder = cPath(standin::StageFolder() + L"\\libs\\plotix\\own").GetFullPath();
    m_vgl = m_folder + L"\\tiny.vgl";
    m_edb = m_folder + L"\\tiny.edb";
    WriteTextFile(m_edb, kBase);
    WriteTextFile(m_vgl, L"fragment \"bar\"\nvar L, 100\nline 0, 0, L, 0\nline 0, 0, 0, 10\n");
    WriteTextFile(m_folder + L"\\own.ini", L"[S]\nDlgObjLibs=tiny$\nSelected=T|P|F|b|\nRelative=1.500\n");

    m_library = standin::Library::Load(L"libs\\plotix\\plotix_old.vlx");
    ASSERT_TRUE(m_library);
}

HostRef Caller::Insert(unsigned row) const
{
    return PX(pxInsertMacroPX_2010)(m_vgl.GetString(), 0, 0, row, 10, 20, 1.5, 0, 0);
}

std::optional<Bytes> Caller::Ask(CreateFunction function, const Bytes& request, bool expected) const
{
    void* block = nullptr;
    unsigned size = 0;
    EXPECT_EQ(function(request.data(), request.size(), &block, &size), expected);
    const auto reply = block ? std::optional(BytesAt(block, size)) : std::nullopt;
    PX(pxDeletePtr)(block);
    return reply;
}

Bytes Caller::CreateRequest(const CString& selection) const
{
    return Bytes()
        .Int(3)
        .Int(2)
        .Text(L"no.vgl")
        .Text(m_vgl)
        .Text(selection)
        .Int(0x40)
        .Text(L"")
        .Int(0)
        .Int(0)
        .Int(0)
        .Int(0);
}

Bytes Caller::UpdateRequest(double length) const
{
    Bytes request = Bytes().Int(1).Text(m_edb).Int(13).Int(VT_BSTR).Text(L"a");
    for (int i = 1; i < 13; ++i)
        request.Int(VT_R8).Double(length);
    return request;
}

int Caller::Attach(HostRef target, const CStringA& typeLetters, const CStringA& fragment) const
{
    const host::OwnedArray values(MakeArray({cHostArrayItem::FromText("a")}));
    return PX(plotix_SetVardelObject)(0, 0, target, typeLetters, ToAnsi(m_vgl) + fragment, values.Get(), 0, 1, 2, 3, 0,
                                      "", "", "", 2, false);
}

Bytes Caller::BytesAt(const void* data, unsigned size)
{
    Bytes bytes;
    bytes.assign(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size);
    return bytes;
}

HostRef Caller::MakeArray(const std::vector<cHostArrayItem>& items)
{
    const HostRef array = CreateDynamicArray(ArrayType::UserItems);
    for (const cHostArrayItem& item : items)
        host::AppendItem(array, item);
    return array;
}

std::vector<CString> Caller::TextsOf(HostRef array)
{
    std::vector<CString> texts;
    cHostArrayItem item;
    for (int i = 0; i < GetArrayCount(array) && host::GetItem(array, i, item); ++i)
        texts.push_back(item.kind == cHostArrayItem::kText ? ToWide(host::TextOf(item.text)) : L"not a text");
    return texts;
}

#include "platform/vardel/automation/api5_iterator.h"

#include "platform/vardel/automation/api5_members.h"

using namespace api5;

namespace {

const wchar_t* StepLetter(Api5Iterator::Step step)
{
    return step == Api5Iterator::Step::First ? L"F" : L"N";
}

} // namespace

Api5Iterator::~Api5Iterator()
{
    try {
        Delete();
    } catch (const std::exception&) {
        // Releasing the object is all that is left to do.
    }
}

bool Api5Iterator::Create(long objectType, long container)
{
    Delete();
    m_running = Call(iterator::kCreate, {objectType, container}).AsBool();
    return m_running;
}

long Api5Iterator::MoveNext(Step step)
{
    return Call(iterator::kMoveNext, {StepLetter(step)}).AsLong();
}

bool Api5Iterator::CreateAttrIterator(long object)
{
    Delete();
    m_running = Call(iterator::kCreateAttrIterator, {object, 0, 0, 0, 0, 0.0}).AsBool();
    return m_running;
}

long Api5Iterator::MoveNextAttr(Step step)
{
    return Call(iterator::kMoveNextAttr, {StepLetter(step), 0}).AsLong();
}

void Api5Iterator::Delete()
{
    if (std::exchange(m_running, false))
        Call(iterator::kDelete);
}

bool Api5AttributeApi::ReadAttrRow(long attribute, const Api5UserParam& row) const
{
    IDispatch* const none = nullptr;
    return Call(attributes::kReadAttrRow, {attribute, 0, none, none, row.Object()}).AsBool();
}

std::optional<double> Api5AttributeApi::GetAttrType(long attribute) const
{
    double type = 0;
    if (!Call(attributes::kGetAttrType, {attribute, 0, 0, 0, 0, &type}).AsBool())
        return std::nullopt;
    return type;
}

#include "standin/host/automation/iteration.h"

#include "platform/vardel/automation/api5_members.h"
#include "standin/host/automation/user_data.h"
#include "standin/host/model/iterator.h"
#include "standin/host/model/object.h"

namespace standin {
namespace {

class IteratorObject : public LateBound {
public:
    ~IteratorObject() override { Delete(); }

private:
    std::span<const Member> Members() const override
    {
        using namespace api5::iterator;
        static constexpr Member kMembers[] = {
            {kCreate, "Api5Iterator::Create", Bind<&IteratorObject::Create>},
            {kMoveNext, "Api5Iterator::MoveNext", Bind<&IteratorObject::MoveNext>},
            {kCreateAttrIterator, "Api5Iterator::CreateAttrIterator", Bind<&IteratorObject::CreateAttrIterator>},
            {kMoveNextAttr, "Api5Iterator::MoveNextAttr", Bind<&IteratorObject::MoveNextAttr>},
            {kDelete, "Api5Iterator::Delete", Bind<&IteratorObject::Delete>},
        };
        return kMembers;
    }

    bool Create(long type, long container)
    {
        Require(m_iterator == 0, "the iterator is in use");
        m_iterator = IterateObjects(static_cast<ObjectType>(type), container).ref;
        return true;
    }

    bool CreateAttrIterator(long object, long, long, long, long, double type)
    {
        Require(m_iterator == 0, "the iterator is in use");
        m_iterator = IterateAttributes(object, type).ref;
        return true;
    }

    long MoveNext(std::wstring step)
    {
        Require(step == L"F" || step == L"N", "no such step");
        return Get<Iterator>(m_iterator).Step(static_cast<IteratorStep>(step[0]));
    }

    long MoveNextAttr(std::wstring step, long) { return MoveNext(std::move(step)); }

    void Delete()
    {
        if (const HostRef iterator = std::exchange(m_iterator, 0); Find(iterator))
            Destroy(iterator);
    }

    HostRef m_iterator = 0;
};

class AttributeApi : public LateBound {
    std::span<const Member> Members() const override
    {
        using namespace api5::attributes;
        static constexpr Member kMembers[] = {
            {kReadAttrRow, "Api5AttributeApi::ReadAttrRow", Bind<&AttributeApi::ReadAttrRow>},
            {kGetAttrType, "Api5AttributeApi::GetAttrType", Bind<&AttributeApi::GetAttrType>},
        };
        return kMembers;
    }

    /// An attribute has one row of one value.
    bool ReadAttrRow(long attribute, long row, IDispatch*, IDispatch*, UserParam* data)
    {
        const AttributeValue& value = Get<Attribute>(attribute).value;
        Require(row == 0 && !std::holds_alternative<Bytes>(value), "no such row");
        const double* number = std::get_if<double>(&value);
        Required(data).Receive(std::vector{number ? TypedItem(*number) : TypedItem(std::get<std::wstring>(value))});
        return true;
    }

    bool GetAttrType(long attribute, long, long, long, long, double* type)
    {
        Required(type) = Get<Attribute>(attribute).type;
        return true;
    }
};

} // namespace

ComPtr<LateBound> MakeIterator()
{
    return Make<IteratorObject>();
}

ComPtr<LateBound> MakeAttributeApi()
{
    return Make<AttributeApi>();
}

} // namespace standin

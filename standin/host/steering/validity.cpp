// Objects that the host no longer reports valid.
#include "standin/host/model/validity.h"
#include "standin/host/model/object.h"
#include "standin/host/steering.h"
#include "standin/host/steering/quietly.h"

namespace standin {

bool MakeInvalid(HostRef object)
{
    return Quietly([&] { ReportInvalid(Get<Object>(object).ref); });
}

} // namespace standin

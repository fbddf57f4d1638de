#include "platform/framework/com_error.h"

#include <cstdio>
#include <string>

namespace {

std::string Describe(HRESULT result)
{
    char text[32];
    std::snprintf(text, sizeof text, "COM error 0x%08lX", static_cast<unsigned long>(result));
    return text;
}

} // namespace

ComError::ComError(HRESULT result, const IID& iid) : std::runtime_error(Describe(result)), m_result(result), m_iid(iid)
{
}

#include "standin/host/automation_factories.h"

extern "C" __declspec(dllexport) IDispatch* __stdcall CreateVardelApplication()
{
    return standin::CreateApplication();
}

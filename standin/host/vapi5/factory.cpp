#include "standin/host/automation_factories.h"

extern "C" __declspec(dllexport) IDispatch* __stdcall CreateVardelObject()
{
    return standin::CreateApi5Root();
}

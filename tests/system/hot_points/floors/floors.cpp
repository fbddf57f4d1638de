// Plays the library that knows for how many floors a view stands: nothing of view 0, and 9 floors for view 1.

extern "C" __declspec(dllexport) int __stdcall GetViewFloorsCount(int viewNumber)
{
    return viewNumber * 9;
}

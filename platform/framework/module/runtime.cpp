// Part of every DLL of ours. Each has its own copy of the C++ run-time library, which sets memory aside for exceptions
// when it is loaded and would never give it back.

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

[[gnu::destructor]] void FreeExceptionReserve()
{
    __gnu_cxx::__freeres();
}

} // namespace

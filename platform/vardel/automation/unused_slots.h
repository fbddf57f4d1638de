#pragma once

#include <windows.h>

/// Stands for the entries of an interface's table that we never call, given by their numbers (at most 24 at a time),
/// so that the entries after them keep their places.
#define VARDEL_UNUSED_SLOTS(...) VARDEL_RESCAN3(VARDEL_RESCAN3(VARDEL_SLOT_LIST(__VA_ARGS__)))

#define VARDEL_SLOT_LIST(slot, ...)                                                                                    \
    virtual HRESULT STDMETHODCALLTYPE Unused##slot()                                                                   \
    {                                                                                                                  \
        return E_NOTIMPL;                                                                                              \
    }                                                                                                                  \
    __VA_OPT__(VARDEL_SLOT_LIST_AGAIN VARDEL_PARENTHESES(__VA_ARGS__))
#define VARDEL_SLOT_LIST_AGAIN() VARDEL_SLOT_LIST
#define VARDEL_PARENTHESES ()
#define VARDEL_RESCAN3(...) VARDEL_RESCAN2(VARDEL_RESCAN2(VARDEL_RESCAN2(__VA_ARGS__)))
#define VARDEL_RESCAN2(...) VARDEL_RESCAN1(VARDEL_RESCAN1(VARDEL_RESCAN1(__VA_ARGS__)))
#define VARDEL_RESCAN1(...) __VA_ARGS__

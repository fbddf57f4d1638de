/*
 * Keeps the current environment as a chain: each new one remembers its predecessor and its
 * destructor puts that back, so environments must end in the reverse order of their creation.
 */
#include "objmodel/placed/environment.h"

#include <utility>

namespace {

const cObjectEnvironment* g_current = nullptr;

} // namespace

cObjectEnvironment::cObjectEnvironment() : m_previous(std::exchange(g_current, this)) {}

cObjectEnvironment::~cObjectEnvironment()
{
    g_current = m_previous;
}

const cObjectEnvironment& cObjectEnvironment::Current()
{
    if (!g_current) {
        static const cObjectEnvironment plain;
        g_current = &plain;
    }
    return *g_current;
}

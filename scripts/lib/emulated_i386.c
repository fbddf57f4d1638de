// Preloaded into the 32-bit Linux programs that scripts/lib/run-i386 runs under QEMU. It makes up for what Wine
// needs and QEMU's user mode does not do.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

// The 64-bit programs that we start could not load this library.
__attribute__((constructor)) static void StopPreloading(void)
{
    unsetenv("LD_PRELOAD");
}

// QEMU takes MAP_FIXED_NOREPLACE for a mere hint, and Wine then needs a minute to reserve its address space.
void* mmap64(void* address, size_t size, int protection, int flags, int file, off64_t offset)
{
    static __typeof__(mmap64)* next;
    if (!next)
        next = dlsym(RTLD_NEXT, "mmap64");
    void* mapped = next(address, size, protection, flags, file, offset);
    if (!(flags & MAP_FIXED_NOREPLACE) || mapped == MAP_FAILED || mapped == address)
        return mapped;
    munmap(mapped, size);
    errno = EEXIST;
    return MAP_FAILED;
}

// QEMU leaves a new program to the kernel, which refuses a 32-bit one.
int execv(const char* path, char* const arguments[])
{
    execve(path, arguments, environ);
    char* runner = getenv("PLOTIX_RUN_I386");
    if (errno != ENOEXEC || !runner)
        return -1;

    size_t count = 1;
    while (arguments[count])
        ++count;
    char* command[count + 2];
    command[0] = runner;
    command[1] = (char*)path;
    for (size_t i = 1; i <= count; ++i)
        command[i + 1] = arguments[i];
    return execve(runner, command, environ);
}

static void (*g_faultHandler)(int, siginfo_t*, void*);

// QEMU does not say which trap it was, and Wine grows its stacks only on a page fault.
static void OnFault(int number, siginfo_t* info, void* context)
{
    enum { kProtectionFault = 13, kPageFault = 14 };
    greg_t* trap = &((ucontext_t*)context)->uc_mcontext.gregs[REG_TRAPNO];
    if (*trap == -1)
        *trap = info->si_code == SEGV_MAPERR || info->si_code == SEGV_ACCERR ? kPageFault : kProtectionFault;
    g_faultHandler(number, info, context);
}

int sigaction(int number, const struct sigaction* action, struct sigaction* previous)
{
    __typeof__(sigaction)* next = dlsym(RTLD_NEXT, "sigaction");
    if (number != SIGSEGV || !action || !(action->sa_flags & SA_SIGINFO) || action->sa_sigaction == OnFault)
        return next(number, action, previous);
    struct sigaction wrapped = *action;
    g_faultHandler = action->sa_sigaction;
    wrapped.sa_sigaction = OnFault;
    return next(number, &wrapped, previous);
}

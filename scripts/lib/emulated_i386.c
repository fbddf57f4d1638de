// Preloaded into the 32-bit Linux programs that scripts/lib/run-i386 runs under QEMU. It makes up for what Wine
// needs and QEMU's user mode does not do.
#define _GNU_SOURCE
#include <asm/ldt.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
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

// QEMU gives all threads one global descriptor table, where Linux gives each its own. So a thread that reloads %gs or
// %fs, as it does for every signal and exception, lands in the data of the thread that was made last. We move both
// registers to the local table, in which every thread gets entries of its own.

enum { kGlobalTlsEntry = 6, kFirstLocalEntry = 4096, kLocalEntries = 4096, kLocalTable = 4, kUserMode = 3 };

static pthread_mutex_t g_globalTableLock = PTHREAD_MUTEX_INITIALIZER;

static struct user_desc ThreadDescriptor(unsigned entry)
{
    return (struct user_desc){.entry_number = entry,
                              .base_addr = (unsigned)__builtin_thread_pointer(),
                              .limit = 0xFFFFF,
                              .seg_32bit = 1,
                              .limit_in_pages = 1,
                              .useable = 1};
}

static unsigned ExchangeGs(unsigned selector)
{
    unsigned previous;
    __asm__ volatile("mov %%gs, %0; mov %1, %%gs" : "=&r"(previous) : "r"(selector) : "memory");
    return previous;
}

static void MoveGsToLocalTable(unsigned entry)
{
    enum { kWriteEntry = 0x11 };
    struct user_desc descriptor = ThreadDescriptor(entry);
    syscall(SYS_modify_ldt, kWriteEntry, &descriptor, sizeof descriptor);
    ExchangeGs(entry << 3 | kLocalTable | kUserMode);
}

__attribute__((constructor)) static void LeaveGlobalTable(void)
{
    MoveGsToLocalTable(kFirstLocalEntry);
    // When it finds no global entry free, Wine takes a local one for %fs by itself.
    struct user_desc anyFree;
    do
        anyFree = ThreadDescriptor(-1);
    while (syscall(SYS_set_thread_area, &anyFree) == 0);
}

struct ThreadStart {
    void* (*routine)(void*);
    void* argument;
    sigset_t signals;
    unsigned entry;
};

static void* StartThread(void* argument)
{
    const struct ThreadStart start = *(struct ThreadStart*)argument;
    MoveGsToLocalTable(start.entry);
    free(argument);
    pthread_sigmask(SIG_SETMASK, &start.signals, NULL);
    return start.routine(start.argument);
}

// The C library hands a new thread its data through the global entry that %gs names, so we go back to it for that long.
int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*), void* argument)
{
    static unsigned count;
    __typeof__(pthread_create)* next = dlsym(RTLD_NEXT, "pthread_create");
    struct ThreadStart* start = malloc(sizeof *start);
    if (!start)
        return EAGAIN;

    sigset_t all, signals;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &signals);
    pthread_mutex_lock(&g_globalTableLock);
    *start = (struct ThreadStart){routine, argument, signals, kFirstLocalEntry + 1 + count++ % (kLocalEntries - 1)};

    struct user_desc descriptor = ThreadDescriptor(kGlobalTlsEntry);
    syscall(SYS_set_thread_area, &descriptor);
    const unsigned own = ExchangeGs(kGlobalTlsEntry << 3 | kUserMode);
    const int error = next(thread, attributes, StartThread, start);
    ExchangeGs(own);

    pthread_mutex_unlock(&g_globalTableLock);
    pthread_sigmask(SIG_SETMASK, &signals, NULL);
    if (error)
        free(start);
    return error;
}

// Wine's server kills a process that is still there a second after it said it would end, and its exit code is then
// lost. On a busy machine, emulating the libraries' clean-up can take that long.
void exit(int status)
{
    fflush(NULL);
    _exit(status);
}

// QEMU's own exit can be too slow as well. The server's clock starts when Wine closes its connection, so a copy keeps
// the connection open until the process has really ended.
int connect(int socket, __CONST_SOCKADDR_ARG address, socklen_t length)
{
    __typeof__(connect)* next = dlsym(RTLD_NEXT, "connect");
    const int result = next(socket, address, length);
    const struct sockaddr_un* local = address.__sockaddr_un__;
    if (result == 0 && local->sun_family == AF_UNIX && strcmp(local->sun_path, "socket") == 0)
        fcntl(socket, F_DUPFD_CLOEXEC, 0);
    return result;
}

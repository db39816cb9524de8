#include "speech/sandbox.h"

#include <seccomp.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace orthavel::helper {

namespace {

// Soft and hard limit are set alike, so an unprivileged process cannot raise the value again
// afterwards.
bool limit(int resource, rlim_t value)
{
    const rlimit bound{value, value};
    return ::setrlimit(resource, &bound) == 0;
}

bool underAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

// A rule with no argument comparisons allows the call whatever its arguments are. After a failure
// the filter is only partly filled, and installFilter then does not load it.
bool allowAll(scmp_filter_ctx filter, std::initializer_list<int> calls)
{
    for (const int call : calls) {
        if (seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) != 0) {
            return false;
        }
    }
    return true;
}

bool installFilter(int socket)
{
    // Everything not allowed below fails with EPERM: the libraries see an ordinary
    // refusal (eSpeak NG asking for another language's data, say) and go on without it.
    scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ERRNO(EPERM));
    if (filter == nullptr) {
        return false;
    }
    // On every thread at once, the ones the libraries started already (eSpeak NG's) with
    // the caller's no-new-privileges, or on none: loading fails when one cannot be
    // synchronised. A thread started later inherits it. A call made as another
    // architecture (i386, x32), which the rules below could not tell apart, kills the
    // whole process rather than the one thread.
    bool ok = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) == 0 &&
              seccomp_attr_set(filter, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS) == 0;
    const pid_t self = ::getpid();
    ok = ok && allowAll(filter, {
                                    SCMP_SYS(read),
                                    SCMP_SYS(readv),
                                    SCMP_SYS(pread64),
                                    SCMP_SYS(recvmsg),
                                    SCMP_SYS(recvfrom),
                                    SCMP_SYS(lseek),
                                    SCMP_SYS(fstat),
                                    SCMP_SYS(newfstatat),
                                    SCMP_SYS(close),
                                    SCMP_SYS(poll),
                                    SCMP_SYS(ppoll),
                                    SCMP_SYS(brk),
                                    SCMP_SYS(munmap),
                                    SCMP_SYS(mremap),
                                    SCMP_SYS(madvise),
                                    SCMP_SYS(futex),
                                    SCMP_SYS(sched_yield),
                                    SCMP_SYS(nanosleep),
                                    SCMP_SYS(clock_nanosleep),
                                    SCMP_SYS(clock_gettime),
                                    SCMP_SYS(gettimeofday),
                                    SCMP_SYS(getrandom),
                                    SCMP_SYS(getpid),
                                    SCMP_SYS(gettid),
                                    SCMP_SYS(rt_sigreturn),
                                    SCMP_SYS(rt_sigprocmask),
                                    SCMP_SYS(sigaltstack),
                                    // What a thread started before the walls, but not yet
                                    // running, asks for first; glibc ends the process when
                                    // it is refused.
                                    SCMP_SYS(rseq),
                                    SCMP_SYS(exit),
                                    SCMP_SYS(exit_group),
                                });
    // Memory, but never executable: no code arrives after the filter.
    ok = ok &&
         seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(mmap), 1,
                          SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)) == 0 &&
         seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(mprotect), 1,
                          SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)) == 0;
    // Writes to the program's socket and to standard error only.
    for (const int fd : {socket, STDERR_FILENO}) {
        for (const int call :
             {SCMP_SYS(write), SCMP_SYS(writev), SCMP_SYS(sendmsg), SCMP_SYS(sendto)}) {
            ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 1,
                                        SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(fd))) == 0;
        }
    }
    // A signal to itself alone, as abort() sends.
    ok = ok &&
         seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1,
                          SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(self))) == 0 &&
         seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(kill), 1,
                          SCMP_A0(SCMP_CMP_EQ, static_cast<scmp_datum_t>(self))) == 0;
    ok = ok && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return ok;
}

} // namespace

bool wallOff(int socket, int parent)
{
    // Dies with the program; and if the program has gone already, now.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) {
        return false;
    }
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || !limit(RLIMIT_CPU, kMaxCpuSeconds) ||
        !limit(RLIMIT_NOFILE, 64) || !limit(RLIMIT_CORE, 0) || !limit(RLIMIT_FSIZE, 0) ||
        (!underAddressSanitizer() && !limit(RLIMIT_AS, kMaxAddressSpaceBytes))) {
        return false;
    }
    return installFilter(socket);
}

} // namespace orthavel::helper

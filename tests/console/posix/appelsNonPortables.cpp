// What the check of the POSIX platform's calls must refuse, one call of each: the functions
// that macOS lacks or that only Linux has. Compiled on Linux only, never linked; one portable
// call besides, which the check must let through.
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

int appelsNonPortables(int fd, sigset_t* signaux, timer_t* minuterie, itimerspec* delai,
                       timespec* duree, int* tube, pollfd* attente, epoll_event* evenement) {
    int r = timer_create(CLOCK_MONOTONIC, nullptr, minuterie);
    r += timer_settime(*minuterie, 0, delai, nullptr);
    r += clock_nanosleep(CLOCK_MONOTONIC, 0, duree, nullptr);
    r += sigtimedwait(signaux, nullptr, duree);
    r += pipe2(tube, O_CLOEXEC);
    r += ppoll(attente, 1, duree, signaux);
    r += dup3(fd, tube[0], O_CLOEXEC);
    r += accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    r += signalfd(-1, signaux, 0);
    r += eventfd(0, 0);
    const int e = epoll_create1(0);
    r += epoll_ctl(e, EPOLL_CTL_ADD, fd, evenement);
    r += epoll_wait(e, evenement, 1, 0);
    return r + static_cast<int>(write(fd, "", 0));
}

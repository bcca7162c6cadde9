/*
 * Asks the system about descriptors without waiting, and holds signals back for as long as an
 * UndisturbedWaits lives.
 */
#include "platform/native_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/select.h>
#include <unistd.h>

namespace corvisto::platform {

bool is_ready(int descriptor, Readiness readiness) {
  // In the order of Readiness, whose values index it.
  constexpr short events[] = {POLLIN, POLLOUT, POLLRDHUP};
  pollfd request{descriptor, events[static_cast<int>(readiness)], 0};
  // Poll reports errors and hang-ups unasked, so they count as ready too.
  return poll(&request, 1, 0) > 0;
}

bool has_low_descriptors() {
  // A file transfer needs two sockets, and each descriptor is the lowest that is free.
  const int first = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int second = open("/dev/null", O_RDONLY | O_CLOEXEC);
  close(first);
  close(second);
  return second >= 0 && second < FD_SETSIZE;
}

UndisturbedWaits::UndisturbedWaits() {
  sigset_t held_back;
  sigemptyset(&held_back);
  for (const int signal : {SIGCHLD, SIGALRM, SIGVTALRM, SIGPROF, SIGUSR1, SIGUSR2, SIGWINCH}) {
    sigaddset(&held_back, signal);
  }
  pthread_sigmask(SIG_BLOCK, &held_back, &m_previous_mask);
}

// Signals that were blocked beforehand stay so; others held back meanwhile arrive now.
UndisturbedWaits::~UndisturbedWaits() { pthread_sigmask(SIG_SETMASK, &m_previous_mask, nullptr); }

}  // namespace corvisto::platform

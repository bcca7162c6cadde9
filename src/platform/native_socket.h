// What the system knows about a socket's descriptor.
#pragma once

#include <signal.h>
#include <wx/evtloop.h>

namespace corvisto::platform {

enum class Readiness { input, output, hang_up };

// Also true if the descriptor has failed, since the operation will then not wait either.
bool is_ready(int descriptor, Readiness readiness);

// Whether the toolkit can wait on the next few descriptors to be opened. It aborts on a high one.
bool has_low_descriptors();

// While this exists, a socket for which the toolkit waits by itself does so without dispatching events, and only
// a request to end the process cuts the wait short. The toolkit takes any signal for a lost connection.
class UndisturbedWaits {
 public:
  UndisturbedWaits();
  UndisturbedWaits(const UndisturbedWaits&) = delete;
  ~UndisturbedWaits();

 private:
  wxEventLoopActivator m_no_loop{nullptr};
  sigset_t m_previous_mask;
};

}  // namespace corvisto::platform

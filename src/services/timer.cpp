// Wx::Timer and Wx::StopWatch.

#include <wx/stopwatch.h>
#include <wx/timer.h>

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// Runs only while it has an owner to tell.
class TsmTimer : public wxTimer {
 public:
  TsmTimer(wxEvtHandler* owner, int id) : wxTimer(owner, id), m_id(id) {
    if (owner) m_owner_end.reset(&handle_of(owner), [this] { Stop(); });
  }

  bool Start(int milliseconds, bool one_shot) override {
    if (milliseconds == -1) milliseconds = GetInterval();
    refuse_unless(milliseconds >= 0, "the interval is negative");
    // A timer that is always due would keep a yield from ever returning.
    return !m_owner_end.is_active() || wxTimer::Start(std::max(milliseconds, 1), one_shot);
  }

 private:
  void Notify() override {
    const wxStopWatch handling;
    wxTimerEvent event(*this);
    event.SetId(m_id);  // For -1 the toolkit makes one up, which may be the id of another timer.
    GetOwner()->ProcessEvent(event);
    // Or else a slow block is due again at once, and leaves no time for painting.
    if (IsRunning() && !IsOneShot() && handling.Time() >= GetInterval()) wxTimer::Start();
  }

  int m_id;
  Watch m_owner_end;
};

void define_Timer(HandWritten<TsmTimer> klass) {
  klass.constructor([](Typed<wxEvtHandler*> owner, Typed<int, wxID_ANY> id) { return new TsmTimer(owner, id); })
      .method("start", [](TsmTimer& timer, Typed<int, -1> milliseconds,
                          Optional<TrueOnly> one_shot) { return timer.Start(milliseconds, one_shot); })
      .method<&TsmTimer::Stop>("stop");
}

// After one resume too many the toolkit's watch would stand still.
class TsmStopWatch : public wxStopWatch {
 public:
  void start(Typed<int> milliseconds) {
    m_pauses = 0;
    Start(milliseconds);
  }

  void pause() {
    ++m_pauses;
    Pause();
  }

  void resume() {
    refuse_unless(m_pauses > 0, "the stop watch is not paused");
    --m_pauses;
    Resume();
  }

 private:
  int m_pauses = 0;
};

void define_StopWatch(HandWritten<TsmStopWatch> klass) {
  klass.constructor([] { return TsmStopWatch(); })
      .method<&TsmStopWatch::start>("start")
      .method<&TsmStopWatch::pause>("pause")
      .method<&TsmStopWatch::resume>("resume")
      .method<&TsmStopWatch::Time>("time")
      .method("free", [](Self self) { rebind(self, nullptr); });
}

const ClassRegistrar timer_class{"Timer", "Object", define_Timer};
const ClassRegistrar stop_watch_class{"StopWatch", "Object", define_StopWatch};

}  // namespace
}  // namespace corvisto

// Wx::App, the toolkit's start and the main loop.

#include "core/app.h"

#include <wx/cshelp.h>
#include <wx/evtloop.h>
#include <wx/scopeguard.h>
#include <wx/socket.h>

#include <cstdio>

#include "core/binding/binding.h"
#include "core/startup.h"
#include "platform/native_loop.h"

namespace corvisto {
namespace {

auto& app_object = *new Retained(Value{Qfalse});

// Gives the interpreter its turn. What it raises there (a signal, Thread#raise) is no fault of a block, and
// ends the loop.
template <class F>
bool serve_interpreter(F function) {
  return callback([=] { protect(function); }, InLoop::propagate);
}

// An interrupt that kept the lock from being released, such as another thread's turn, which
// `rb_thread_interrupted` does not tell of.
bool interrupt_held_back = false;

void handle_interrupts() {
  interrupt_held_back = false;
  serve_interpreter([] { rb_thread_check_ints(); });
}

bool is_interrupted() {
  return context.loop && !context.pending_jump && ruby_native_thread_p() &&
         (interrupt_held_back || rb_thread_interrupted(rb_thread_current()));
}

// The interpreter's other threads run while a loop waits for events, and the lock is back before the loop
// dispatches anything. Under a script's call that runs no loop, the toolkit waits for something of its own and keeps
// the lock, as it would for a block.
int wait_for_events(platform::Poll poll, void* descriptors, unsigned count, int timeout) {
  int result = 0;
  auto wait = [&] { result = poll(descriptors, count, timeout); };
  if (timeout != 0 && (context.loop || !context.in_call)) {
    switch (run_unlocked(wait, platform::wake_loops)) {
      case Unlocked::ran: return result;
      case Unlocked::interrupted:
        // The interrupt is for the loop to serve, which it does once it has looked at its sources again.
        if (context.loop) {
          interrupt_held_back = true;
          timeout = 0;
        }
        break;
      case Unlocked::not_now: break;
    }
  }
  wait();
  return result;
}

// Under a stream of idle events the loop never waits, so they hand the lock to any thread that wants it.
void share_interpreter() {
  if (!rb_thread_alone()) serve_interpreter([] { rb_thread_schedule(); });
}

class TsmApp : public wxApp {
 public:
  TsmApp() {
    Bind(wxEVT_IDLE, &TsmApp::OnIdle, this);
    if (s_looping) SetExitOnFrameDelete(true);
  }

  int MainLoop() override {
    const EventLoop loop(nullptr, [this] { ExitMainLoop(); });
    delete_pending_objects();
    if (!has_display() || (!m_topWindow && wxTopLevelWindows.IsEmpty()) || context.pending_jump) return 0;

    // The toolkit asks the current application, which need not be this one.
    auto* const current = static_cast<TsmApp*>(wxTheApp);
    if (current->m_exitOnFrameDelete == Later) current->m_exitOnFrameDelete = Yes;
    if (std::exchange(s_exit_requested, false)) CallAfter([this] { ExitMainLoop(); });

    TsmApp* const outer = std::exchange(s_looping, this);
    wxWakeUpIdle();
    const int code = wxApp::MainLoop();
    s_looping = outer;
    delete_pending_objects();  // The exit hook would delete them whether or not that is safe.
    OnExit();
    return code;
  }

  // A window that an idle block closed would otherwise linger until the next event.
  bool ProcessIdle() override { return wxApp::ProcessIdle() || has_pending_deletions(); }

  // The toolkit's own version does nothing under a modal dialog.
  void ExitMainLoop() override {
    if (s_looping && s_looping->m_mainLoop) s_looping->m_mainLoop->ScheduleExit();
  }

  // Ends the running main loop, or else the next one.
  void request_exit() {
    s_exit_requested = !s_looping;
    ExitMainLoop();
  }

  // For an empty name the toolkit would make one up from the program's.
  wxString app_name() const { return m_appName.empty() ? m_className : m_appName; }

  void set_top_window(wxWindow& window) {
    SetTopWindow(&window);
    m_top_window_watch.reset(&handle_of(&window), [this] { SetTopWindow(nullptr); });
  }

 private:
  void OnIdle(wxIdleEvent&) {
    handle_interrupts();
    if (context.loop ? context.loop->waits() : !context.in_call) share_interpreter();
    if (!context.pending_jump) wxLog::FlushActive();
    // An application that another thread replaced just now may be among the objects to delete.
    if (this == wxTheApp) delete_pending_objects();
    if (context.loop) context.loop->stop_if_due();
    if (s_looping && context.depth > 0 && all_top_level_windows_ended()) ExitMainLoop();
  }

  // Beneath a block no window is deleted, so the toolkit would not notice that the last one has gone.
  static bool all_top_level_windows_ended() {
    return std::ranges::all_of(wxTopLevelWindows, [](const wxWindow* window) { return has_ended(window); });
  }

  static inline TsmApp* s_looping = nullptr;
  static inline bool s_exit_requested = false;
  Watch m_top_window_watch;
};

// Deleting any application leaves the toolkit without a current one. The current one is only ever freed as the
// process exits, and stays for the windows that are still open.
void free_App(wxAppConsole* app) {
  if (app == wxApp::GetInstance()) return;
  dispose_later([app] {
    wxAppConsole* const current = wxApp::GetInstance();
    delete app;
    wxApp::SetInstance(current);
  });
}

class AppHandle final : public Handle {
 public:
  explicit AppHandle(TsmApp* app) : Handle(app), m_app(app) {}
  ~AppHandle() override { free_App(m_app); }

 private:
  TsmApp* m_app;
};

void call_on_init(Value self) {
  ID method = method_id<"on_init">();
  if (!responds_to<"on_init">(self)) {
    if (!responds_to<"OnInit">(self)) return;
    std::fputs("Tesmar WARNING: OnInit should now be named on_init\n", stdout);
    std::fflush(stdout);
    method = method_id<"OnInit">();
  }
  protect([=] { rb_funcall(self.raw, method, 0); }, Holding::nothing);
}

Value initialize(Self self) {
  wxAppConsole* const previous = wxApp::GetInstance();
  auto* const app = new TsmApp;
  wxApp::SetInstance(app);
  if (app_object.get().is_false()) free_App(previous);  // The one that started the toolkit.
  rebind(self, new AppHandle(app));
  app_object = self;

  app->SetAppName("tesmar");
  if (has_display()) app->OnInitGui();
  call_on_init(self);
  return self;
}

void define_App(HandWritten<TsmApp> klass) {
  klass.own_new(0)
      .method<initialize>("initialize")
      .method<&TsmApp::MainLoop>("main_loop")
      .method<&TsmApp::request_exit>("exit_main_loop")
      .method<&TsmApp::set_top_window>("set_top_window")
      .method<&TsmApp::app_name>("get_app_name")
      .method<&TsmApp::GetClassName>("get_class_name")
      .method<&TsmApp::GetVendorName>("get_vendor_name")
      .method<&TsmApp::SetAppName>("set_app_name")
      .method<&TsmApp::SetClassName>("set_class_name")
      .method<&TsmApp::SetVendorName>("set_vendor_name")
      .method("yield", [](TsmApp&) { return yield_to_toolkit(); });
}

const ClassRegistrar app_class{"App", "Object", define_App};

// Whether the toolkit starts GTK depends on the kind of application object that it finds.
bool start_with(wxAppConsole* app) {
  static char program[] = "wxcorvisto";
  char* argv[] = {program, nullptr};
  int argc = 1;
  const wxLogNull silence;
  wxApp::SetInstance(app);
  return wxEntryStart(argc, argv);
}

}  // namespace

Value current_app_object() { return app_object; }

bool yield_to_toolkit() {
  static bool yielding = false;
  if (yielding || !has_display()) return false;
  const EventLoop loop;
  yielding = true;
  wxON_BLOCK_EXIT_SET(yielding, false);
  return wxTheApp->Yield(true);
}

void start_toolkit() {
  set_display_available(start_with(new TsmApp));
  if (!has_display()) {
    start_with(new wxAppConsole);  // Images, streams and the like still need the toolkit's modules.
    delete wxLog::SetActiveTarget(new wxLogStderr);
  }

  init_file_name_encoding();
  init_disposal();
  EventLoop::init();
  wxHelpProvider::Set(new wxSimpleHelpProvider);  // Without one, windows forget their help texts.
  wxSizerFlags::DisableConsistencyChecks();
  wxSocketBase::Initialize();  // Only this thread may, and the first socket could be another's.
  if (has_display()) {
    platform::run_in_loop_when(is_interrupted, handle_interrupts);
    platform::wait_for_events_through(wait_for_events);
  }
}

}  // namespace corvisto

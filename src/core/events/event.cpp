// Wx::Event and the general event classes. The events of a control are beside that control.

#include <wx/tglbtn.h>

#include "core/binding/binding.h"
#include "platform/unsent_events.h"

namespace corvisto {
namespace {

void define_Event(HandWritten<wxEvent> klass) {
  klass.method("skip", [](wxEvent& event, Optional<FalseOnly, true> skip) { event.Skip(skip); })
      .method<&wxEvent::GetId>("get_id")
      .method("get_event_object",
              [](wxEvent& event) { return lookup_object(event.GetEventObject(), Identity::self_hash); })
      .method<&wxEvent::GetEventType>("get_event_type");
}

void define_CommandEvent(HandWritten<wxCommandEvent> klass) {
  klass
      .receives({wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_CHOICE, wxEVT_LISTBOX, wxEVT_LISTBOX_DCLICK, wxEVT_TEXT,
                 wxEVT_TEXT_ENTER, wxEVT_MENU, wxEVT_SLIDER, wxEVT_RADIOBOX, wxEVT_RADIOBUTTON, wxEVT_SCROLLBAR,
                 wxEVT_VLBOX, wxEVT_COMBOBOX, wxEVT_TOOL_RCLICKED, wxEVT_TOOL_ENTER, wxEVT_TOGGLEBUTTON,
                 wxEVT_CHECKLISTBOX})
      .method<&wxCommandEvent::GetSelection>("get_selection")
      .method<&wxCommandEvent::GetString>("get_string")
      .method<&wxCommandEvent::IsChecked>("is_checked")
      .method<&wxCommandEvent::IsSelection>("is_selection")
      .method<&wxCommandEvent::GetExtraLong>("get_extra_long")
      .method<&wxCommandEvent::GetInt>("get_int");
}

// A Wx::SpinEvent may be a plain scroll event. That cannot be vetoed, and so counts as allowed.
wxNotifyEvent* as_notify_event(wxEvent& event) { return dynamic_cast<wxNotifyEvent*>(&event); }

void define_NotifyEvent(HandWritten<wxNotifyEvent> klass) {
  klass
      .method("allow",
              [](wxEvent& event) {
                if (auto* notice = as_notify_event(event)) notice->Allow();
              })
      .method("veto",
              [](wxEvent& event) {
                if (auto* notice = as_notify_event(event)) notice->Veto();
              })
      .method("is_allowed", [](wxEvent& event) {
        const auto* notice = as_notify_event(event);
        return !notice || notice->IsAllowed();
      });
}

void define_UpdateUIEvent(HandWritten<wxUpdateUIEvent> klass) {
  klass.receives({wxEVT_UPDATE_UI}).method("enable", [](wxUpdateUIEvent& event, TrueOnly enable) {
    event.Enable(enable);
  });
}

void define_MouseEvent(HandWritten<wxMouseEvent> klass) {
  klass
      .receives({wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
                 wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MOTION,
                 wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL})
      .method<&wxMouseEvent::GetX>("get_x")
      .method<&wxMouseEvent::GetY>("get_y")
      .method<&wxMouseEvent::LeftIsDown>("left_is_down")
      .method<&wxMouseEvent::LeftDown>("left_down")
      .method<&wxMouseEvent::ControlDown>("control_down")
      .method<&wxMouseEvent::AltDown>("alt_down")
      .method<&wxMouseEvent::ShiftDown>("shift_down")
      .method<&wxMouseEvent::MetaDown>("meta_down")
      .method<&wxMouseEvent::GetWheelDelta>("get_wheel_delta")
      .method<&wxMouseEvent::GetWheelRotation>("get_wheel_rotation");
}

void define_KeyEvent(HandWritten<wxKeyEvent> klass) {
  klass.receives({wxEVT_CHAR, wxEVT_CHAR_HOOK, wxEVT_KEY_DOWN, wxEVT_KEY_UP})
      .method<&wxKeyEvent::GetKeyCode>("get_key_code")
      .method<&wxKeyEvent::GetKeyCode>("key_code")
      .method<&wxKeyEvent::AltDown>("alt_down")
      .method<&wxKeyEvent::ControlDown>("control_down")
      .method<&wxKeyEvent::MetaDown>("meta_down")
      .method<&wxKeyEvent::ShiftDown>("shift_down")
      .method<&wxKeyEvent::HasModifiers>("has_modifiers");
}

void define_CloseEvent(HandWritten<wxCloseEvent> klass) {
  klass.receives({wxEVT_CLOSE_WINDOW, wxEVT_END_SESSION, wxEVT_QUERY_END_SESSION})
      .method<&wxCloseEvent::CanVeto>("can_veto")
      .method("veto", [](wxCloseEvent& event, Optional<TrueOnly, true> veto) { event.Veto(veto); });
}

void define_SizeEvent(HandWritten<wxSizeEvent> klass) {
  klass.receives({wxEVT_SIZE}).method<&wxSizeEvent::GetSize>("get_size");
}

void define_MoveEvent(HandWritten<wxMoveEvent> klass) {
  klass.receives({wxEVT_MOVE}).method<&wxMoveEvent::GetPosition>("get_position");
}

void define_PaintEvent(HandWritten<wxPaintEvent> klass) {
  klass.receives({wxEVT_PAINT, wxEVT_NC_PAINT, platform::unsent::paint_icon});
}

void define_IdleEvent(HandWritten<wxIdleEvent> klass) {
  klass.receives({wxEVT_IDLE})
      .method("request_more", [](wxIdleEvent& event) { event.RequestMore(); })
      .method<&wxIdleEvent::MoreRequested>("more_requested");
}

const ClassRegistrar event_class{"Event", "Object", define_Event};
const ClassRegistrar command_event_class{"CommandEvent", "Event", define_CommandEvent};
const ClassRegistrar notify_event_class{"NotifyEvent", "CommandEvent", define_NotifyEvent};
const ClassRegistrar update_ui_event_class{"UpdateUIEvent", "CommandEvent", define_UpdateUIEvent};
const ClassRegistrar mouse_event_class{"MouseEvent", "Event", define_MouseEvent};
const ClassRegistrar key_event_class{"KeyEvent", "Event", define_KeyEvent};
const ClassRegistrar close_event_class{"CloseEvent", "Event", define_CloseEvent};
const ClassRegistrar size_event_class{"SizeEvent", "Event", define_SizeEvent};
const ClassRegistrar move_event_class{"MoveEvent", "Event", define_MoveEvent};
const ClassRegistrar paint_event_class{"PaintEvent", "Event", define_PaintEvent};
const ClassRegistrar idle_event_class{"IdleEvent", "Event", define_IdleEvent};

}  // namespace
}  // namespace corvisto

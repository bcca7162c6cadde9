// Deleting things safely.
//
// While Ruby code runs beneath C++ frames, those frames may be using any object: a button's own handler can
// destroy the button. So an object that a script ends is gone for the script at once, but its memory stays
// until no such frame is left.
#pragma once

#include <wx/window.h>

#include <functional>

#include "core/binding/registry.h"

namespace corvisto {

// Runs `action`, which frees something, now if that is safe and otherwise at the first safe idle time.
void dispose(std::function<void()> action);

// The same, but never now.
void dispose_later(std::function<void()> action);

// Ends an object's wrappers and deletes it. The caller has taken it from its owner. Null passes.
template <class T>
void delete_object(T* object) {
  if (!object) return;
  handle_of(object).end();
  dispose([object, address = address_of(object)] {
    delete object;
    unregister_object(address);
  });
}

// Ends a window with everything in it, and deletes it.
void destroy_window(wxWindow& window);

// Announces a function that takes an ended window out of whatever still refers to it: a sizer, a notebook. It
// runs when any window has ended, and again before one that had to wait is deleted. It does not throw.
void on_window_end(void (*release)(wxWindow&));

// Announces a function that tells whether an ended window must stay as it is on the screen until it is deleted,
// because the toolkit is in the middle of something with it that hiding it would upset.
void on_window_hide(bool (*must_stay)(const wxWindow&));

// Takes over the toolkit's own deferred deletions and carries out all that are safe now. For idle time.
void delete_pending_objects();

// Whether the toolkit has deferred a deletion since then.
bool has_pending_deletions();

// Starts ending the wrappers of windows that the toolkit deletes by itself.
void init_disposal();

}  // namespace corvisto

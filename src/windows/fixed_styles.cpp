/*
 * Tests the window's runtime type against a few control classes in turn and returns the style bits
 * listed for the first that matches, subclasses included, or 0 if none does.
 */
#include "windows/fixed_styles.h"

#include <wx/calctrl.h>
#include <wx/wx.h>

namespace corvisto {
namespace {

template <class T>
bool is_a(const wxWindow& window) {
  return dynamic_cast<const T*>(&window);
}

}  // namespace

long fixed_styles(const wxWindow& window) {
  if (is_a<wxAnyButton>(window)) return wxBU_NOTEXT;
  if (is_a<wxCalendarCtrlBase>(window)) return wxCAL_SEQUENTIAL_MONTH_SELECTION;
  if (is_a<wxChoice>(window)) return wxCB_SORT;
  if (is_a<wxListBox>(window)) return wxLB_SORT | wxLB_SINGLE | wxLB_MULTIPLE | wxLB_EXTENDED;
  if (is_a<wxSlider>(window)) return wxSL_MIN_MAX_LABELS;
  if (is_a<wxTextCtrl>(window)) return wxTE_MULTILINE | wxTE_AUTO_URL;
  return 0;
}

}  // namespace corvisto

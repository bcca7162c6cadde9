// The notebook sizer, which the toolkit no longer has.
#pragma once

#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

// Gives all its room to a notebook, and asks for enough to show the largest page beside the tabs. Items that
// are added to it play no part.
class wxNotebookSizer : public wxSizer {
 public:
  explicit wxNotebookSizer(wxNotebook* notebook) : m_notebook(notebook) {}

  // Null once the notebook is being destroyed.
  wxNotebook* GetNotebook() const { return m_notebook && !m_notebook->IsBeingDeleted() ? m_notebook.get() : nullptr; }

  wxSize CalcMin() override;
  void RepositionChildren(const wxSize& minimum) override;
  bool AreAnyItemsShown() const override { return GetNotebook() && m_notebook->IsShown(); }

 private:
  wxWeakRef<wxNotebook> m_notebook;
  // The sizer may have been given to the notebook itself, or to one of its pages.
  bool m_is_measuring = false;
  bool m_is_moving = false;
};

// Wx::FileDialog and Wx::DirDialog.

#include "core/binding/binding.h"
#include "platform/dialog_texts.h"
#include "windows/common_dialog.h"

namespace corvisto {
namespace {

// AfterLast gives the whole string if there is no slash, so "a.txt" stays "a.txt". "/tmp/a.txt"
// gives "a.txt", and "/tmp/" gives an empty name.
wxString name_in(const wxString& path) { return path.AfterLast('/'); }

// For "/a.txt" the only slash is at 0 and BeforeLast would give an empty string, losing the root,
// hence the special case. "/tmp/a.txt" gives "/tmp", and "a.txt" gives an empty directory.
wxString directory_in(const wxString& path) { return path.rfind('/') == 0 ? "/" : path.BeforeLast('/'); }

// Keeps the first chosen file as a directory and a name, and any others as whole paths in
// m_further_paths. The same fields are the settings for the next showing and the results of the
// last one.
class TsmFileDialog : public TsmCommonDialog {
 public:
  TsmFileDialog(wxWindow* parent, const wxString& message, const wxString& directory, const wxString& filename,
                const wxString& wildcard, long style, wxPoint position)
      : TsmCommonDialog(wxCLASSINFO(wxFileDialog), parent, message, style, position),
        m_directory(directory),
        m_filename(filename),
        m_wildcard(wildcard) {}

  // Of several chosen files, these three tell of the first.
  const wxString& directory() const { return m_directory; }
  const wxString& filename() const { return m_filename; }
  // The name is returned alone if there is no directory to put before it, or if it is absolute
  // already. An empty name gives an empty path even when a directory is set. Otherwise exactly one
  // slash is ensured at the join: "/tmp" and "a.txt" give "/tmp/a.txt", "/" and "a.txt" give
  // "/a.txt".
  wxString path() const {
    if (m_directory.empty() || m_filename.empty() || m_filename.StartsWith("/")) return m_filename;
    return m_directory + (m_directory.EndsWith("/") ? "" : "/") + m_filename;
  }

  // The first file goes in front of the others, which keeps the order in which the native dialog
  // gave them. Without a file name the list is empty, since `select` has cleared the others.
  wxArrayString paths() const {
    wxArrayString paths = m_further_paths;
    if (!m_filename.empty()) paths.Insert(path(), 0);
    return paths;
  }

  wxArrayString filenames() const {
    wxArrayString names = paths();
    // The loop variable is a reference, so each path in this local copy is cut down to its name in
    // place.
    for (wxString& name : names) name = name_in(name);
    return names;
  }

  // All three setters go through `select`, so setting even one part drops the further files of an
  // earlier choice.
  void set_directory(const wxString& directory) { select(directory, m_filename); }
  void set_filename(const wxString& filename) { select(m_directory, filename); }
  void set_path(const wxString& path) { select(directory_in(path), name_in(path)); }

  const wxString& wildcard() const { return m_wildcard; }
  // As with the toolkit's own, a new wildcard starts again from its first filter.
  void set_wildcard(const wxString& wildcard) {
    m_wildcard = wildcard;
    m_filter_index.reset();
  }
  int filter_index() const { return m_filter_index.value_or(0); }
  // Takes the index unchecked; the binding for scripts has checked it through FilterIndex.
  void set_filter_index(int index) { m_filter_index = index; }
  // As the native dialog will count them.
  int filter_count() const {
    // Parses the same converted wildcard that `ask` passes on, so the count fits the native
    // dialog. A converted wildcard of "Text|*.txt|All|*.*" counts as 2.
    wxArrayString descriptions, patterns;
    return wxParseCommonDialogsFilter(platform::native_wildcard(m_wildcard), descriptions, patterns);
  }

 private:
  // The further paths belong to one particular choice. If they stayed, `paths` would mix a new
  // first file with old others.
  void select(const wxString& directory, const wxString& filename) {
    m_directory = directory;
    m_filename = filename;
    m_further_paths.clear();
  }

  void ask() override {
    wxFileDialog native(GetParent(), GetTitle(), m_directory, m_filename, platform::native_wildcard(m_wildcard),
                        GetWindowStyle(), GetPosition());
    // An index is passed on only if a script set one or an earlier showing left one. Passing 0 by
    // default would override the choice by file name.
    if (m_filter_index) native.SetFilterIndex(*m_filter_index);
    // After a cancel, the files and the filter stay as they were.
    if (!run(native)) return;

    wxArrayString chosen;
    native.GetPaths(chosen);
    // This must come before the further paths are filled in, because `set_path` clears them.
    // Choosing /d/a, /d/b and /d/c leaves directory "/d", name "a" and further paths /d/b and
    // /d/c.
    set_path(chosen.empty() ? wxString() : chosen.front());
    if (chosen.size() > 1) m_further_paths.assign(chosen.begin() + 1, chosen.end());
    m_filter_index = native.GetFilterIndex();
  }

  wxString m_directory;
  wxString m_filename;
  wxArrayString m_further_paths;
  wxString m_wildcard;
  std::optional<int> m_filter_index;  // Without one, the toolkit goes by the file name.
};

// The toolkit would take any index, and fail its check only once the native dialog is made.
struct FilterIndex : Rule<int> {
  static FilterIndex from(Value value) { return {value_to_int(value)}; }
  void check(const TsmFileDialog& dialog) const {
    // With two filters, 0 and 1 pass and 2 is refused. The count is taken from the dialog's
    // present wildcard, so a script that changes both must set the wildcard first.
    refuse_unless(value >= 0 && value < dialog.filter_count(), "the wildcard has no filter with this index");
  }
};

void define_FileDialog(HandWritten<TsmFileDialog> klass) {
  klass
      .constructor<Identity::none>([](Typed<wxWindow&> parent, Typed<wxString, "Choose a file"> message,
                                      Typed<wxString> directory, Typed<wxString> filename,
                                      Typed<wxString, "*.*"> wildcard, Typed<Style> style, Typed<wxPoint> position) {
        return new TsmFileDialog(parent, message, directory, filename, wildcard, style, position);
      })
      .method<&TsmFileDialog::directory>("get_directory")
      .method<&TsmFileDialog::set_directory>("set_directory")
      .method<&TsmFileDialog::filename>("get_filename")
      .method<&TsmFileDialog::set_filename>("set_filename")
      .method<&TsmFileDialog::filenames>("get_filenames")
      .method<&TsmFileDialog::path>("get_path")
      .method<&TsmFileDialog::set_path>("set_path")
      .method<&TsmFileDialog::paths>("get_paths")
      .method<&TsmFileDialog::GetTitle>("get_message")
      .method<&TsmFileDialog::SetTitle>("set_message")
      .method<&TsmFileDialog::wildcard>("get_wildcard")
      .method<&TsmFileDialog::set_wildcard>("set_wildcard")
      .method<&TsmFileDialog::filter_index>("get_filter_index")
      .method("set_filter_index", [](TsmFileDialog& dialog, FilterIndex index) { dialog.set_filter_index(index); })
      .method("get_style", [](TsmFileDialog& dialog) { return Style{dialog.GetWindowStyle()}; })
      .method("set_style", [](TsmFileDialog& dialog, Style style) { dialog.SetWindowStyle(style); });
}

class TsmDirDialog : public TsmCommonDialog {
 public:
  TsmDirDialog(wxWindow* parent, const wxString& message, const wxString& path, long style, wxPoint position,
               wxSize size, const wxString& name)
      : TsmCommonDialog(wxCLASSINFO(wxDirDialog), parent, message, style, position, size, name), m_path(path) {}

  const wxString& path() const { return m_path; }

 private:
  void ask() override {
    // There is one result, and the toolkit gives none if it could have been several.
    wxDirDialog native(GetParent(), GetTitle(), m_path, GetWindowStyle() & ~wxDD_MULTIPLE, GetPosition());
    // The path is both the starting directory and the result, so a cancel leaves the starting one
    // to be read.
    if (run(native)) m_path = native.GetPath();
  }

  wxString m_path;
};

void define_DirDialog(HandWritten<TsmDirDialog> klass) {
  klass
      .constructor<Identity::none>([](Typed<wxWindow&> parent, Typed<wxString, "Choose a directory"> message,
                                      Typed<wxString> path, Typed<Style> style, Typed<wxPoint> position,
                                      Typed<wxSize> size, Typed<wxString, "wxDirCtrl"> name) {
        return new TsmDirDialog(parent, message, path, style, position, size, name);
      })
      .method<show_modal>("show_modal")
      .method<&TsmDirDialog::path>("get_path");
}

const ClassRegistrar file_dialog_class{"FileDialog", "Dialog", define_FileDialog};
const ClassRegistrar dir_dialog_class{"DirDialog", "Dialog", define_DirDialog};

}  // namespace
}  // namespace corvisto

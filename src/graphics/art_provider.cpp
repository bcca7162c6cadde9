// Wx::ArtProvider.

#include <wx/artprov.h>

#include "core/binding/binding.h"
#include "graphics/bitmap.h"

namespace corvisto {
namespace {

class TsmArtProvider : public wxArtProvider {
 public:
  explicit TsmArtProvider(Value self) : m_self(self) {}

 private:
  // A failure is printed and not raised, so that the next provider can answer.
  wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override {
    wxBitmap bitmap;
    if (has_ended(this)) return bitmap;  // It only waits to be deleted.
    callback([&] { bitmap = value_to_ref<wxBitmap>(call<"create_bitmap">(m_self, id, client, size)); },
             InLoop::print_anywhere);
    return bitmap;
  }

  Retained m_self;
};

// The toolkit's stack has its own providers underneath these, and its dialogs need them.
auto& pushed_providers = *new std::vector<wxArtProvider*>;

void push_provider(wxArtProvider& provider) {
  wxArtProvider::Push(adopt(&provider));
  pushed_providers.push_back(&provider);
}

// The toolkit forgets the art that it has been given whenever its stack changes.
void clear_art_cache() {
  wxArtProvider::Push(new wxArtProvider);
  wxArtProvider::Pop();
}

// The provider stays on the toolkit's stack until it is deleted, because a search may be walking that.
bool remove_provider(wxArtProvider& provider) {
  if (std::erase(pushed_providers, &provider) == 0) return false;
  delete_object(&provider);
  clear_art_cache();
  return true;
}

bool pop_provider() { return !pushed_providers.empty() && remove_provider(*pushed_providers.back()); }

// The toolkit scales art to the size asked for, and keeps it.
struct ArtSize : Rule<wxSize> {
  static constexpr bool is_optional = true;
  static constexpr int max_side = 2048;

  static ArtSize from(Value value) {
    const wxSize size = Typed<wxSize>::from(value);
    if (size != wxDefaultSize && (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > max_side)) {
      fail(rb_eArgError, "the sides of art are 1 to " + std::to_string(max_side) + " pixels long");
    }
    return {size};
  }
};

using Client = Typed<wxString, wxART_OTHER>;

wxBitmap get_bitmap(const wxString& id, Client client, ArtSize size) {
  require_display();
  return wxArtProvider::GetBitmap(id, client, size);
}

Value get_icon(const wxString& id, Client client, ArtSize size) {
  require_display();
  return wrap_Icon_shared(wxArtProvider::GetIcon(id, client, size));
}

void define_ArtProvider(HandWritten<wxArtProvider> klass) {
  klass.constructor([](Self self) { return new TsmArtProvider(self); })
      .method("create_bitmap", [](Self, const wxString&, const wxString&, const wxSize&) {})
      .class_method<get_bitmap>("get_bitmap")
      .class_method<get_icon>("get_icon")
      .class_method<push_provider>("push_provider")
      .class_method<pop_provider>("pop_provider")
      .class_method<remove_provider>("remove_provider");
}

const ClassRegistrar art_provider_class{"ArtProvider", "Object", define_ArtProvider};

}  // namespace
}  // namespace corvisto

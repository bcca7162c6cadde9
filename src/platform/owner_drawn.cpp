/*
 * Gives single rows of a GTK list box a font, colours and bitmaps of their own. The first request
 * for a row's item hangs a RowItem on the row's GObject and, once for each column, installs two
 * cell data functions. GTK calls these for the rows it measures or draws, and they look the item
 * up through the model and copy its look into the shared renderers. A changed look reaches the
 * screen through the model's row-changed signal. When the GObject goes, the item is marked as
 * unlisted and passed to its release function.
 */
#include "platform/owner_drawn.h"

#include <gtk/gtk.h>
#include <wx/fontutil.h>
#include <wx/listbox.h>

#include <algorithm>

namespace corvisto::platform {
namespace {

// Each row of a list box has a GObject in the model's last column. The row's item hangs on that.
constexpr char item_key[] = "corvisto-item";
constexpr char styled_key[] = "corvisto-styled";

constexpr int widest_margin = 1000;

class RowItem final : public OwnerDrawn {
 public:
  // The base gets an empty name, since the list box holds the real one, and a margin of 0 instead
  // of the default 15.
  RowItem(wxListBox& list, unsigned row, void (*release)(OwnerDrawn*))
      : OwnerDrawn({}, {.margin_width = 0, .is_checkable = list.m_hasCheckBoxes}), m_list(list), m_release(release) {
    gtk_tree_model_iter_nth_child(model(), &m_row, nullptr, row);
  }

  wxString name() const override { return m_is_listed ? m_list.GetString(index()) : wxString(); }

  void set_name(const wxString& name) override {
    if (m_is_listed) m_list.SetString(index(), name);
  }

  void set_look(const Look& look) override {
    OwnerDrawn::set_look(look);
    if (!m_is_listed) return;
    GtkTreePath* const path = gtk_tree_model_get_path(model(), &m_row);
    gtk_tree_model_row_changed(model(), path, &m_row);
    gtk_tree_path_free(path);
  }

  // Column 0 holds the check mark only in a list with check boxes, so elsewhere is_checked stays
  // false. An item that is not checkable shows its checked bitmap whatever the state.
  const wxBitmap& shown_bitmap() const {
    gboolean is_checked = false;
    if (m_list.m_hasCheckBoxes) gtk_tree_model_get(model(), &m_row, 0, &is_checked, -1);
    return is_checked || !look().is_checkable ? look().checked_bitmap : look().unchecked_bitmap;
  }

  // The flag is cleared before the release function runs. An item that is kept after that no
  // longer touches the list: its name is empty, and a new look is merely stored.
  static void on_row_deleted(void* address) {
    auto* const item = static_cast<RowItem*>(address);
    item->m_is_listed = false;
    item->m_release(item);
  }

 private:
  GtkTreeModel* model() const { return GTK_TREE_MODEL(m_list.m_liststore); }

  // Asked of the model each time, because rows that come or go above this one shift its number.
  unsigned index() const {
    GtkTreePath* const path = gtk_tree_model_get_path(model(), &m_row);
    const int index = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
    return index;
  }

  wxListBox& m_list;
  void (*m_release)(OwnerDrawn*);
  mutable GtkTreeIter m_row;  // A list store's iterators last as long as their rows.
  bool m_is_listed = true;
};

// Null for a row that looks as usual.
const RowItem* owner_drawn_item(GtkTreeModel* model, GtkTreeIter* row) {
  GObject* entry = nullptr;
  gtk_tree_model_get(model, row, gtk_tree_model_get_n_columns(model) - 1, &entry, -1);
  if (!entry) return nullptr;
  const auto* const item = static_cast<RowItem*>(g_object_get_data(entry, item_key));
  // gtk_tree_model_get added a reference to the entry. The model keeps its own, so the item
  // outlives this call.
  g_object_unref(entry);
  return item && item->look().is_owner_drawn ? item : nullptr;
}

const GdkRGBA* rgba_of(const wxColour& colour) { return colour.IsOk() ? static_cast<const GdkRGBA*>(colour) : nullptr; }

// One renderer draws every row, so each of these sets all of its properties anew.

void style_text(GtkTreeViewColumn*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* row, void*) {
  const RowItem* const item = owner_drawn_item(model, row);
  // A row without an item gets an empty Look. Its invalid font and colours become null, which
  // clears what the row before left in the renderer.
  const OwnerDrawn::Look look = item ? item->look() : OwnerDrawn::Look{};
  const bool has_font = look.font.IsOk();
  g_object_set(cell, "font-desc", has_font ? look.font.GetNativeFontInfo()->description : nullptr, nullptr);
  g_object_set(cell, "underline", has_font && look.font.GetUnderlined() ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE,
               "foreground-rgba", rgba_of(look.text_colour), "cell-background-rgba", rgba_of(look.background_colour),
               nullptr);
}

void style_margin(GtkTreeViewColumn*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* row, void*) {
  const RowItem* const item = owner_drawn_item(model, row);
  if (!item) return gtk_cell_renderer_set_visible(cell, false);
  const wxBitmap& bitmap = item->shown_bitmap();
  // A margin of 15 with a bitmap 20 pixels wide gives 20, a margin of 5000 gives 1000, and -5
  // without a bitmap gives 0, which hides the cell.
  const int width =
      std::clamp(std::max(item->look().margin_width, bitmap.IsOk() ? bitmap.GetWidth() : 0), 0, widest_margin);
  g_object_set(cell, "visible", width > 0, "width", width, "pixbuf", bitmap.IsOk() ? bitmap.GetPixbuf() : nullptr,
               "cell-background-rgba", rgba_of(item->look().background_colour), nullptr);
}

void draw_rows_by_their_items(wxListBox& list) {
  GtkTreeView* const view = list.m_treeview;
  GtkTreeViewColumn* const column = gtk_tree_view_get_column(view, gtk_tree_view_get_n_columns(view) - 1);
  // The mark on the column keeps the next item from packing a second margin renderer.
  if (g_object_get_data(G_OBJECT(column), styled_key)) return;
  g_object_set_data(G_OBJECT(column), styled_key, column);

  GList* const cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column));
  // The first cell is taken for the text, so this has to come before the margin is packed and
  // moved to the front.
  gtk_tree_view_column_set_cell_data_func(column, GTK_CELL_RENDERER(cells->data), style_text, nullptr, nullptr);
  g_list_free(cells);

  GtkCellRenderer* const margin = gtk_cell_renderer_pixbuf_new();
  gtk_tree_view_column_pack_start(column, margin, false);
  gtk_cell_layout_reorder(GTK_CELL_LAYOUT(column), margin, 0);
  // Otherwise GTK would align the cell over all rows, and one wide margin would indent the text of
  // every other row.
  gtk_cell_area_cell_set(gtk_cell_layout_get_area(GTK_CELL_LAYOUT(column)), margin, "fixed-size", false, nullptr);
  gtk_tree_view_column_set_cell_data_func(column, margin, style_margin, nullptr, nullptr);
}

}  // namespace

OwnerDrawn& item_of_row(wxListBox& list, unsigned row, void (*release)(OwnerDrawn*)) {
  GObject* const entry = G_OBJECT(list.GTKGetEntry(row));
  if (void* item = g_object_get_data(entry, item_key)) return *static_cast<RowItem*>(item);

  draw_rows_by_their_items(list);
  auto* const item = new RowItem(list, row, release);
  g_object_set_data_full(entry, item_key, item, RowItem::on_row_deleted);
  return *item;
}

}  // namespace corvisto::platform

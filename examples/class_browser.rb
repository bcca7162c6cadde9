# frozen_string_literal: true

# Browses the classes of Wx itself with a tree, a virtual list, a grid and an HTML window.

require "wxCorvisto"

CLASSES = Wx.constants.sort.map { |name| Wx.const_get(name) }.grep(Class)

class ClassData < Wx::TreeItemData
  attr_reader :klass

  def initialize(klass)
    super()
    @klass = klass
  end
end

# A virtual list holds no rows. It asks for those that are on screen.
class MethodList < Wx::ListCtrl
  def initialize(parent)
    super(parent, -1, nil, nil, Wx::LC_REPORT | Wx::LC_VIRTUAL)
    insert_column(0, "Method", Wx::LIST_FORMAT_LEFT, 260)
    insert_column(1, "Defined in", Wx::LIST_FORMAT_LEFT, 180)
  end

  def show_class(klass)
    methods = (klass.instance_methods - Object.instance_methods).map { |name| klass.instance_method(name) }
    @rows = methods.sort_by { [klass.ancestors.index(_1.owner), _1.name] }.map { [_1.name.to_s, _1.owner.name] }
    set_item_count(@rows.size)
    refresh
  end

  def on_get_item_text(row, column) = @rows[row][column]

  def on_get_item_image(_row) = -1
end

class ClassBrowser < Wx::Frame
  def initialize
    super(nil, -1, "Class Browser", nil, Wx::Size.new(820, 500))
    create_status_bar
    splitter = Wx::SplitterWindow.new(self, -1)
    @tree = Wx::TreeCtrl.new(splitter, -1, nil, nil, Wx::TR_HAS_BUTTONS | Wx::TR_HIDE_ROOT)
    splitter.split_vertically(@tree, new_pages(splitter), 260)

    evt_tree_sel_changed(@tree.get_id) { |event| show_class(@tree.get_item_data(event.get_item).klass) }
    items = add_subclasses(@tree.add_root("Object"), Object)
    @tree.select_item(items[Wx::Frame])
    @tree.expand(items[Wx::Frame])
  end

  private

  def new_pages(parent)
    Wx::Notebook.new(parent, -1).tap do |pages|
      pages.add_page(@list = MethodList.new(pages), "Methods")
      pages.add_page(@grid = Wx::Grid.new(pages, -1), "Counts")
      pages.add_page(@html = Wx::HtmlWindow.new(pages), "Summary")
      @grid.create_grid(0, 2)
      @grid.set_row_label_size(160)
      ["Instance methods", "Class methods"].each_with_index { |label, i| @grid.set_col_label_value(i, label) }
    end
  end

  def add_subclasses(parent_item, parent, items = {})
    CLASSES.select { |klass| klass.superclass == parent }.each do |klass|
      items[klass] = @tree.append_item(parent_item, klass.name.delete_prefix("Wx::"), -1, -1, ClassData.new(klass))
      add_subclasses(items[klass], klass, items)
    end
    items
  end

  def show_class(klass)
    lineage = klass.ancestors & CLASSES
    @list.show_class(klass)
    show_counts(lineage)
    @html.set_page("<h2>#{klass}</h2><p>#{lineage.map { "<tt>#{_1}</tt>" }.join(' &lt; ')}</p>")
    set_status_text("#{klass} has #{@list.get_item_count} methods")
  end

  def show_counts(lineage)
    @grid.delete_rows(0, @grid.get_number_rows) if @grid.get_number_rows.positive?
    @grid.append_rows(lineage.size)
    lineage.each_with_index do |klass, row|
      @grid.set_row_label_value(row, klass.name)
      @grid.set_cell_value(row, 0, klass.instance_methods(false).size.to_s)
      @grid.set_cell_value(row, 1, klass.singleton_methods(false).size.to_s)
    end
    @grid.auto_size_columns
  end
end

app = Wx::App.new
ClassBrowser.new.show
app.main_loop

# frozen_string_literal: true

require "test_helper"
require "tmpdir"

# There is no printer here, so what gets printed goes to a file through GTK's own printer for files.
class HtmlEasyPrintingTest < WxTest
  REPORT = "<h1>Report</h1>#{'<p>A line of the report.</p>' * 120}"

  def setup
    @directory = Dir.mktmpdir("printing")
    @previous_directory = Dir.pwd
    Dir.chdir(@directory) # where GTK puts the file by default
  end

  def teardown
    Dir.chdir(@previous_directory)
    FileUtils.remove_entry(@directory)
  end

  def output = File.join(@directory, "output.pdf")

  # Closes the preview, and waits until the other windows work again. The window manager leaves the focus where it
  # was, since no input led to the new frame.
  def close_preview(title)
    preview = wait_until("the preview") { xdotool("search", "--onlyvisible", "--name", "^#{title}$").split.first }
    xdotool("windowactivate", "--sync", preview)
    press "Escape"
    wait_until("the preview to close") { frame.is_enabled && active_title != title }
  end

  # The steps that pick the printer for files in the print dialog and press Print, once that can be pressed.
  def printing_to_file
    at = lambda do |x, y|
      dialog = active_modal
      width, height = xdotool("getwindowgeometry", dialog).match(/Geometry: (\d+)x(\d+)/).captures.map(&:to_i)
      xdotool("mousemove", "--window", dialog, x.negative? ? width + x : x, y.negative? ? height + y : y, "click", 1)
    end
    [-> { at[83, 86] }, repeatedly { at[-60, -30] }]
  end

  def test_a_new_printing_object_and_its_arguments
    assert_kind_of Wx::HtmlEasyPrinting, Wx::HtmlEasyPrinting.new
    assert_raises(TypeError) { Wx::HtmlEasyPrinting.new(1) }
    assert_raises(TypeError) { Wx::HtmlEasyPrinting.new("name", Wx::Point.new(1, 2)) }
    assert_fatal("No matching constructor found", %(Wx::HtmlEasyPrinting.new("a", nil, 3)))
    printing = Wx::HtmlEasyPrinting.new("Printing", frame)
    assert_nil printing.set_header("<b>@TITLE@</b>")
    assert_nil printing.set_footer("@PAGENUM@ of @PAGESCNT@", Wx::PAGE_ODD)
    assert_raises(ArgumentError) { printing.set_header }
  end

  def test_a_preview_opens_a_frame_of_its_own
    printing = Wx::HtmlEasyPrinting.new("Report", show)
    printing.set_header("<b>Header</b>")
    assert printing.preview_text(REPORT)
    refute frame.is_enabled
    close_preview("Report Preview")

    page = File.join(@directory, "page.html").tap { File.write(_1, REPORT) }
    assert printing.preview_file(page)
    close_preview("Report Preview")
  end

  # The toolkit would take the name for a format.
  def test_a_page_that_cannot_be_opened_is_refused
    printing = Wx::HtmlEasyPrinting.new
    ["%s%s%s%s%n.html", File.join(@directory, "missing.html")].each do |missing|
      assert_refused(false) { printing.print_file(missing) }
      assert_refused(false) { printing.preview_file(missing) }
    end
    refute_path_exists output
  end

  def test_a_parent_that_has_ended_is_let_go
    parent = new_frame
    printing = Wx::HtmlEasyPrinting.new("Orphan", parent)
    parent.destroy
    wait_until { ended?(parent) }
    collect_garbage
    show
    assert printing.preview_text("<p>Still here</p>")
    close_preview("Orphan Preview")
  end

  def test_each_dialog_survives_a_cancel
    printing = Wx::HtmlEasyPrinting.new("Printing", show)
    title_is = ->(title) { -> { assert_equal title, active_title } }
    refute answering(title_is["Print"], "Escape") { printing.print_text(REPORT) }
    page = File.join(@directory, "page.html").tap { File.write(_1, REPORT) }
    refute answering(title_is["Print"], "Escape") { printing.print_file(page) }
    assert_nil answering(title_is["Page Setup"], "Escape") { printing.page_setup }
    assert_nil answering(title_is["Print"], "Escape") { printing.printer_setup }
    refute_path_exists output
  end

  def test_the_printer_chosen_in_setup_is_kept_for_printing
    printing = Wx::HtmlEasyPrinting.new("Printing", show)
    assert_nil answering(*printing_to_file) { printing.printer_setup }
    refute_path_exists output

    assert answering("Return") { printing.print_text(REPORT) }
    assert_equal "%PDF", File.binread(output, 4)
    assert_operator File.binread(output).scan(%r{/Type\s*/Page\b}).size, :>=, 1
  end

  def test_a_throw_ends_the_dialog
    printing = Wx::HtmlEasyPrinting.new("Printing", show)
    %i[print_text page_setup printer_setup].each do |name|
      arguments = name == :print_text ? [REPORT] : []
      assert_equal :thrown, catch(:done) { answering(-> { throw :done, :thrown }) { printing.send(name, *arguments) } }
      wait_until("the dialog to close") { active_modal.nil? }
    end
  end
end

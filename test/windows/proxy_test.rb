# frozen_string_literal: true

require "io/wait"
require "test_helper"

class ProxyTest < WxTest
  # The other application. It prints its window's id, and then the x of every click.
  HOST = <<~RUBY
    $stdout.sync = true
    app = Wx::App.new
    frame = Wx::Frame.new(nil, -1, "host", Wx::Point.new(20, 20), Wx::Size.new(700, 600))
    Wx::Window.new(frame, -1).evt_left_down { |event| puts event.get_x }
    frame.show
    puts frame.get_hwnd
    app.main_loop
  RUBY
  PLACE = [Wx::DEFAULT_POSITION, Wx::DEFAULT_SIZE].freeze

  def setup
    @host = IO.popen([{ "RUBYOPT" => nil }, RbConfig.ruby, "-rwxCorvisto", "-e", HOST])
    @host_id = @host.gets.to_i
    wait_until("the host to be active") { shown_windows.include?(@host_id) && xdotool("getactivewindow").to_i == @host_id }
  end

  def teardown = end_host

  def end_host
    return if @host.closed?

    Process.kill(:KILL, @host.pid)
    @host.close
    wait_until("the host to be gone") { !shown_windows.include?(@host_id) }
  end

  def new_proxy(klass = Wx::Frame) = closed_afterwards(klass.new(nil, -1, "proxy", *PLACE, Wx::FRAME_PROXY))
  def owner_of(id) = tool("xprop", "-id", id, "WM_TRANSIENT_FOR")[/0x\h+/]&.hex
  # Whether the window's colormap is installed depends on which window has the focus.
  def host_info = tool("xwininfo", "-id", @host_id).sub(/^.*Colormap.*\n/, "")
  def host_visible? = host_info.include?("IsViewable")
  def click_host(x) = xdotool("mousemove", "--window", @host_id, x, 10, "click", 1)
  def next_click = wait_until("a click") { @host.wait_readable(0) } && @host.gets.to_i
  def shown_windows = tool("xprop", "-root", "_NET_CLIENT_LIST").scan(/0x\h+/).map(&:hex)

  def test_every_kind_adopts_the_active_window_and_leaves_it_as_it_was
    before = host_info
    parent = Wx::Frame.new(nil, -1, "parent")
    proxies = [new_proxy, new_proxy(Wx::MDIParentFrame)] +
              [Wx::Window, Wx::Panel, Wx::ScrolledWindow].map { |klass| klass.new(parent, -1, *PLACE, Wx::FRAME_PROXY) }
    assert_equal [[@host_id, "host"]] * 5, proxies.map { |proxy| [proxy.get_hwnd, proxy.get_title] }
    proxies.each { |proxy| proxy.show && proxy.raise }
    Wx.yield
    assert_equal [@host_id], shown_windows

    child = Wx::Frame.new(proxies.first, -1, "child")
    show(parent)
    proxies.last.destroy
    parent.evt_close { proxies.first(4).each(&:destroy) && parent.destroy }
    parent.close
    wait_until { [child, *proxies].all? { |window| ended?(window) } }
    assert_equal before, host_info
  end

  def test_showing_moving_and_naming_act_on_the_adopted_window
    proxy = new_proxy
    proxy.evt_size { flunk "a native event" }
    proxy.set_title("Wirt ü")
    assert_equal ["Wirt ü"] * 2, [active_title, proxy.get_title]

    proxy.move_xy(130, 140)
    proxy.set_client_size_wh(310, 220)
    assert_eventually([130, 140, 310, 220]) { numbers(proxy.get_position) + numbers(proxy.get_client_size) }
    assert_match(/Absolute upper-left X: +13\d\n.*Width: 310/m, host_info)

    assert proxy.hide
    wait_until { !host_visible? && !proxy.is_shown }
    assert proxy.show
    wait_until { host_visible? }
  end

  def test_dialogs_and_floating_frames_belong_to_the_adopted_window
    proxy = new_proxy
    panel = Wx::Panel.new(frame, -1, *PLACE, Wx::FRAME_PROXY)
    floating = Wx::Frame.new(proxy, -1, "", *PLACE, Wx::DEFAULT_FRAME_STYLE | Wx::FRAME_FLOAT_ON_PARENT)
    windows = [Wx::Dialog.new(proxy), Wx::Dialog.new(panel), floating, Wx::Frame.new(proxy, -1, "")]
    assert_equal [@host_id, @host_id, @host_id, nil], windows.map { |window| owner_of(show(window).get_hwnd) }

    assert_equal [nil, @host_id], [nil, proxy].map { |owner| floating.reparent(owner) && owner_of(floating.get_hwnd) }
  end

  def test_clicks_do_not_reach_the_adopted_window_under_a_modal_dialog_or_while_it_is_disabled
    proxy = new_proxy
    dialog = Wx::TextEntryDialog.new(proxy, "modal")
    [-> { dialog.show_modal }, -> { Wx.message_box("modal", "", Wx::OK, proxy) }].each_with_index do |modal, round|
      id = nil
      answering(-> { assert_equal @host_id, owner_of(id = active_modal) }, -> { click_host(10) },
                -> { xdotool("windowactivate", "--sync", id) }, "Escape", &modal)
      click_host(100 + (50 * round))
      assert_equal 100 + (50 * round), next_click
    end

    proxy.disable
    click_host(10)
    proxy.free
    click_host(300)
    assert_equal 300, next_click
  end

  def test_without_an_adopted_window_nothing_happens
    stale = new_proxy
    end_host
    without = new_proxy
    assert_equal 0, without.get_hwnd
    [stale, without].each do |proxy|
      proxy.set_title("gone")
      proxy.set_dimensions(1, 2, 30, 40)
      proxy.show
      assert_equal [false, ""], [proxy.is_shown, proxy.get_title]
      assert_equal Wx::ID_CANCEL, answering("Escape") { Wx::TextEntryDialog.new(proxy, "").show_modal }
    end
  end
end

# frozen_string_literal: true

require_relative "recipes"

# Live and ended objects of every class, made on demand inside one shown frame.
class Specimens
  include Recipes

  def self.classes = @classes ||= Wx.constants.sort.map { Wx.const_get(_1) }.grep(Class)

  def initialize(random)
    @random = random
    @made = []
    @results = []
    @ended = {}
  end

  def frame
    @frame = make(Wx::Frame) unless @frame && live?(@frame)
    @frame
  end

  # Often one that an earlier call has had or returned. Nil for a class that lives only during a block.
  def live(klass)
    earlier = (@made + @results).select { |object| object.instance_of?(klass) && live?(object) }
    earlier.empty? || @random.rand(3).zero? ? make(klass) : earlier.sample(random: @random)
  end

  def with_live(klass, &)
    klass <= Wx::Event ? with_event(klass, &) : yield(make(klass))
  end

  # Nil for a class whose objects never end.
  def ended(klass)
    @ended.fetch(klass) do
      @ended[klass] = nil
      object = klass <= Wx::Event ? kept_event(klass) : make(klass)
      @ended[klass] = (object if object.is_a?(Wx::Event) || finish(object))
    end
  end

  def class_within(base)
    return base if @random.rand(2).zero?

    self.class.classes.select { |klass| klass <= base }.sample(random: @random)
  end

  def live?(object)
    case object
    when Wx::Window then object.GetClassInfo
    when Wx::Event then object.get_id
    when Wx::DC, Wx::SocketBase then object.ok
    when Wx::StreamBase then object.is_ok
    when Wx::ConfigBase then object.read("key")
    when Wx::StopWatch then object.time
    when Wx::ListItem then object.get_id
    else return !@ended.value?(object)
    end
    true
  rescue RuntimeError, TypeError
    false
  end

  # The ids of the latest tree's items, which no drawn Integer would hit.
  def items = @items || []

  def keep(result)
    @results = @results.last(30) << result if result.class.name&.start_with?("Wx::")
  end

  # Yields each receiver and method that takes an event.
  def pass_around(object)
    return unless object.is_a?(Wx::Event)

    [frame, live(Wx::TextCtrl), live(Wx::CheckBox), live(Wx::ListBox)].each do |window|
      window.methods.grep(/\A(on_|command|emulate_key_press|ProcessEvent|AddPendingEvent)/).sort.each do |name|
        yield window, name
      end
    end
  end

  def clear
    (@made + @results).each { |object| object.free if object.is_a?(Wx::Window) && top_level?(object) }
    @items = nil
    @made.clear
    @results.clear
  end

  private

  def top_level?(window) = live?(window) && window.is_top_level

  def make(klass)
    return if klass <= Wx::Event

    build(klass).tap { |object| @made << object }
  end

  # False if there is no way to end it.
  def finish(object)
    if object.is_a?(Wx::Window) || object.is_a?(Wx::SocketBase)
      object.destroy
      Wx.yield
    elsif object.respond_to?(:free)
      object.free
    else
      return end_through_owner(object)
    end
    !live?(object)
  end

  def kept_event(klass)
    kept = nil
    with_event(klass) { |event| kept = event }
    kept
  end
end

# frozen_string_literal: true

require_relative "recipes"

# Live and ended objects of every class, made on demand inside one shown frame.
class Specimens
  include Recipes

  def self.classes = @classes ||= Wx.constants.sort.map { Wx.const_get(_1) }.grep(Class)

  # The module's own objects, such as Wx::NULL_PEN, by name.
  def self.stock
    @stock ||= Wx.constants.sort.to_h { [_1, Wx.const_get(_1)] }.select { |_, value| value.class.name&.start_with?("Wx::") }
  end

  # Notes go into the journal, so that a crash while one is made says how.
  def initialize(random, journal)
    @random = random
    @journal = journal
    @made = []
    @results = []
    @ended = {}
    @ways = {}
    @turns = Hash.new { |turns, klass| turns[klass] = @random.rand(100) }
    @numbers = ObjectSpace::WeakMap.new
    @count = 0
  end

  # The class and a number, which tell the objects of a journal apart.
  def label(object) = "#{object.class} #{@numbers[object] ||= (@count += 1)}"

  def frame
    @frame = make(Wx::Frame) unless @frame && live?(@frame)
    @frame
  end

  # Often one that an earlier call has had or returned, else often a new one, else one got in any other way. Nil
  # for a class that lives only during a block.
  def live(klass)
    earlier = (@made + @results).select { |object| object.instance_of?(klass) && live?(object) }
    return earlier.sample(random: @random) unless earlier.empty? || @random.rand(3).zero?

    description, way = @random.rand(2).zero? ? ways(klass).first : ways(klass).sample(random: @random)
    taken(klass, way).tap { |object| @journal.puts "# #{label(object)}: #{description}" unless description == "new" }
  end

  # Yields a receiver got in the next of the ways to one.
  def with_live(klass, &)
    return with_event(klass, &) if klass <= Wx::Event

    description, way = ways(klass)[(@turns[klass] += 1) % ways_count(klass)]
    @journal.puts "# #{klass}: #{description}"
    yield taken(klass, way).tap { |object| @journal.puts "# that is #{label(object)}" }
  end

  # One that an earlier call returned, other than the receiver.
  def returned(klass, receiver)
    @results.select { |object| object.is_a?(klass) && !object.equal?(receiver) && live?(object) }.sample(random: @random)
  end

  def ways_count(klass) = ways(klass).size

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

  # Each a description and a block that gives an object of the class, or nil for none: new, in each state that
  # fits, as a stock object, and as what a getter of another object hands out, also once that object has ended.
  def ways(klass)
    @ways[klass] ||= [["new", -> { make(klass) }]].tap do |ways|
      next if klass <= Wx::Event

      STATES.select { |base, _| klass <= base || base <= klass }.each do |base, states|
        states.each { |description, state| ways << [description, -> { altered([klass, base].min, &state) }] }
      end
      stock = self.class.stock.select { |_, value| value.is_a?(klass) }
      stock.group_by { |name, _| name.match?(/\A(NULL|DEFAULT)_/) }.each_value do |named|
        ways << ["stock (#{named.map(&:first).join(', ')})", -> { named.sample(random: @random).last }]
      end
      getters = getters(klass)
      next if getters.empty?

      ways << ["handed out by a getter", -> { handed_out(klass, getters) }]
      ways << ["handed out by a getter of what then ended", -> { handed_out(klass, getters, then_end: true) }]
    end
  end

  def taken(klass, way) = instance_exec(&way).then { |object| object.is_a?(klass) ? object : make(klass) }

  def altered(klass, &state)
    instance_exec(klass, &state)
  rescue StandardError
    nil
  end

  # The getters of other classes whose names say that they give one of the class, as [holder, name].
  def getters(klass)
    word = klass.name.delete_prefix("Wx::").gsub(/([a-z\d])([A-Z])/, '\1_\2').downcase
    self.class.classes.reject { _1 <= Wx::Event }.flat_map do |holder|
      holder.instance_methods(false).grep(/\Aget_(\w+_)?#{word}(\d|_\w+)?\z/).map { [holder, _1] }
    end
  end

  # The holder is one that earlier calls may have filled, or in a state of its own.
  def handed_out(klass, getters, then_end: false)
    getters.sample(3, random: @random).each do |holder_class, name|
      holder = @handing_out ? make(holder_class) : handing_out { live(holder_class) }
      next unless holder

      @journal.puts "# handed out by #{holder_class}##{name}#{' of what then ended' if then_end}"
      result = handing_out { holder.public_send(name, *Array.new([holder.method(name).arity, 0].max, 0)) }
      next unless result.is_a?(klass)

      finish(holder) if then_end
      return result
    end
    nil
  end

  def handing_out
    outer, @handing_out = @handing_out, true
    yield
  rescue StandardError
    nil
  ensure
    @handing_out = outer
  end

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

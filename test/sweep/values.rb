# frozen_string_literal: true

# The arguments that the sweep draws from.
class Values
  SMALL_INTEGERS = [-1, 0, 0, 1, 1, 2, 3, 4, 5, 8, 16, 40].freeze
  ODD_INTEGERS = [-2, -100, 255, 256, 5100, 40_000, 70_000, 2**30, (2**31) - 1, -2**31, 2**31, 2**70].freeze
  FLOATS = [0.0, 0.5, -1.5, 90.0, 1e9, 1e300, Float::NAN, Float::INFINITY].freeze
  STRINGS = ["", "a", "text", "Grüße ✓", "two\nlines", "&Open\tCtrl+O", "%s%n%s", "*.txt|", "<p><b>", "red",
             "picture.png", "\xFF\0\x80".b, "long " * 2000].freeze

  def initialize(random, specimens)
    @random = random
    @specimens = specimens
  end

  def any
    case @random.rand(12)
    when 0 then nil
    when 1 then pick([true, false])
    when 2..5 then integer
    when 6 then pick(FLOATS)
    when 7, 8 then string
    when 9 then array
    else wrapper(pick(Specimens.classes))
    end
  end

  # Other arguments of mostly the same kinds.
  def vary(arguments) = arguments.map { |value| @random.rand(8).zero? ? any : like(value) }

  # The arguments with the one that the error names drawn again; nil if the error names none.
  def mend(arguments, error)
    given, expected = complaint(error)
    return if !given || expected.match?(/\Awx|Event\z/) # No script can make one.

    named = ->(value) { given == value.class.name || ([nil, true, false].include?(value) && given == value.inspect) }
    suspects = arguments.each_index.select { |i| named[arguments[i]] || (arguments[i].is_a?(Array) && arguments[i].any?(&named)) }
    return if suspects.empty?

    i = pick(suspects)
    arguments.dup.tap { |mended| mended[i] = named[mended[i]] ? of_kind(expected) : mended[i].map { of_kind(expected) } }
  end

  # Keeps a call to this machine's loopback, and away from the process's own descriptors.
  def confine(receiver, name, arguments)
    klass = receiver.is_a?(Class) ? receiver : receiver.class
    making = %i[new initialize].include?(name)
    if klass <= Wx::SocketBase && (name == :connect || (making && klass == Wx::SocketServer))
      ["127.0.0.1", arguments[1], *(false if name == :connect)]
    elsif klass == Wx::FileOutputStream && making
      arguments.map { |value| value.is_a?(Integer) && value.between?(0, 1024) ? -1 : value }
    else
      arguments
    end
  end

  def describe(value)
    case value
    when Array then "[#{value.map { describe(_1) }.join(', ')}]"
    when String then value.size > 40 ? "#{value[0, 10].inspect}..." : value.inspect
    when Wx::Point, Wx::Size, Wx::Rect
      "#{value.class}(#{%i[x y width height].filter_map { value.send(_1) if value.respond_to?(_1) }.join(', ')})"
    when Module, Numeric, true, false, nil then value.inspect
    else "<#{@specimens.label(value)}>"
    end
  rescue RuntimeError
    "<empty #{@specimens.label(value)}>"
  end

  private

  def pick(values) = values.sample(random: @random)

  def integer = pick(@random.rand(4).zero? ? ODD_INTEGERS : SMALL_INTEGERS + (@specimens.items * 2))

  def string = pick(STRINGS).then { |text| @random.rand(8).zero? ? text : text.dup }

  def array
    kind = pick(%w[String String Integer Integer Wx::Point anything])
    Array.new(@random.rand(5)) { kind == "anything" ? pick([nil, 1.5, []]) : of_kind(kind) }
  end

  def wrapper(klass)
    coordinates = { Wx::Point => 2, Wx::Size => 2, Wx::Rect => 4 }[klass]
    return klass.new(*Array.new(coordinates) { integer.clamp(-2**31, (2**31) - 1) }) if coordinates

    return pick([klass.allocate, @specimens.ended(Wx::CommandEvent)]) if klass <= Wx::Event

    case @random.rand(16)
    when 0 then klass.allocate
    when 1 then @specimens.ended(klass)
    else @specimens.live(klass)
    end
  end

  def like(value)
    case value
    when true, false then pick([true, false])
    when nil then nil
    else of_kind(value.class.name)
    end
  end

  def of_kind(name)
    case name
    when /\Ainteger\z/i then integer
    when /\Afloat\z/i then pick(FLOATS + SMALL_INTEGERS)
    when "String" then string
    when "Array" then array
    when /\AWx::\w+\z/ then wrapper(@specimens.class_within(Object.const_get(name)))
    when /window/ then @specimens.frame
    else any
    end
  end

  def complaint(error)
    case error.message
    when /wrong argument type (\S+) \(expected (.+)\)/, /conversion (?:of|from) (\S+) (?:into|to) (\w+)/
      Regexp.last_match.captures
    when /too (big|small)|out of range of/ then [error.message.match?(/float/i) ? "Float" : "Integer", "Integer"]
    when /this (\S+) (?:has ended|holds no object)/ then [Regexp.last_match(1)] * 2
    end
  end
end

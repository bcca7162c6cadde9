# frozen_string_literal: true

# Calls every method of one class with drawn arguments, and writes each call to a journal first.
#
#   ruby sweeper.rb ClassName journal
#
# It knows no signatures. A TypeError says what was expected, so the offending argument is drawn again from
# that kind until the call gets through to the toolkit. Receivers and arguments come new, in the states that other
# calls leave objects in (recipes.rb), as stock objects, and as getters hand them out.

require "wxCorvisto"
require "tmpdir"
require "zlib"
require_relative "specimens"
require_relative "values"

class Sweeper
  OWN_TRIALS = 40
  INHERITED_TRIALS = 4
  MOST_ARGUMENTS = 11

  # These run a loop until a person answers. A timer answers in their place, which takes a while.
  MODAL = /\A(show_modal|main_loop|popup_menu|do_drag_drop|message_box|show_tip|print|preview_|page_setup|
             get_(single|multiple)_choice|\w+_from_user\z|\w*file_selector)/x
  # These wait for a peer for as long as they are told to.
  WAITING = /\A(wait|accept(_with)?\z|set_timeout)/

  # What the errors have told of a method, and the arguments that it took.
  Learnt = Struct.new(:counts, :accepted)

  def initialize(name, journal)
    @owner = name == "Wx" ? Wx : Wx.const_get(name)
    @journal = File.open(journal, "w").tap { |file| file.sync = true }
    @random = Random.new(Zlib.crc32(name) + Integer(ENV.fetch("SWEEP_SEED", 0)))
    @specimens = Specimens.new(@random, @journal)
    @values = Values.new(@random, @specimens)
    @learnt = {}
  end

  # Whatever the calls write goes into a folder of the sweep's own.
  def run
    Dir.mktmpdir("sweep") do |folder|
      Dir.chdir(folder)
      start_answering
      sweep_class_methods
      sweep_instance_methods if @owner.is_a?(Class)
      @specimens.clear
    end
    @journal.puts "done"
  end

  private

  def sweep_class_methods
    names = @owner.singleton_methods.sort | (@owner.is_a?(Class) ? [:new] : [])
    schedule(names) { |name| @owner.method(name).owner == @owner.singleton_class }.each_slice(20) do |slice|
      slice.each { |name| trial(@owner, name) }
      settle
      @specimens.clear
    end
  end

  def sweep_instance_methods
    names = (@owner.instance_methods - Object.instance_methods).sort
    names |= %i[initialize dup clone]
    calls = schedule(names) { |name| @owner.instance_method(name).owner == @owner }

    names.each { |name| trial(@owner.allocate, name) }
    ended = @specimens.ended(@owner)
    names.each { |name| trial(ended, name) } if ended
    sweep_live(calls.dup)
    sweep_live(calls.sample(400, random: @random), meddling: names.grep_v(MODAL)) if @owner <= Wx::Window
  end

  # A receiver takes calls until it ends or has had its share, so that they meet what earlier ones left. Then one
  # that those calls returned takes a few, while what it came from may still hold it.
  def sweep_live(calls, meddling: nil)
    share = (calls.size / @specimens.ways_count(@owner)).clamp(10, 40)
    until calls.empty?
      @specimens.with_live(@owner) do |receiver|
        take_calls(receiver, calls, share, meddling)
        @specimens.pass_around(receiver) { |other, name| trial(other, name, [receiver]) }
        returned = @specimens.returned(@owner, receiver)
        @journal.puts "# #{@specimens.label(returned)}: returned by a call" if returned
        take_calls(returned, calls, 10, meddling) if returned
      end
      settle
      @specimens.clear
    end
  end

  def take_calls(receiver, calls, share, meddling)
    meddle(receiver, meddling) if meddling && receiver.is_a?(Wx::Window) && @specimens.live?(receiver)
    share.times do |count|
      trial(receiver, calls.pop) unless calls.empty?
      settle if count % 10 == 9
      break unless @specimens.live?(receiver)
    end
  end

  # Has every event that a call sends make another call in the middle of it.
  def meddle(window, names)
    handler = lambda do |event|
      event.skip
      next unless @depth == 1 && (@meddlings += 1) <= 3

      trial(window, @random.rand(8).zero? ? :destroy : names.grep_v(/\Aevt_/).sample(random: @random))
    end
    (Wx::EVT_FIRST..Wx::EVT_FIRST + 500).each { |type| window.evt_command(-1, type, &handler) }
    EVENT_CALLBACK_ARRAY.clear
  end

  def schedule(names)
    names.flat_map do |name|
      [name] * (name.match?(MODAL) ? 3 : name.start_with?("evt_") ? 1 : yield(name) ? OWN_TRIALS : INHERITED_TRIALS)
    end.shuffle(random: @random)
  end

  def trial(receiver, name, arguments = nil)
    return if receiver.is_a?(Wx::SocketBase) && name.match?(WAITING) && @specimens.live?(receiver)

    learnt = @learnt[[receiver.class, name]] ||= Learnt.new(0..MOST_ARGUMENTS, [])
    arguments ||= first_arguments(learnt)
    30.times do
      arguments = @values.confine(receiver, name, arguments)
      error = call(receiver, name, arguments)
      return learnt.accepted << arguments unless error

      arguments = mended(arguments, error, learnt) or return
    end
  end

  def first_arguments(learnt)
    return resized([], learnt.counts) if learnt.accepted.empty? || @random.rand(4).zero?

    @values.vary(learnt.accepted.sample(random: @random))
  end

  def resized(arguments, counts)
    count = [@random.rand(counts), @random.rand(counts)].min
    Array.new(count) { |i| arguments.fetch(i) { @values.any } }
  end

  def mended(arguments, error, learnt)
    if (counts = error.message.match(/\(given \d+, expected (\d+)(?:\.\.(\d+)|(\+))?/))
      learnt.counts = counts[1].to_i..(counts[3] ? MOST_ARGUMENTS : (counts[2] || counts[1]).to_i)
      resized(arguments, learnt.counts)
    elsif error.message.include?("No matching constructor")
      resized(arguments, learnt.counts)
    else
      @values.mend(arguments, error)
    end
  end

  # Gives what the call raised, if anything. A fatal error cannot be rescued, but `ensure` can leave it behind.
  def call(receiver, name, arguments)
    @depth = (@depth || 0) + 1
    @meddlings = 0 if @depth == 1
    @journal.puts "#{'  ' * (@depth - 1)}#{@values.describe(receiver)}.#{name}(#{arguments.map { @values.describe(_1) }.join(', ')})"
    catch(:answered) do
      @answerable = true
      result = receiver.__send__(name, *arguments) { |event| event.skip if event.is_a?(Wx::Event) }
      @specimens.keep(result) unless result.equal?(@bystander)
    end
  ensure
    @answerable = (@depth -= 1).positive?
    return $!
  end

  def settle
    @journal.puts "(events)"
    Wx.yield
  end

  def start_answering
    Wx::App.new
    Wx::Log.dont_create_on_demand
    Wx::Log.set_active_target(nil)
    Wx.init_all_image_handlers
    $VERBOSE = nil
    # It must outlive every call, so no call gets it as a receiver.
    @bystander = Wx::Frame.new(nil, -1, "bystander")
    @bystander.evt_timer(-1) { throw :answered if @answerable }
    Wx::Timer.new(@bystander).start(50)
  end
end

Sweeper.new(*ARGV).run

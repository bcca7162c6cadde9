# frozen_string_literal: true

require "test_helper"

class ValidatorTest < WxTest
  class Recorder < Wx::Validator
    def initialize(log, answer)
      super()
      @log = log
      @answer = answer
    end

    def copy = self.class.new(@log, @answer)
    def validate(parent) = record(parent.class)
    def transfer_to_window = record(:to)
    def transfer_from_window = record(:from)
    def record(what) = @log.push(what) && @answer
  end

  def window = @window ||= Wx::Window.new(frame, 9)

  def test_the_window_keeps_a_copy_that_the_toolkit_calls
    original = Recorder.new(log = [], true)
    window.set_validator(original)
    collect_garbage
    assert_equal [true] * 3, [frame.validate, frame.transfer_data_to_window, frame.transfer_data_from_window]
    assert_equal [Wx::Window, :to, :from], log

    copy = window.get_validator
    assert_equal [Recorder, nil, 9], [copy.class, original.get_window, copy.get_window.get_id]
    window.set_validator(copy)
    assert_ended { copy.get_window }
  end

  def test_only_true_passes
    window.set_validator(Recorder.new([], 1))
    refute frame.validate
    window.set_validator(Class.new(Wx::Validator) { def copy = self.class.new }.new)
    refute frame.transfer_data_from_window
  end

  def test_a_bad_copy_raises_and_keeps_the_old_validator
    window.set_validator(Recorder.new([], true))
    kept = window.get_validator
    assert_raises(NoMethodError) { window.set_validator(Wx::Validator.new) }
    { nil => TypeError, Wx::Validator.allocate => TypeError, kept => ArgumentError }.each do |result, error|
      validator = Wx::Validator.new
      validator.define_singleton_method(:copy) { result }
      assert_raises(error) { window.set_validator(validator) }
    end
    assert_same kept, window.get_validator
  end
end

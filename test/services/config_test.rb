# frozen_string_literal: true

require "test_helper"

class ConfigTest < WxTest
  # Each call reads this test's file anew.
  def store = Wx::Config.new(name)

  def test_values_are_on_disk_at_once_and_read_back_equal
    {
      read: ["", " héllo \"\\ \n wörld ", "\xFF raw"],
      read_int: [0, -5, (2**63) - 1, -2**63],
      read_float: [0.1 + 0.2, -2.5, Float::MAX, Float::MIN, 5e-324, 1e22],
      read_bool: [true, false]
    }.each do |reader, values|
      values.each do |value|
        store.write("group/key", value)
        assert_equal value, store.send(reader, "/group/key")
      end
    end
    assert_path_exists File.join(Dir.home, ".#{name}")
  end

  def test_other_values_are_false_and_what_cannot_be_stored_is_not
    config = store
    [nil, :symbol, []].each do |value|
      config.write("key", value)
      refute config.read_bool("key", true)
    end
    assert_raises(RangeError) { config.write("key", 2**63) }
    assert_refused { config.write("a\nkey", 1) }
    assert_refused { config.set_path("a/" * 100_000) }
    assert_equal 0, store.read_int("key", 7)
  end

  def test_defaults_and_their_recording
    config = store
    config.write("word", "x")
    assert_equal ["", 7, 2.0, 1.5, false, true],
                 [config.read("a"), config.read_int("a", 7), config.read_float("a", 2), config.read_float("word", 1.5),
                  config.read_bool("a", 1), config.read_bool("a", true)]
    assert_equal "none", store.read("a", "none")

    config.set_record_defaults
    config.read_float("pi", Math::PI)
    assert_equal Math::PI, store.read_float("pi")
  end

  def test_paths_variables_and_delete_all
    config = store
    config.set_path("/one/two")
    config.write("home", "$HOME")
    assert_equal Dir.home, store.read("one/two/home")
    config.set_expand_env_vars(false)
    assert_equal "$HOME", config.read("home")
    assert config.delete_all
    assert_equal "", store.read("one/two/home")
  end

  def test_the_current_configuration
    assert_script_prints "", <<~RUBY
      raise if Wx::ConfigBase.get(false)
      Wx::ConfigBase.get(nil).write("key", "default store")
      previous = Wx::ConfigBase.set(own = Wx::Config.new("own"))
      raise unless previous.instance_of?(Wx::ConfigBase) && previous.read("key") == "default store"
      current = Wx::ConfigBase.get
      2.times { own.free }
      raise unless (current.read("key") rescue $!.message).include?("has ended")
      Wx::ConfigBase.dont_create_on_demand
      raise if Wx::ConfigBase.get || Wx::ConfigBase.create
    RUBY
    assert_script_prints "default store", %(print Wx::ConfigBase.create.read("key"))
  end
end

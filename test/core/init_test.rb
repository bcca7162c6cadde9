# frozen_string_literal: true

require "test_helper"

class InitTest < WxTest
  # Loading holds collection off while it defines the module, and afterwards leaves it as the script had it.
  def test_loading_leaves_garbage_collection_as_it_was
    assert_script_prints "false\ntrue\n", <<~RUBY, bare: true
      p GC.enable
      system(RbConfig.ruby, "-e", "GC.disable; require 'wxCorvisto'; p GC.enable", exception: true)
    RUBY
  end
end

# frozen_string_literal: true

require "test_helper"

class ChoiceTest < WxTest
  def test_choices_hold_their_items
    choice = Wx::Choice.new(frame, -1, Wx::DEFAULT_POSITION, Wx::DEFAULT_SIZE, %w[a b])
    assert_equal ["choice", 2], [choice.get_name, choice.get_count]
    choice.append("Grüße", :ignored)
    choice.set_string(0, "Ära")
    choice.set_string_selection("Grüße")
    assert_equal [2, "Grüße", 0, -1], [choice.get_selection, choice.get_string_selection, choice.find_string("Ära"),
                                       choice.find_string("fehlt")]
    choice.delete(1)
    assert_equal %w[Ära Grüße], (0...choice.get_count).map { |n| choice.get_string(n) }
    assert_refused("") { choice.get_string(2) }
    assert_refused { choice.set_selection(5) }
    assert_refused { choice.set_columns(-1) }
    assert_equal 1, choice.get_selection
    assert_raises(NoMethodError) { Wx::Choice.new(frame, -1, nil, nil, nil) }
    assert_raises(TypeError) { Wx::Choice.new(frame, -1, nil, nil, ["a", 1]) }
  end

  def test_combo_boxes_keep_their_item_data
    combo = Wx::ComboBox.new(frame, -1, "Anfang", nil, nil, %w[eins zwei])
    assert_equal ["comboBox", "Anfang", 2], [combo.get_name, combo.get_value, combo.get_count]
    data = +"daten"
    combo.append("drei", data)
    collect_garbage
    combo.set_selection(2)
    assert_equal ["drei", "drei"], [combo.get_string_selection, combo.get_value]
    combo.clear
    assert_equal 0, combo.get_count
  end
end

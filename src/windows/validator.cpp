// Wx::Validator.

#include "core/binding/binding.h"

namespace corvisto {
namespace {

// Passes the toolkit's calls on to the script's methods. One of those may replace the validator, which deletes
// it, so nothing here touches it after the call.
class TsmValidator : public wxValidator {
 public:
  explicit TsmValidator(Value self) : m_self(self) {}

  wxObject* Clone() const override {
    return callback_or<wxObject*>(nullptr, [self = m_self.get(), window = GetWindow()] {
      const Value copy = call<"copy">(self);
      const Handle* const handle = handle_of(copy);
      if (!handle || handle->has_ended()) fail_type(copy, "an initialised Wx::Validator from copy");
      wxValidator* const clone = adopt(&value_to_ref<wxValidator>(copy));
      clone->SetWindow(window);
      return clone;
    });
  }

  bool Validate(wxWindow* parent) override { return ask<"validate">(parent); }
  bool TransferToWindow() override { return ask<"transfer_to_window">(); }
  bool TransferFromWindow() override { return ask<"transfer_from_window">(); }

 private:
  template <MethodName Name, class... Parameters>
  bool ask(Parameters... arguments) const {
    if (GetWindow() && has_ended(GetWindow())) return true;  // The window only waits to be deleted.
    return callback_or(false, [self = m_self.get(), arguments...] {
      return responds_to<Name>(self) && call<Name>(self, arguments...).is_true();
    });
  }

  Retained m_self;
};

void define_Validator(HandWritten<wxValidator> klass) {
  klass.own_new(-1)
      .initializer<Identity::registered>([](Self self) { return new TsmValidator(self); })
      .method("get_window", [](wxValidator& validator) { return wrap_by_class_name(validator.GetWindow()); })
      .method("set_bell_on_error",
              [](Self, Optional<FalseOnly, true> bell) { wxValidator::SuppressBellOnError(!bell); });
}

const ClassRegistrar validator_class{"Validator", "Object", define_Validator};

}  // namespace
}  // namespace corvisto

// The type registry: wraps an object as the class that its toolkit class name stands for.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

#include "core/binding/value.h"

namespace corvisto {

// Makes wrappers of one Ruby class for the objects of one toolkit class.
class TsmWrapperFactory {
 public:
  TsmWrapperFactory(const wxString& name, VALUE ruby_class) : m_name(name), m_ruby_class(ruby_class) {}

  const wxString& GetName() const { return m_name; }
  Value Wrap(const wxObject& object) const;

 private:
  wxString m_name;
  VALUE m_ruby_class;
};

void register_wrapper_factory(const TsmWrapperFactory& factory);

// Always a new wrapper. Nil for no object, and for a class name that is not registered exactly.
Value wrap_by_class_name(const wxObject* object);

}  // namespace corvisto
